// The check in the order a user fixes things: counts, pipes and nodes, the
// fixed node, loops, cycles without a loop, parts cut off from the fixed node.
#include "analise/Verificacao.h"

#include "analise/Aneis.h"
#include "analise/Grafo.h"
#include "model/Numeros.h"
#include "textos/Textos.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace korva {
namespace {

bool Digito(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The start of `texto` when it is written as thousands are grouped: leading
// blanks, one to three digits not starting with 0, a point or a comma and
// exactly three digits that end the number ("2.000", "12,500 m"). The
// reading takes that separator for the decimal point.
std::optional<std::string_view> ComMilhar(std::string_view texto) {
  const std::size_t inicio = std::min(texto.find_first_not_of(" \t"), texto.size());
  std::size_t i = inicio;
  while (i < texto.size() && Digito(texto[i]))
    ++i;
  const std::size_t inteiros = i - inicio;
  if (inteiros < 1 || inteiros > 3 || texto[inicio] == '0' || i == texto.size() ||
      (texto[i] != '.' && texto[i] != ','))
    return std::nullopt;
  const std::size_t decimais = ++i;
  while (i < texto.size() && Digito(texto[i]))
    ++i;
  if (i - decimais != 3 || (i < texto.size() && (texto[i] == 'e' || texto[i] == 'E')))
    return std::nullopt;
  return texto.substr(inicio, i - inicio);
}

// Of the values that are numbers, 0 when none is.
double Mediana(std::vector<double> valores) {
  std::erase_if(valores, [](double v) { return std::isnan(v); });
  if (valores.empty())
    return 0;
  std::sort(valores.begin(), valores.end());
  const std::size_t meio = valores.size() / 2;
  return valores.size() % 2 == 1 ? valores[meio] : (valores[meio - 1] + valores[meio]) / 2;
}

using std::to_string;
using texto::Preenche;

class Verificador {
public:
  Verificador(const Rede& rede, std::string_view separador, const Projeto* digitado)
      : rede_(rede), separador_(separador), digitado_(digitado),
        nrs_(Le(rede.dados.NRS, rede.trechos, texto::TotalDeTrechos)),
        nss_(Le(rede.dados.NSS, rede.juncoes, texto::NumeroDeNos)),
        llops_(Le(rede.dados.LLOPS, rede.aneis, texto::NumeroDeAneis)),
        nn_(Inteiro(rede.dados.NN.numero())), grafo_(rede, nrs_) {}

  Verificacao Verifica() {
    Trechos();
    Nos();
    const bool noFixoLigado = NoFixo();
    const ChecagemAneis aneis = VerificaAneis(rede_, grafo_, llops_, nrs_);
    resultado_.achados.insert(resultado_.achados.end(), aneis.achados.begin(),
                              aneis.achados.end());
    Circuitos(aneis.trechos);
    if (noFixoLigado)
      Ligacoes();
    Comprimentos();
    Consumos();
    return resultado_;
  }

private:
  void Acha(std::string achado) { resultado_.achados.push_back(std::move(achado)); }
  void Avisa(std::string aviso) { resultado_.avisos.push_back(std::move(aviso)); }

  // A count's entries that `tabela` holds; a count past them or below 0 is a finding.
  template <class T, int Capacidade>
  int Le(const Campo& campo, const Tabela<T, Capacidade>& tabela, std::string_view nome) {
    const int digitada = Inteiro(campo.numero());
    if (digitada > Capacidade)
      Acha(Preenche(texto::ContagemAlemDaCapacidade,
                    {nome, to_string(digitada), to_string(Capacidade)}));
    else if (digitada < 0)
      Acha(Preenche(texto::ContagemNegativa, {nome, to_string(digitada)}));
    return Alcance(campo, tabela);
  }

  void Trechos() {
    for (const Ligacao& l : grafo_.ligacoes()) {
      for (int no : {l.montante, l.jusante}) {
        if (no < 1)
          Acha(Preenche(texto::TrechoNoInvalido, {to_string(l.trecho), to_string(no)}));
        else if (no > nss_)
          Acha(Preenche(texto::TrechoNoAcimaDoNumero,
                        {to_string(l.trecho), to_string(no), to_string(nss_)}));
      }
      if (l.montante == l.jusante)
        Acha(Preenche(texto::TrechoEmLaco, {to_string(l.trecho), to_string(l.montante)}));
    }
  }

  // The fixed node gets a finding of its own below.
  void Nos() {
    for (int no = 1; no <= nss_; ++no)
      if (no != nn_ && !grafo_.usa(no))
        Acha(Preenche(texto::NoSemTrecho, {to_string(no)}));
  }

  // Whether the fixed node is one the pipes use, so that what is cut off
  // from it can be told.
  bool NoFixo() {
    if (nn_ < 1 || nn_ > nss_)
      Acha(Preenche(texto::NoFixoForaDosNos, {to_string(nn_), to_string(nss_)}));
    else if (!grafo_.usa(nn_))
      Acha(Preenche(texto::NoFixoSemTrecho, {to_string(nn_)}));
    return grafo_.usa(nn_);
  }

  void Circuitos(const std::set<int>& trechosEmAneis) {
    const int circuitos = grafo_.circuitos();
    if (llops_ < circuitos)
      Acha(Preenche(texto::FaltamAneis, {to_string(circuitos), to_string(llops_)}));
    else if (llops_ > circuitos)
      Acha(Preenche(texto::SobramAneis, {to_string(circuitos), to_string(llops_)}));
    for (const Ligacao& l : grafo_.ligacoes())
      if (!trechosEmAneis.contains(l.trecho) && grafo_.emCircuito(l))
        Acha(Preenche(texto::TrechoForaDosAneis, {to_string(l.trecho)}));
  }

  void Ligacoes() {
    for (const Ligacao& l : grafo_.ligacoes())
      if (!grafo_.ligados(l.montante, nn_))
        Acha(Preenche(texto::TrechoSemLigacao, {to_string(l.trecho), to_string(nn_)}));
    for (int no : grafo_.nos())
      if (!grafo_.ligados(no, nn_))
        Acha(Preenche(texto::NoSemLigacao, {to_string(no), to_string(nn_)}));
  }

  // A length whose separator looks like a thousands separator, or one far
  // shorter than the others: the reading may have divided it by a thousand.
  void Comprimentos() {
    if (nrs_ < 1)
      return;
    std::vector<double> comprimentos;
    for (int i = 1; i <= nrs_; ++i)
      comprimentos.push_back(rede_.trechos[i].L);
    const double mediana = Mediana(comprimentos);
    for (int i = 1; i <= nrs_; ++i) {
      const double l = comprimentos[static_cast<std::size_t>(i - 1)];
      const std::optional<std::string_view> milhar =
          digitado_ ? ComMilhar(digitado_->trechos[static_cast<std::size_t>(i)][3]) : std::nullopt;
      if (milhar)
        Avisa(Preenche(texto::AvisoMilhar, {to_string(i), *milhar, Numero(l)}));
      else if (l < mediana / 10)
        Avisa(Preenche(texto::AvisoComprimentoCurto, {to_string(i), Numero(l), Numero(mediana)}));
    }
  }

  void Consumos() {
    std::vector<std::string>& linhas = resultado_.informacoes;
    linhas.emplace_back(texto::ConsumosImplicitos);
    double abastecimento = 0;
    for (const auto& [no, consumo] : grafo_.consumos()) {
      if (no == nn_)
        abastecimento = -consumo;
      else
        linhas.push_back(Preenche(texto::ConsumoNo, {to_string(no), Vazao(consumo)}));
    }
    linhas.push_back(
        Preenche(texto::AbastecimentoNoFixo, {to_string(nn_), Vazao(abastecimento)}));
  }

  std::string Vazao(double litrosPorSegundo) const {
    return FormataPadrao(litrosPorSegundo, "0.000", separador_);
  }

  std::string Numero(double valor) const { return TextoNumeroSimples(valor, separador_); }

  const Rede& rede_;
  std::string_view separador_;
  const Projeto* digitado_;
  Verificacao resultado_; // before the counts, which already report into it
  int nrs_;
  int nss_;
  int llops_;
  int nn_;
  Grafo grafo_;
};

} // namespace

Verificacao VerificaRede(const Rede& rede, std::string_view separador, const Projeto* digitado) {
  return Verificador(rede, separador, digitado).Verifica();
}

std::vector<std::string> LinhasVerificacao(const Verificacao& verificacao) {
  std::vector<std::string> linhas = verificacao.achados;
  if (linhas.empty())
    linhas.emplace_back(texto::NenhumProblema);
  if (!verificacao.avisos.empty()) {
    linhas.emplace_back(texto::ValoresAConferir);
    linhas.insert(linhas.end(), verificacao.avisos.begin(), verificacao.avisos.end());
  }
  linhas.emplace_back();
  linhas.insert(linhas.end(), verificacao.informacoes.begin(), verificacao.informacoes.end());
  return linhas;
}

} // namespace korva
