// A calculation the user follows and cancels: the window asks before every
// iteration, and a cancel leaves the texts, the model and the results window
// as they were.
#include "tests/ui/RedeNaJanela.h"
#include "tests/ui/ServicosFalsos.h"
#include "ui/KORVAForm.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace korva {
namespace {

constexpr int HazenWilliams = 1;
constexpr int Universal = 2;

// What a cancel must not change: the model's values and every text of the
// results window.
struct Retrato {
  std::vector<double> valores;
  QStringList textos;
};

Retrato Retrata(const Rede& rede, const RESULTForm* resultados) {
  Retrato retrato;
  const Resultados& r = rede.resultados;
  retrato.valores = {double(r.IT), double(r.Convergiu), double(r.CALCULADO),
                     r.Formulacao ? double(*r.Formulacao) : -1.0, rede.dados.IH.numero(),
                     rede.dados.T.numero()};
  for (int i = 1; i <= 7; ++i)
    retrato.valores.insert(retrato.valores.end(),
                           {rede.trechos[i].Q, rede.trechos[i].R, rede.trechos[i].HF,
                            rede.trechos[i].D.numero()});
  for (int no = 1; no <= 6; ++no)
    retrato.valores.push_back(rede.juncoes[no].PRESSAO);
  if (resultados) {
    const ControlesRESULT& c = resultados->controles;
    retrato.textos << c.tipoformuLabel.legenda() << c.custoLabel.legenda()
                   << c.compritotLabel.legenda();
    for (const Grade* grade : {&c.vavelplan, &c.pressaoplan})
      for (int linha = 0; linha < grade->linhas(); ++linha)
        for (int coluna = 0; coluna < grade->colunas(); ++coluna)
          retrato.textos << grade->celula(linha, coluna);
  }
  return retrato;
}

TEST(Cancelamento, CadaIteracaoEPerguntadaComIH) {
  EstadoPrograma estado;
  teste::ServicosFalsos servicos;
  KORVAForm form(estado, servicos);
  teste::DigitaDuasMalhas(form.controles);
  form.FORMULACAO_Click(HazenWilliams);
  ASSERT_NE(nullptr, form.resultados());
  ASSERT_EQ(10, estado.rede.resultados.IT);
  EXPECT_EQ(1, servicos.calculosAcompanhados);
  std::vector<std::pair<int, int>> esperadas;
  for (int it = 1; it <= 10; ++it)
    esperadas.emplace_back(it, 100);
  EXPECT_EQ(esperadas, servicos.iteracoesAcompanhadas);
}

TEST(Cancelamento, CancelarDeixaTudoComoEstava) {
  // With and without an earlier calculation whose results window is open.
  for (const bool calculadoAntes : {false, true}) {
    EstadoPrograma estado;
    teste::ServicosFalsos servicos;
    KORVAForm form(estado, servicos);
    ControlesKORVA& c = form.controles;
    teste::DigitaDuasMalhas(c);
    if (calculadoAntes) {
      form.FORMULACAO_Click(HazenWilliams);
      ASSERT_NE(nullptr, form.resultados());
      form.ferramentas.ESQUEMA_Click();
    }
    const RESULTForm* janela = form.resultados();
    const Retrato antes = Retrata(estado.rede, janela);
    const std::size_t esquemas = servicos.esquemas.size();

    // An IH that would run for hours; the commas would be corrected by the
    // reading of a calculation that ends.
    c.ihtexto.defineTexto(QStringLiteral("2147483647"));
    c.totexto.defineTexto(QStringLiteral("-1"));
    c.tpctexto.defineTexto(QStringLiteral("-1,0"));
    c.trechoplan.defineCelula(2, 4, QStringLiteral("0,15"));
    servicos.cancelaNaIteracao = 500;
    form.FORMULACAO_Click(Universal);

    const char* caso = calculadoAntes ? "after a calculation" : "first calculation";
    ASSERT_EQ(500u, servicos.iteracoesAcompanhadas.size() - (calculadoAntes ? 10 : 0)) << caso;
    EXPECT_EQ(std::make_pair(500, 2147483647), servicos.iteracoesAcompanhadas.back()) << caso;
    EXPECT_TRUE(servicos.avisos.empty()) << caso;
    EXPECT_EQ(QStringLiteral("-1,0"), c.tpctexto.texto()) << caso;
    EXPECT_EQ(QStringLiteral("0,15"), c.trechoplan.celula(2, 4)) << caso;
    EXPECT_EQ(QStringLiteral("2147483647"), c.ihtexto.texto()) << caso;
    EXPECT_EQ(janela, form.resultados()) << caso;
    const Retrato depois = Retrata(estado.rede, form.resultados());
    EXPECT_EQ(antes.valores, depois.valores) << caso;
    EXPECT_EQ(antes.textos, depois.textos) << caso;
    EXPECT_EQ(esquemas, servicos.esquemas.size()) << caso;
    EXPECT_TRUE(servicos.esquemasAtualizados.empty()) << caso;

    // Not cancelled, the same input calculates as ever.
    servicos.cancelaNaIteracao = 0;
    c.ihtexto.defineTexto(QStringLiteral("100"));
    form.FORMULACAO_Click(Universal);
    EXPECT_TRUE(servicos.avisos.empty()) << caso;
    ASSERT_NE(nullptr, form.resultados()) << caso;
    EXPECT_EQ(QStringLiteral("-1.0"), c.tpctexto.texto()) << caso;
    EXPECT_EQ(100, estado.rede.resultados.IT) << caso;
  }
}

} // namespace
} // namespace korva
