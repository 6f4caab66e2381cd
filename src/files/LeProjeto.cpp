// The project file reader: the whole file checked by a dry walk over its
// records, then the same walk filling the emptied window and the model.
#include "files/Projeto.h"

#include "controles/Campos.h"
#include "controles/Textos.h"
#include "files/ArquivoTexto.h"
#include "files/FormatoProjeto.h"
#include "model/Numeros.h"

#include <algorithm>
#include <span>
#include <vector>

namespace korva {
namespace {

constexpr std::size_t CamposCabecalho = 8;
constexpr std::size_t CamposTrecho = 8; // the row number, then columns 1 to 7
constexpr std::size_t CamposNo = 2;

using Valores = std::span<const double>;

bool EhTexto(QByteArrayView bytes) {
  return std::none_of(bytes.begin(), bytes.end(), [](char b) {
    return projeto::ControleProibido(static_cast<unsigned char>(b));
  });
}

// Every value of the file, each read leniently, in file order.
std::vector<double> LeValores(const QString& texto) {
  std::vector<double> valores;
  qsizetype inicio = -1;
  for (qsizetype i = 0; i <= texto.size(); ++i) {
    if (i == texto.size() || projeto::SeparaValores(texto[i])) {
      if (inicio >= 0)
        valores.push_back(LeNumero(QStringView(texto).sliced(inicio, i - inicio)));
      inicio = -1;
    } else if (inicio < 0) {
      inicio = i;
    }
  }
  return valores;
}

// The records in file order, each handed to `destino`. The header's counts
// bound the loops, pipes and nodes, a loop's count its entries, and a pipe
// or node record's first value replaces the running number. Every step takes
// at least one value, so the walk ends with the file: false when the file
// ends before the last value its records call for.
template <class Destino>
bool Percorre(Valores valores, Destino& destino) {
  std::size_t proximo = 0;
  auto registro = [&](std::size_t campos, Valores& lido) {
    if (valores.size() - proximo < campos)
      return false;
    lido = valores.subspan(proximo, campos);
    proximo += campos;
    return true;
  };

  Valores cabecalho;
  if (!registro(CamposCabecalho, cabecalho))
    return false;
  destino.Cabecalho(cabecalho);

  Valores lido;
  const long long llops = Inteiro(cabecalho[2]);
  for (long long k = 1; k <= llops; ++k) {
    if (!registro(1, lido))
      return false;
    destino.ContagemAnel(k, lido[0]);
    const long long entradas = Inteiro(lido[0]);
    for (long long j = 1; j <= entradas; ++j) {
      if (!registro(1, lido))
        return false;
      destino.EntradaAnel(k, j, lido[0]);
    }
  }
  const long long nrs = Inteiro(cabecalho[0]);
  for (long long i = 1; i <= nrs; ++i) {
    if (!registro(CamposTrecho, lido))
      return false;
    i = Inteiro(lido[0]);
    destino.Trecho(i, lido);
  }
  const long long nss = Inteiro(cabecalho[1]);
  for (long long j = 1; j <= nss; ++j) {
    if (!registro(CamposNo, lido))
      return false;
    j = Inteiro(lido[0]);
    destino.No(j, lido[1]);
  }
  return true;
}

// The walk that only checks the file holds all its records.
struct SoConfere {
  void Cabecalho(Valores) {}
  void ContagemAnel(long long, double) {}
  void EntradaAnel(long long, long long, double) {}
  void Trecho(long long, Valores) {}
  void No(long long, double) {}
};

// The walk that fills the window, as if typed, and the model. Only what
// lands in a row, column or panel the window has is shown and stored.
class NaJanela {
public:
  NaJanela(ControlesKORVA& controles, Rede& rede) : c_(controles), rede_(rede) {}

  void Cabecalho(Valores v) {
    DadosProblema& d = rede_.dados;
    d.NRS = v[0];
    d.NSS = v[1];
    d.LLOPS = v[2];
    d.IH = v[3];
    d.T = v[4];
    d.TPC = v[5];
    d.NN = v[6];
    d.PC = v[7];
    Esvazia();
    // The counts last, so their panels, rows and columns exist before they are filled.
    for (auto [caixa, valor] : {std::pair{&c_.ihtexto, v[3]}, std::pair{&c_.totexto, v[4]},
                                std::pair{&c_.tpctexto, v[5]}, std::pair{&c_.nntexto, v[6]},
                                std::pair{&c_.pctexto, v[7]}, std::pair{&c_.llopstexto, v[2]},
                                std::pair{&c_.ntretexto, v[0]}, std::pair{&c_.nsstexto, v[1]}})
      caixa->defineTexto(TextoNumero(valor));
  }

