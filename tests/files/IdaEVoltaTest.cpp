// Saving and reopening: the same numbers come back as number texts, every
// field as one value, counts beyond the tables, and the model's results.
#include "calc/Calculo.h"
#include "controles/Campos.h"
#include "files/ArquivoTexto.h"
#include "files/Projeto.h"
#include "tests/files/Projetos.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korva {
namespace {

// Every field and data cell `lido` shows, against the number
// text of what `digitado` holds in the same place.
void ComparaNumeros(const ControlesKORVA& digitado, const ControlesKORVA& lido) {
  auto compara = [](const QString& original, const QString& texto, const std::string& onde) {
    EXPECT_EQ(TextoNumero(LeNumero(original)), texto)
        << onde << " digitado " << original.toStdString();
  };
  const Caixa* caixas[][2] = {
      {&digitado.ihtexto, &lido.ihtexto},     {&digitado.totexto, &lido.totexto},
      {&digitado.tpctexto, &lido.tpctexto},   {&digitado.nntexto, &lido.nntexto},
      {&digitado.pctexto, &lido.pctexto},     {&digitado.llopstexto, &lido.llopstexto},
      {&digitado.ntretexto, &lido.ntretexto}, {&digitado.nsstexto, &lido.nsstexto}};
  for (const auto& par : caixas)
    compara(par[0]->texto(), par[1]->texto(), par[0]->nome().toStdString());
  for (int k = 1; k < lido.anelplan.tamanho() && k <= ValorContagem(lido.llopstexto.texto()); ++k) {
    compara(digitado.nrtTexto[k].texto(), lido.nrtTexto[k].texto(),
            "nrtTexto " + std::to_string(k));
    const int entradas =
        std::min(lido.anelplan[k].linhas() - 1, ValorContagem(lido.nrtTexto[k].texto()));
    for (int j = 1; j <= entradas; ++j)
      compara(digitado.anelplan[k].celula(j, 1), lido.anelplan[k].celula(j, 1),
              "anel " + std::to_string(k) + " entrada " + std::to_string(j));
  }
  for (int i = 1; i < lido.trechoplan.linhas(); ++i)
    for (int coluna = 1; coluna <= 7; ++coluna)
      compara(digitado.trechoplan.celula(i, coluna), lido.trechoplan.celula(i, coluna),
              "trecho " + std::to_string(i) + " coluna " + std::to_string(coluna));
  for (int j = 1; j < lido.cotaplan.colunas(); ++j)
    compara(digitado.cotaplan.celula(1, j), lido.cotaplan.celula(1, j),
            "cota " + std::to_string(j));
}

class IdaEVoltaTest : public ::testing::Test {
protected:
  QTemporaryDir pasta;
  QString Caminho(const char* nome) const { return pasta.filePath(QString::fromUtf8(nome)); }
};

TEST_F(IdaEVoltaTest, RedeDigitadaVoltaComOsMesmosNumeros) {
  teste::Sessao digitada;
  teste::DigitaDuasMalhas(digitada.c);
  ASSERT_TRUE(GravaProjeto(Caminho("a.KRV"), digitada.c, digitada.rede));

  teste::Sessao lida;
  ASSERT_EQ(std::nullopt, LeProjeto(Caminho("a.KRV"), lida.c, lida.rede));
  ComparaNumeros(digitada.c, lida.c);
  EXPECT_EQ(QStringLiteral(" 100"), lida.c.ihtexto.texto());
  EXPECT_EQ(QStringLiteral(" .15"), lida.c.trechoplan.celula(2, 4));
  EXPECT_EQ(QStringLiteral("-6"), lida.c.anelplan[1].celula(3, 1));
  EXPECT_EQ(teste::Retrato(LeJanelaSemAlterar(digitada.c)),
            teste::Retrato(LeJanelaSemAlterar(lida.c)))
      << "the calculation reads the same network from both windows";

  // The second save writes the number texts, leading blanks included, and
  // reading that file changes nothing more.
  ASSERT_TRUE(GravaProjeto(Caminho("b.KRV"), lida.c, lida.rede));
  const QList<QByteArray> linhas = teste::BytesDoArquivo(Caminho("b.KRV")).split('\n');
  EXPECT_EQ(QByteArray(" 7            "
                       " 6            "
                       " 2            "
                       " 100          "
                       " 0            "
                       " .0001        "
                       " 1            "
                       " 30\r"),
            linhas.at(0));
  EXPECT_EQ(QByteArray(" 2            "
                       " 2            "
                       " 3            "
                       " 250          "
                       " .15          "
                       " 30           "
                       " 130          "
                       " .1\r"),
            linhas.at(12));
  teste::Sessao relida;
  ASSERT_EQ(std::nullopt, LeProjeto(Caminho("b.KRV"), relida.c, relida.rede));
  EXPECT_EQ(teste::Retrato(lida.c), teste::Retrato(relida.c));
}

TEST_F(IdaEVoltaTest, CadaCampoVoltaComoUmValor) {
  // Each text typed as pipe 2's diameter: what the window shows after the
  // save, what the file holds in the field, and what reopening shows there.
  const struct Caso {
    const char16_t* digitado;
    const char16_t* normalizado;
    const char16_t* gravado;
    const char16_t* relido;
  } casos[] = {
      {u"0,001", u"0.001", u"0.001", u" .001"},
      {u"", u"0", u"0", u" 0"},
      {u"   ", u"0", u"0", u" 0"},
      {u"1,2,5", u"1.2,5", u"1.2", u" 1.2"},
      {u"1 5", u"1 5", u"1", u" 1"},
      {u" 0,15 m", u" 0.15 m", u" 0.15", u" .15"},
      {u"\t", u"\t", u"0", u" 0"},
      {u"\t2\t3", u"\t2\t3", u"\t2", u" 2"},
      {u"12abc", u"12abc", u"12abc", u" 12"},
      {u"-,5", u"-.5", u"-.5", u"-.5"},
      {u"5\u0001\r\n6", u"5\u0001\r\n6", u"5???6", u" 5"},
      {u"Pé", u"Pé", u"Pé", u" 0"},
  };
  for (const Caso& caso : casos) {
    const QString digitado = QString::fromUtf16(caso.digitado);
    teste::Sessao s;
    teste::DigitaTriangulo(s.c);
    s.c.trechoplan.defineCelula(2, 4, digitado);
    ASSERT_TRUE(GravaProjeto(Caminho("c.KRV"), s.c, s.rede));
    EXPECT_EQ(QString::fromUtf16(caso.normalizado), s.c.trechoplan.celula(2, 4))
        << digitado.toStdString();
    EXPECT_EQ(QString::fromUtf16(caso.normalizado), s.rede.trechos[2].D.texto())
        << digitado.toStdString();
    const QString linha =
        DeWindows1252(teste::BytesDoArquivo(Caminho("c.KRV"))).split(QStringLiteral("\r\n")).at(6);
    const QString gravado = QString::fromUtf16(caso.gravado);
    EXPECT_EQ(gravado + QString(14 - gravado.size(), u' ') + u'5', linha.mid(56, 15))
        << digitado.toStdString();

    teste::Sessao lida;
    ASSERT_EQ(std::nullopt, LeProjeto(Caminho("c.KRV"), lida.c, lida.rede))
        << digitado.toStdString();
    EXPECT_EQ(QString::fromUtf16(caso.relido), lida.c.trechoplan.celula(2, 4))
        << digitado.toStdString();
    EXPECT_EQ(LeNumero(s.c.trechoplan.celula(2, 4)), lida.rede.trechos[2].D.numero())
        << "the value the calculation reads from the field";
    EXPECT_EQ(QStringLiteral(" 5"), lida.c.trechoplan.celula(2, 5)) << digitado.toStdString();
    EXPECT_EQ(QStringLiteral(" 8"), lida.c.cotaplan.celula(1, 3)) << digitado.toStdString();
  }
}

TEST_F(IdaEVoltaTest, ContagensAlemDasTabelasGravamEReabrem) {
  // The window stops at the tables' capacity; the file holds "0" records for
  // the rest, and reading it back builds the same window.
  const struct Caso {
    Caixa* (*campo)(ControlesKORVA&);
    const char* contagem;
    int registros;
  } casos[] = {
      {[](ControlesKORVA& c) { return &c.ntretexto; }, "150", 1 + 10 + 150 + 6},
      {[](ControlesKORVA& c) { return &c.nsstexto; }, "120", 1 + 10 + 7 + 120},
      {[](ControlesKORVA& c) { return &c.llopstexto; }, "25", 1 + 10 + 23 + 7 + 6},
      {[](ControlesKORVA& c) { return &c.nrtTexto[1]; }, "40", 1 + 41 + 5 + 7 + 6},
  };
  for (const Caso& caso : casos) {
    teste::Sessao digitada;
    teste::DigitaDuasMalhas(digitada.c);
    Caixa& campo = *caso.campo(digitada.c);
    campo.defineTexto(QString::fromLatin1(caso.contagem));
    ASSERT_NO_THROW(ASSERT_TRUE(GravaProjeto(Caminho("d.KRV"), digitada.c, digitada.rede)))
        << caso.contagem;
    EXPECT_EQ(caso.registros, teste::BytesDoArquivo(Caminho("d.KRV")).count("\r\n")) << caso.contagem;

    teste::Sessao lida;
    ASSERT_NO_THROW(ASSERT_EQ(std::nullopt, LeProjeto(Caminho("d.KRV"), lida.c, lida.rede)))
        << caso.contagem;
    EXPECT_EQ(QLatin1Char(' ') + QString::fromLatin1(caso.contagem), caso.campo(lida.c)->texto());
    ComparaNumeros(digitada.c, lida.c);
    EXPECT_EQ(digitada.c.trechoplan.linhas(), lida.c.trechoplan.linhas());
    EXPECT_EQ(digitada.c.cotaplan.colunas(), lida.c.cotaplan.colunas());
    EXPECT_EQ(digitada.c.nrtTexto.tamanho(), lida.c.nrtTexto.tamanho());
    EXPECT_EQ(digitada.c.anelplan[1].linhas(), lida.c.anelplan[1].linhas());
  }
}

TEST_F(IdaEVoltaTest, GravarEAbrirNaoTocamLeQDoCalculo) {
  teste::Sessao s;
  teste::DigitaDuasMalhas(s.c);
  Calcula(s.c, s.rede, Lei::HazenWilliams);
  s.rede.aneis[1].NRT = 9; // the loop counts live in the window only
  auto resultados = [&s] {
    std::vector<double> valores;
    for (int i = 1; i <= 7; ++i)
      valores.insert(valores.end(), {s.rede.trechos[i].L, s.rede.trechos[i].Q});
    valores.push_back(s.rede.aneis[1].NRT);
    return valores;
  };
  const std::vector<double> calculados = resultados();
  ASSERT_DOUBLE_EQ(1720, s.rede.trechos[7].L) << "the total length after the calculation";

  ASSERT_TRUE(GravaProjeto(Caminho("e.KRV"), s.c, s.rede));
  EXPECT_EQ(calculados, resultados());
  EXPECT_EQ(QStringLiteral("100"), s.rede.dados.IH.texto());
  EXPECT_EQ(QStringLiteral("7"), s.rede.dados.NRS.texto());
  EXPECT_EQ(QStringLiteral("0.15"), s.rede.trechos[2].D.texto());
  EXPECT_EQ(QStringLiteral("5"), s.rede.trechos[7].JUNM.texto());
  EXPECT_EQ(QStringLiteral("-6"), s.rede.aneis[1].entradas[3].texto());
  EXPECT_EQ(QStringLiteral("95"), s.rede.juncoes[6].COTA.texto());

  ASSERT_EQ(std::nullopt, LeProjeto(Caminho("e.KRV"), s.c, s.rede));
  EXPECT_EQ(calculados, resultados());
  EXPECT_FALSE(s.rede.trechos[2].D.ehTexto());
  EXPECT_EQ(0.15, s.rede.trechos[2].D.numero());
  EXPECT_EQ(-6, s.rede.aneis[1].entradas[3].numero());
}

} // namespace
} // namespace korva
