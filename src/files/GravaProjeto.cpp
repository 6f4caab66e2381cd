// The project file writer: normalises the main window's fields, stores their
// texts in the model and lays each record out in 14-column print zones.
#include "files/Projeto.h"

#include "controles/Campos.h"
#include "files/ArquivoTexto.h"
#include "files/FormatoProjeto.h"
#include "model/Numeros.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace korva {
namespace {

constexpr qsizetype Zona = 14;
constexpr int ColunasTrecho = 7;
const QString Zero = QStringLiteral("0");

// A field as the file holds it: its blanks up to its first value and that
// value, which is what the calculation reads from the field. A control
// character becomes "?", which ends a number just as it does.
QString Gravado(const QString& normalizado) {
  QString texto;
  bool noValor = false;
  for (QChar c : normalizado) {
    if (projeto::ControleProibido(c.unicode()) || c == u'\r' || c == u'\n')
      c = u'?';
    if (projeto::SeparaValores(c)) {
      if (noValor)
        break;
    } else {
      noValor = true;
    }
    texto.append(c);
  }
  return noValor ? texto : Zero;
}

// Columns a text takes in the file: one per character, as Windows-1252 writes it.
qsizetype Largura(const QString& texto) { return texto.toUcs4().size(); }

// Each field starts a zone: the one after the zone of the first free column,
// so a field of 14 or more characters is still followed by a blank.
QString Registro(const QStringList& campos) {
  QString linha;
  qsizetype coluna = 0;
  for (const QString& campo : campos) {
    if (coluna > 0) {
      const qsizetype inicio = (coluna / Zona + 1) * Zona;
      linha.append(QString(inicio - coluna, u' '));
      coluna = inicio;
    }
    linha.append(campo);
    coluna += Largura(campo);
  }
  return linha;
}

QString Normalizada(Caixa& caixa) {
  QString texto = Normaliza(caixa.texto());
  caixa.defineTexto(texto);
  return texto;
}

QString Normalizada(Grade& grade, int linha, int coluna) {
  QString texto = Normaliza(grade.celula(linha, coluna));
  grade.defineCelula(linha, coluna, texto);
  return texto;
}

// The records the counts call for: a loop without a panel, a loop entry,
// pipe or node without a row or column is still one "0" record.
long long RegistrosPedidos(const ControlesKORVA& c) {
  auto contagem = [](const Caixa& caixa) {
    return std::max(0LL, static_cast<long long>(ValorContagem(Normaliza(caixa.texto()))));
  };
  const long long llops = contagem(c.llopstexto);
  long long registros = 1 + llops + contagem(c.ntretexto) + contagem(c.nsstexto);
  const int paineis =
      static_cast<int>(std::min<long long>({llops, c.nrtTexto.tamanho() - 1, MaxAneis}));
  for (int k = 1; k <= paineis; ++k)
    registros += contagem(c.nrtTexto[k]);
  return registros;
}

class Gravacao {
public:
  Gravacao(ControlesKORVA& controles, Rede& rede) : c_(controles), rede_(rede) {}

  // The records in file order, one line each.
  QStringList Registros() {
    Cabecalho();
    Aneis();
    Trechos();
    Nos();
    return linhas_;
  }

private:
  void Cabecalho() {
    DadosProblema& d = rede_.dados;
    const std::pair<Caixa*, Campo*> escalares[] = {
        {&c_.ihtexto, &d.IH},    {&c_.totexto, &d.T},   {&c_.tpctexto, &d.TPC},
        {&c_.nntexto, &d.NN},    {&c_.pctexto, &d.PC},  {&c_.llopstexto, &d.LLOPS},
        {&c_.ntretexto, &d.NRS}, {&c_.nsstexto, &d.NSS}};
    for (auto [caixa, campo] : escalares)
      *campo = Campo::DeTexto(Normalizada(*caixa));
    QStringList campos;
    for (const Campo* campo : {&d.NRS, &d.NSS, &d.LLOPS, &d.IH, &d.T, &d.TPC, &d.NN, &d.PC})
      campos << Gravado(campo->texto());
    linhas_ << Registro(campos);
  }

  void Aneis() {
    const int llops = ValorContagem(rede_.dados.LLOPS.texto());
    const int paineis = std::min({llops, c_.nrtTexto.tamanho() - 1, MaxAneis});
    for (int k = 1; k <= llops; ++k) {
      if (k > paineis) {
        linhas_ << Zero;
        continue;
      }
      const QString nrt = Normalizada(c_.nrtTexto[k]);
      linhas_ << Gravado(nrt);
      const int n = ValorContagem(nrt);
      Grade& anel = c_.anelplan[k];
      const int naJanela = std::min(anel.linhas() - 1, MaxEntradasAnel);
      for (int j = 1; j <= n; ++j) {
        if (j > naJanela) {
          linhas_ << Zero;
          continue;
        }
        const QString entrada = Normalizada(anel, j, 1);
        rede_.aneis[k].entradas[j] = Campo::DeTexto(entrada);
        linhas_ << Gravado(entrada);
      }
    }
  }

  void Trechos() {
    const int nrs = ValorContagem(rede_.dados.NRS.texto());
    const int naJanela = std::min(c_.trechoplan.linhas() - 1, MaxTrechos);
    for (int i = 1; i <= nrs; ++i) {
      QStringList campos{FormaImpressao(i)};
      if (i > naJanela) {
        campos << QStringList(ColunasTrecho, Zero);
        linhas_ << Registro(campos);
        continue;
      }
      QString textos[ColunasTrecho + 1];
      for (int coluna = 1; coluna <= ColunasTrecho; ++coluna) {
        textos[coluna] = Normalizada(c_.trechoplan, i, coluna);
        campos << Gravado(textos[coluna]);
      }
      Trecho& trecho = rede_.trechos[i];
      trecho.JUNM = Campo::DeTexto(textos[1]);
      trecho.JUNJ = Campo::DeTexto(textos[2]);
      trecho.D = Campo::DeTexto(textos[4]);
      trecho.C = Campo::DeTexto(textos[6]);
      trecho.E = Campo::DeTexto(textos[7]);
      linhas_ << Registro(campos);
    }
  }

  void Nos() {
    const int nss = ValorContagem(rede_.dados.NSS.texto());
    const int naJanela = std::min(c_.cotaplan.colunas() - 1, MaxNos);
    for (int j = 1; j <= nss; ++j) {
      QString cota = Zero;
      if (j <= naJanela) {
        cota = Normalizada(c_.cotaplan, 1, j);
        rede_.juncoes[j].COTA = Campo::DeTexto(cota);
      }
      linhas_ << Registro({FormaImpressao(j), Gravado(cota)});
    }
  }

  ControlesKORVA& c_;
  Rede& rede_;
  QStringList linhas_;
};

} // namespace

bool GravaProjeto(const QString& caminho, ControlesKORVA& controles, Rede& rede) {
  if (RegistrosPedidos(controles) > MaxRegistrosProjeto)
    return false;
  return GravaLinhas(caminho, Gravacao(controles, rede).Registros());
}

} // namespace korva