  void ContagemAnel(long long k, double n) {
    if (PainelNaJanela(k))
      c_.nrtTexto[static_cast<int>(k)].defineTexto(TextoNumero(n));
  }

  void EntradaAnel(long long k, long long j, double entrada) {
    if (!PainelNaJanela(k))
      return;
    const int anel = static_cast<int>(k);
    Grade& grade = c_.anelplan[anel];
    if (!Dentro(j, std::min(grade.linhas() - 1, MaxEntradasAnel)))
      return;
    grade.defineCelula(static_cast<int>(j), 1, TextoNumero(entrada));
    rede_.aneis[anel].entradas[static_cast<int>(j)] = entrada;
  }

  void Trecho(long long i, Valores v) {
    if (!Dentro(i, std::min(c_.trechoplan.linhas() - 1, MaxTrechos)))
      return;
    const int linha = static_cast<int>(i);
    for (int coluna = 1; coluna < static_cast<int>(v.size()); ++coluna)
      c_.trechoplan.defineCelula(linha, coluna, TextoNumero(v[static_cast<std::size_t>(coluna)]));
    korva::Trecho& trecho = rede_.trechos[linha];
    trecho.JUNM = v[1];
    trecho.JUNJ = v[2];
    trecho.D = v[4];
    trecho.C = v[6];
    trecho.E = v[7];
  }

  void No(long long j, double cota) {
    if (!Dentro(j, std::min(c_.cotaplan.colunas() - 1, MaxNos)))
      return;
    c_.cotaplan.defineCelula(1, static_cast<int>(j), TextoNumero(cota));
    rede_.juncoes[static_cast<int>(j)].COTA = cota;
  }

private:
  static bool Dentro(long long numero, int ultimo) { return numero >= 1 && numero <= ultimo; }

  bool PainelNaJanela(long long k) const {
    return Dentro(
        k, std::min(ContagemLimitada(c_.llopstexto.texto(), MaxAneis), c_.nrtTexto.tamanho() - 1));
  }

  static void Apaga(Grade& grade, int linha, int coluna) {
    if (!grade.celula(linha, coluna).isEmpty())
      grade.defineCelula(linha, coluna, QString());
  }

  // Empties what the file may not fill. A grid keeps the cells of rows and
  // columns a smaller count hides, and a panel beyond the loop count keeps
  // its contents: none of the last project may come back when a count is
  // raised after the file is read. The loop count starts from blank, so its
  // rule shows loop 1 as a freshly loaded window does.
  void Esvazia() {
    c_.llopstexto.defineTexto(QString());
    for (int k = 1; k < c_.nrtTexto.tamanho(); ++k) {
      c_.nrtTexto[k].defineTexto(QString());
      Grade& anel = c_.anelplan[k];
      for (int j = 1; j <= MaxEntradasAnel; ++j)
        Apaga(anel, j, 1);
      anel.defineLinhas(c_.anelplan[0].linhas());
    }
    for (int i = 1; i <= MaxTrechos; ++i)
      for (int coluna = 1; coluna < static_cast<int>(CamposTrecho); ++coluna)
        Apaga(c_.trechoplan, i, coluna);
    for (int j = 1; j <= MaxNos; ++j)
      Apaga(c_.cotaplan, 1, j);
  }

  ControlesKORVA& c_;
  Rede& rede_;
};

} // namespace

std::optional<QString> LeProjeto(const QString& caminho, ControlesKORVA& controles, Rede& rede) {
  const ConteudoArquivo conteudo = LeBytes(caminho);
  if (!conteudo.bytes)
    return conteudo.motivo;
  if (!EhTexto(*conteudo.bytes))
    return texto::ArquivoNaoTexto;
  const std::vector<double> valores = LeValores(DeWindows1252(*conteudo.bytes));
  SoConfere confere;
  if (!Percorre(valores, confere))
    return texto::ArquivoIncompleto;
  NaJanela janela(controles, rede);
  Percorre(valores, janela);
  return std::nullopt;
}

} // namespace korva
