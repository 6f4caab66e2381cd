// EPANET input sections from the model: junctions with the demands the
// initial flows imply, the fixed node as the one reservoir, pipes, options.
#include "analise/Epanet.h"

#include "analise/Contagem.h"
#include "analise/Grafo.h"
#include "controles/Textos.h"
#include "model/Numeros.h"

#include <cmath>
#include <initializer_list>

namespace korva {
namespace {

constexpr int FormulacaoUniversal = 2;
constexpr int LarguraTitulo = 79; // EPANET keeps no more of a title line

// Accents dropped, anything else outside printable ASCII shown as "?".
QString Ascii(const QString& texto) {
  QString ascii;
  for (QChar c : texto.normalized(QString::NormalizationForm_KD)) {
    if (c.category() == QChar::Mark_NonSpacing)
      continue;
    ascii += c.unicode() >= 0x20 && c.unicode() < 0x7F ? c : QChar(u'?');
  }
  return ascii;
}

// Fields in columns, as EPANET writes its own files.
QString Linha(std::initializer_list<QString> campos) {
  QString linha;
  for (const QString& campo : campos)
    linha += u' ' + campo.leftJustified(11);
  while (linha.endsWith(u' '))
    linha.chop(1);
  return linha;
}

QString Numero(double valor) { return TextoNumeroSimples(valor); }

class Exportador {
public:
  Exportador(const Rede& rede, int formulacao)
      : rede_(rede), universal_(formulacao == FormulacaoUniversal),
        nrs_(LeContagem(rede.dados.NRS, MaxTrechos)), nss_(LeContagem(rede.dados.NSS, MaxNos).lida),
        nn_(Inteiro(rede.dados.NN.numero())), grafo_(rede, nrs_.lida),
        consumos_(grafo_.consumos()) {}

  ArquivoEpanet Exporta(const QString& titulo) {
    Verifica();
    if (!resultado_.impedimentos.isEmpty())
      return resultado_;
    QStringList& l = resultado_.linhas;
    l << QStringLiteral("[TITLE]")
      << (texto::Programa + u' ' + Ascii(titulo)).trimmed().left(LarguraTitulo);
    l << QString() << QStringLiteral("[JUNCTIONS]") << Linha({";ID", "Elev", "Demand"});
    for (int no : grafo_.nos())
      if (no != nn_)
        l << Linha({QString::number(no), Numero(Cota(no)), Numero(consumos_.at(no))});
    l << QString() << QStringLiteral("[RESERVOIRS]") << Linha({";ID", "Head"});
    l << Linha({QString::number(nn_), Numero(Carga())});
    l << QString() << QStringLiteral("[PIPES]")
      << Linha({";ID", "Node1", "Node2", "Length", "Diameter", "Roughness", "MinorLoss", "Status"});
    for (const Ligacao& ligacao : grafo_.ligacoes()) {
      const Trecho& trecho = rede_.trechos[ligacao.trecho];
      l << Linha({QString::number(ligacao.trecho), QString::number(ligacao.montante),
                  QString::number(ligacao.jusante), Numero(trecho.L),
                  Numero(trecho.D.numero() * 1000), Numero(Rugosidade(trecho)), "0", "Open"});
    }
    l << QString() << QStringLiteral("[OPTIONS]") << Linha({"Units", "LPS"})
      << Linha({"Headloss", universal_ ? "D-W" : "H-W"});
    l << QString() << QStringLiteral("[END]");
    return resultado_;
  }

private:
  void Impede(const QString& motivo) { resultado_.impedimentos << motivo; }

  // What EPANET refuses on reading: no link, a node no link reaches, a link
  // from a node to itself, a length, diameter or roughness not above 0. Past
  // the pipe table the network is not all there, and that alone is told.
  void Verifica() {
    if (nrs_.digitada > MaxTrechos) {
      Impede(texto::ContagemAlemDaCapacidade.arg(texto::TotalDeTrechos)
                 .arg(nrs_.digitada)
                 .arg(MaxTrechos));
      return;
    }
    if (nrs_.lida == 0)
      Impede(texto::EpanetSemTrechos);
    else if (!grafo_.usa(nn_))
      Impede(texto::NoFixoSemTrecho.arg(nn_));
    for (const Ligacao& ligacao : grafo_.ligacoes()) {
      const Trecho& trecho = rede_.trechos[ligacao.trecho];
      if (ligacao.montante == ligacao.jusante)
        Impede(texto::TrechoEmLaco.arg(ligacao.trecho).arg(ligacao.montante));
      ExigePositivo(ligacao.trecho, trecho.L, texto::Comprimento);
      ExigePositivo(ligacao.trecho, trecho.D.numero(), texto::Diametro);
      ExigePositivo(ligacao.trecho, Rugosidade(trecho),
                    universal_ ? texto::Rugosidade : texto::CoeficienteC);
    }
    for (int no : grafo_.nos()) {
      const double valor = no == nn_ ? Carga() : Cota(no) + consumos_.at(no);
      if (!std::isfinite(valor))
        Impede(texto::EpanetValorGrande.arg(no));
    }
  }

  void ExigePositivo(int trecho, double valor, const QString& nome) {
    if (!(valor > 0 && std::isfinite(valor)))
      Impede(texto::EpanetValorPositivo.arg(trecho).arg(nome));
  }

  double Rugosidade(const Trecho& trecho) const {
    return universal_ ? trecho.E.numero() : trecho.C.numero();
  }

  double Cota(int no) const {
    return no >= 1 && no <= nss_ ? rede_.juncoes[no].COTA.numero() : 0.0;
  }

  double Carga() const { return Cota(nn_) + rede_.dados.PC.numero(); }

  const Rede& rede_;
  bool universal_;
  Contagem nrs_;
  int nss_;
  int nn_;
  Grafo grafo_;
  std::map<int, double> consumos_;
  ArquivoEpanet resultado_;
};

} // namespace

ArquivoEpanet ExportaEpanet(const Rede& rede, int formulacao, const QString& titulo) {
  return Exportador(rede, formulacao).Exporta(titulo);
}

} // namespace korva
