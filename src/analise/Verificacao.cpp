// The check in the order a user fixes things: counts, pipes and nodes, the
// fixed node, loops, cycles without a loop, parts cut off from the fixed node.
#include "analise/Verificacao.h"

#include "analise/Aneis.h"
#include "analise/Contagem.h"
#include "analise/Grafo.h"
#include "controles/Textos.h"
#include "model/Numeros.h"

namespace korva {
namespace {

class Verificador {
public:
  Verificador(const Rede& rede, QChar separador)
      : rede_(rede), separador_(separador),
        nrs_(Le(rede.dados.NRS, MaxTrechos, texto::TotalDeTrechos)),
        nss_(Le(rede.dados.NSS, MaxNos, texto::NumeroDeNos)),
        llops_(Le(rede.dados.LLOPS, MaxAneis, texto::NumeroDeAneis)),
        nn_(Inteiro(rede.dados.NN.numero())), grafo_(rede, nrs_) {}

  Verificacao Verifica() {
    Trechos();
    Nos();
    const bool noFixoLigado = NoFixo();
    const ChecagemAneis aneis = VerificaAneis(rede_, grafo_, llops_, nrs_);
    resultado_.achados += aneis.achados;
    Circuitos(aneis.trechos);
    if (noFixoLigado)
      Ligacoes();
    Consumos();
    return resultado_;
  }

private:
  void Acha(const QString& achado) { resultado_.achados << achado; }

  // A count's entries that the tables hold; a count past them or below 0 is a finding.
  int Le(const Campo& campo, int capacidade, const QString& nome) {
    const Contagem contagem = LeContagem(campo, capacidade);
    if (contagem.digitada > capacidade)
      Acha(texto::ContagemAlemDaCapacidade.arg(nome).arg(contagem.digitada).arg(capacidade));
    else if (contagem.digitada < 0)
      Acha(texto::ContagemNegativa.arg(nome).arg(contagem.digitada));
    return contagem.lida;
  }

  void Trechos() {
    for (const Ligacao& l : grafo_.ligacoes()) {
      for (int no : {l.montante, l.jusante}) {
        if (no < 1)
          Acha(texto::TrechoNoInvalido.arg(l.trecho).arg(no));
        else if (no > nss_)
          Acha(texto::TrechoNoAcimaDoNumero.arg(l.trecho).arg(no).arg(nss_));
      }
      if (l.montante == l.jusante)
        Acha(texto::TrechoEmLaco.arg(l.trecho).arg(l.montante));
    }
  }

  // The fixed node gets a finding of its own below.
  void Nos() {
    for (int no = 1; no <= nss_; ++no)
      if (no != nn_ && !grafo_.usa(no))
        Acha(texto::NoSemTrecho.arg(no));
  }

  // Whether the fixed node is one the pipes use, so that what is cut off
  // from it can be told.
  bool NoFixo() {
    if (nn_ < 1 || nn_ > nss_)
      Acha(texto::NoFixoForaDosNos.arg(nn_).arg(nss_));
    else if (!grafo_.usa(nn_))
      Acha(texto::NoFixoSemTrecho.arg(nn_));
    return grafo_.usa(nn_);
  }

  void Circuitos(const std::set<int>& trechosEmAneis) {
    const int circuitos = grafo_.circuitos();
    if (llops_ < circuitos)
      Acha(texto::FaltamAneis.arg(circuitos).arg(llops_));
    else if (llops_ > circuitos)
      Acha(texto::SobramAneis.arg(circuitos).arg(llops_));
    for (const Ligacao& l : grafo_.ligacoes())
      if (!trechosEmAneis.contains(l.trecho) && grafo_.emCircuito(l))
        Acha(texto::TrechoForaDosAneis.arg(l.trecho));
  }

  void Ligacoes() {
    for (const Ligacao& l : grafo_.ligacoes())
      if (!grafo_.ligados(l.montante, nn_))
        Acha(texto::TrechoSemLigacao.arg(l.trecho).arg(nn_));
    for (int no : grafo_.nos())
      if (!grafo_.ligados(no, nn_))
        Acha(texto::NoSemLigacao.arg(no).arg(nn_));
  }

  void Consumos() {
    QStringList& linhas = resultado_.informacoes;
    linhas << texto::ConsumosImplicitos;
    double abastecimento = 0;
    for (const auto& [no, consumo] : grafo_.consumos()) {
      if (no == nn_)
        abastecimento = -consumo;
      else
        linhas << texto::ConsumoNo.arg(no).arg(Vazao(consumo));
    }
    linhas << texto::AbastecimentoNoFixo.arg(nn_).arg(Vazao(abastecimento));
  }

  QString Vazao(double litrosPorSegundo) const {
    return FormataPadrao(litrosPorSegundo, u"0.000", separador_);
  }

  const Rede& rede_;
  QChar separador_;
  Verificacao resultado_; // before the counts, which already report into it
  int nrs_;
  int nss_;
  int llops_;
  int nn_;
  Grafo grafo_;
};

} // namespace

Verificacao VerificaRede(const Rede& rede, QChar separador) {
  return Verificador(rede, separador).Verifica();
}

QStringList LinhasVerificacao(const Verificacao& verificacao) {
  QStringList linhas =
      verificacao.achados.isEmpty() ? QStringList{texto::NenhumProblema} : verificacao.achados;
  linhas << QString() << verificacao.informacoes;
  return linhas;
}

} // namespace korva
