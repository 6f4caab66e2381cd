// The project file tests' common ground: a session with its main window, the
// fixtures, and pictures of the window and the model to tell what changed.
#pragma once

#include "ui/EstadoPrograma.h"
#include "tests/Arquivos.h"
#include "model/Numeros.h"
#include "tests/ui/RedeNaJanela.h"
#include "tests/ui/ServicosFalsos.h"
#include "ui/KORVAForm.h"

#include <string>
#include <vector>

namespace korva::teste {

// One run of the program: the shared state and a freshly loaded main window.
struct Sessao {
  EstadoPrograma estado;
  ServicosFalsos servicos;
  KORVAForm form{estado, servicos};
  ControlesKORVA& c = form.controles;
  Rede& rede = estado.rede;
};

// One loop of three pipes over three nodes, typed with a decimal comma and
// one roughness left blank; tests/data/triangulo.KRV is its file.
inline void DigitaTriangulo(ControlesKORVA& c) {
  c.ihtexto.defineTexto(QStringLiteral("50"));
  c.totexto.defineTexto(QStringLiteral("0,001"));
  c.tpctexto.defineTexto(QStringLiteral("0.01"));
  c.nntexto.defineTexto(QStringLiteral("1"));
  c.pctexto.defineTexto(QStringLiteral("25"));
  c.llopstexto.defineTexto(QStringLiteral("1"));
  c.nrtTexto[1].defineTexto(QStringLiteral("3"));
  PoeLinha(c.anelplan[1], 1, {"1"});
  PoeLinha(c.anelplan[1], 2, {"2"});
  PoeLinha(c.anelplan[1], 3, {"-3"});
  c.ntretexto.defineTexto(QStringLiteral("3"));
  PoeLinha(c.trechoplan, 1, {"1", "2", "100", "0.1", "10", "130", "0.1"});
  PoeLinha(c.trechoplan, 2, {"2", "3", "100", "0.1", "5", "130", "0.1"});
  PoeLinha(c.trechoplan, 3, {"1", "3", "141", "0.1", "-5", "130", ""});
  c.nsstexto.defineTexto(QStringLiteral("3"));
  PoeLinha(c.cotaplan, 1, {"10", "9", "8"});
}

// Every text, cell (shown or hidden), size and state of the window's data
// controls, one "name=value" line each.
inline std::vector<std::string> Retrato(const ControlesKORVA& c) {
  std::vector<std::string> linhas;
  auto poe = [&](const QString& nome, const QString& valor) {
    linhas.push_back((nome + u'=' + valor).toStdString());
  };
  auto estado = [&](const Controle& controle) {
    poe(controle.nome() + QString::number(controle.indice()),
        QStringLiteral("%1 %2").arg(controle.habilitado()).arg(controle.visivel()));
  };
  auto celulas = [&](const Grade& grade, int linhas, int colunas) {
    estado(grade);
    poe(grade.nome() + QStringLiteral(" forma"),
        QStringLiteral("%1x%2").arg(grade.linhas()).arg(grade.colunas()));
    for (int l = 0; l < linhas; ++l)
      for (int col = 0; col < colunas; ++col)
        if (!grade.celula(l, col).isEmpty())
          poe(QStringLiteral("%1(%2,%3)").arg(grade.nome()).arg(l).arg(col), grade.celula(l, col));
  };
  for (const Caixa* caixa : {&c.ihtexto, &c.totexto, &c.tpctexto, &c.nntexto, &c.pctexto,
                             &c.llopstexto, &c.ntretexto, &c.nsstexto})
    poe(caixa->nome(), caixa->texto());
  for (int k = 1; k < c.nrtTexto.tamanho(); ++k) {
    estado(c.nrtTexto[k]);
    poe(QStringLiteral("nrtTexto%1").arg(k), c.nrtTexto[k].texto());
    celulas(c.anelplan[k], MaxEntradasAnel + 2, 2);
  }
  celulas(c.trechoplan, MaxTrechos + 2, 8);
  celulas(c.cotaplan, 2, MaxNos + 2);
  estado(c.anelframe);
  poe(c.anelframe.nome(), c.anelframe.legenda());
  estado(c.proxbotao);
  estado(c.antebotao);
  return linhas;
}

inline QString Descreve(const Campo& campo) {
  if (campo.vazio())
    return QString();
  return campo.ehTexto() ? u'"' + campo.texto() + u'"' : TextoNumero(campo.numero());
}

// Every input field of the model and the results a save or an open must keep.
inline std::vector<std::string> Retrato(const Rede& rede) {
  std::vector<std::string> linhas;
  auto poe = [&](const QString& nome, const QString& valor) {
    if (!valor.isEmpty())
      linhas.push_back((nome + u'=' + valor).toStdString());
  };
  const DadosProblema& d = rede.dados;
  const char* nomes[] = {"NRS", "NSS", "LLOPS", "IH", "T", "TPC", "NN", "PC"};
  const Campo* campos[] = {&d.NRS, &d.NSS, &d.LLOPS, &d.IH, &d.T, &d.TPC, &d.NN, &d.PC};
  for (int n = 0; n < 8; ++n)
    poe(QString::fromUtf8(nomes[n]), Descreve(*campos[n]));
  for (int i = 0; i <= MaxTrechos; ++i) {
    const Trecho& t = rede.trechos[i];
    poe(QStringLiteral("trecho%1").arg(i),
        QStringList{Descreve(t.JUNM), Descreve(t.JUNJ), TextoNumero(t.L), Descreve(t.D),
                    TextoNumero(t.Q), Descreve(t.C), Descreve(t.E)}
            .join(u'|'));
  }
  for (int j = 0; j <= MaxNos; ++j)
    poe(QStringLiteral("cota%1").arg(j), Descreve(rede.juncoes[j].COTA));
  for (int k = 0; k <= MaxAneis; ++k) {
    QStringList anel{TextoNumero(rede.aneis[k].NRT)};
    for (int j = 0; j <= MaxEntradasAnel; ++j)
      anel << Descreve(rede.aneis[k].entradas[j]);
    poe(QStringLiteral("anel%1").arg(k), anel.join(u'|'));
  }
  poe(QStringLiteral("IT"), QString::number(rede.resultados.IT));
  return linhas;
}

} // namespace korva::teste
