// Reading the command line, then each project through the same reader,
// calculation and report as the window, so that the bytes cannot drift apart.
#include "app/Lote.h"

#include "analise/Epanet.h"
#include "analise/GeraAneis.h"
#include "analise/ImportaEpanet.h"
#include "analise/LinhasCriterios.h"
#include "analise/Verificacao.h"
#include "calc/Calculo.h"
#include "calc/Memoria.h"
#include "dimensiona/Dimensionamento.h"
#include "esquema/DesenhoSvg.h"
#include "esquema/MontaEsquema.h"
#include "files/ArquivoCriterios.h"
#include "files/ArquivoProjeto.h"
#include "files/ArquivoTexto.h"
#include "model/Nucleos.h"
#include "model/Numeros.h"
#include "report/ArquivoResultados.h"
#include "report/MemoriaTexto.h"
#include "textos/Textos.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <optional>
#include <sstream>
#include <thread>
#include <type_traits>
#include <variant>

#ifndef KORVA_VERSAO
#error "KORVA_VERSAO must name the program's version"
#endif

namespace korva {
namespace {

namespace fs = std::filesystem;

// The name that stands for standard output wherever an output file is named.
constexpr std::string_view SaidaPadrao = "-";

// Set by PedeInterrupcao, from a signal handler, and read by every worker.
std::atomic<bool> Interrompido = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets it");

bool Continua(int, int) { return !Interrompido.load(std::memory_order_relaxed); }

// What to do with each project: its report (the default), its check, its
// results weighed against the design criteria, the network for another
// program after calculating it, the record of its calculation, or the
// project with loops generated from its pipes, or with the least-cost
// diameters of a catalogue, or with its calculated flows as the initial
// ones; or an EPANET file made a project.
enum class Modo {
  Relatorio,
  Verificacao,
  Criterios,
  Epanet,
  Esquema,
  Memoria,
  Aneis,
  Vazoes,
  Dimensionamento,
  Importacao
};

const std::map<std::string, Modo, std::less<>> Modos{{"--verificar", Modo::Verificacao},
                                                     {"--criterios", Modo::Criterios},
                                                     {"--epanet", Modo::Epanet},
                                                     {"--esquema", Modo::Esquema},
                                                     {"--memoria", Modo::Memoria},
                                                     {"--gerar-aneis", Modo::Aneis},
                                                     {"--atualizar-vazoes", Modo::Vazoes},
                                                     {"--dimensionar", Modo::Dimensionamento},
                                                     {"--importar", Modo::Importacao}};

// The options that set a design criterion over the project's file or the
// defaults, each with the key of that file it stands for.
const std::map<std::string, std::string, std::less<>> OpcoesCriterios{
    {"--pressao-minima", "pressao_minima"},
    {"--pressao-estatica-maxima", "pressao_estatica_maxima"},
    {"--velocidade-maxima", "velocidade_maxima"},
    {"--velocidade-minima", "velocidade_minima"}};

// The modes that weigh a calculated network against the criteria.
bool UsaCriterios(Modo modo) {
  return modo == Modo::Criterios || modo == Modo::Esquema || modo == Modo::Dimensionamento;
}

// The criteria the command line sets, as lines of the criteria file, so that
// an option's value is read by the file's own rules; the last of an option wins.
using CriteriosDaLinha = std::map<std::string, std::string, std::less<>>;

// Takes a criterion's option and its value into `criterios`, or says why the
// value is refused. A value is one line: a line break would smuggle in
// another key.
std::optional<std::string> InterpretaCriterio(const std::string& opcao, const std::string& valor,
                                              CriteriosDaLinha& criterios) {
  const std::string& chave = OpcoesCriterios.at(opcao);
  const bool umaLinha = valor.find_first_of("\r\n") == std::string::npos;
  if (!umaLinha || !LeCriterios(chave + '=' + valor).criterios)
    return chave == "velocidade_maxima"
               ? texto::Preenche(texto::OpcaoVelocidadeInvalida, {valor})
               : texto::Preenche(texto::OpcaoCriterioInvalida, {opcao, valor});
  criterios[chave] = valor;
  return std::nullopt;
}

// A project's criteria: its NAME.criterios.txt when there is one, else the
// defaults, under what the command line sets; or, when that file cannot be
// read or holds a line it cannot read, a message naming it.
std::variant<Criterios, std::string> CriteriosDoProjeto(const std::string& projeto,
                                                        const CriteriosDaLinha& daLinha) {
  const std::string arquivo = CaminhoCriterios(projeto);
  Criterios criterios;
  std::error_code erro;
  // A link to nowhere is a file that cannot be read, not a file that is not there.
  if (fs::exists(fs::symlink_status(fs::path(arquivo), erro))) {
    const ConteudoArquivo conteudo = LeBytes(fs::path(arquivo));
    if (!conteudo.bytes)
      return texto::Preenche(texto::CriteriosIlegiveis, {arquivo, conteudo.motivo});
    LeituraCriterios lida = LeCriterios(*conteudo.bytes);
    if (!lida.criterios)
      return texto::Preenche(texto::CriteriosIlegiveis, {arquivo, lida.erro});
    criterios = *lida.criterios;
  }
  std::string linhas;
  for (const auto& [chave, valor] : daLinha)
    linhas += chave + '=' + valor + '\n';
  // Every value was read alone when the options were interpreted.
  return *LeCriterios(linhas, criterios).criterios;
}

struct Pedido {
  Modo modo = Modo::Relatorio;
  std::optional<std::string> destinoModo; // the file --epanet, --esquema or --memoria writes
  Lei lei = Lei::HazenWilliams;
  bool simultanea = false; // the record corrects the loops of an iteration all at once
  bool leiEscolhida = false;
  bool ponto = false;
  bool ajuda = false;
  bool versao = false;
  CriteriosDaLinha criterios;
  std::optional<std::string> catalogo; // the pipes --dimensionar chooses from
  // The sizing's search as the options set it; unset, the search's defaults.
  std::optional<std::uint64_t> semente;
  std::optional<long long> avaliacoes;
  std::optional<double> tempo;
  std::optional<std::string> saida;
  std::vector<std::string> projetos;
};

std::string Preenche(std::string_view modelo, std::initializer_list<std::string_view> valores) {
  return texto::Preenche(modelo, valores);
}

// The options of the sizing's search.
const std::set<std::string, std::less<>> OpcoesBusca{"--semente", "--avaliacoes", "--tempo"};

// The whole text as one number of type T, or nothing.
template <class T> std::optional<T> NumeroDaOpcao(std::string texto) {
  if constexpr (std::is_floating_point_v<T>)
    std::replace(texto.begin(), texto.end(), ',', '.');
  return NumeroDoTexto<T>(texto);
}

// Takes --semente N (any whole number from 0), --avaliacoes N (from 1) or
// --tempo S (seconds above 0, a decimal comma or point) into `pedido`.
std::optional<std::string> InterpretaBusca(const std::string& opcao, const std::string& valor,
                                           Pedido& pedido) {
  if (opcao == "--tempo") {
    const std::optional<double> tempo = NumeroDaOpcao<double>(valor);
    if (!tempo || *tempo <= 0)
      return Preenche(texto::OpcaoTempoInvalida, {valor});
    pedido.tempo = tempo;
  } else if (opcao == "--semente") {
    pedido.semente = NumeroDaOpcao<std::uint64_t>(valor);
    if (!pedido.semente)
      return Preenche(texto::OpcaoInteiraInvalida, {opcao, valor});
  } else {
    pedido.avaliacoes = NumeroDaOpcao<long long>(valor);
    if (!pedido.avaliacoes || *pedido.avaliacoes < 1)
      return Preenche(texto::OpcaoInteiraInvalida, {opcao, valor});
  }
  return std::nullopt;
}

// The request, or what is wrong with the arguments.
std::variant<Pedido, std::string> Interpreta(const std::vector<std::string>& argumentos) {
  Pedido pedido;
  bool soProjetos = false;
  // --verificar, --epanet FILE, --esquema FILE, --memoria FILE, --gerar-aneis:
  // one of them at the most.
  auto escolheModo = [&](Modo modo, std::size_t& i) -> std::optional<std::string> {
    if (pedido.modo != Modo::Relatorio)
      return std::string(texto::ModoDuplo);
    pedido.modo = modo;
    if (modo == Modo::Dimensionamento) {
      if (i + 1 == argumentos.size())
        return Preenche(texto::FaltaValor, {argumentos[i]});
      pedido.catalogo = argumentos[++i];
      return std::nullopt;
    }
    if (modo == Modo::Verificacao || modo == Modo::Criterios || modo == Modo::Aneis ||
        modo == Modo::Vazoes || modo == Modo::Importacao)
      return std::nullopt;
    if (i + 1 == argumentos.size())
      return Preenche(texto::FaltaValor, {argumentos[i]});
    pedido.destinoModo = argumentos[++i];
    return std::nullopt;
  };
  auto escolheLei = [&](Lei lei) -> bool {
    if (pedido.leiEscolhida && pedido.lei != lei)
      return false;
    pedido.lei = lei;
    pedido.leiEscolhida = true;
    return true;
  };
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& argumento = argumentos[i];
    if (soProjetos || !argumento.starts_with('-') || argumento == "-") {
      pedido.projetos.push_back(argumento);
    } else if (argumento == "--") {
      soProjetos = true;
    } else if (argumento == "--hazen-williams" || argumento == "--universal") {
      if (!escolheLei(argumento == "--universal" ? Lei::Universal : Lei::HazenWilliams))
        return std::string(texto::LeiDupla);
    } else if (argumento == "--ponto") {
      pedido.ponto = true;
    } else if (argumento == "--simultanea") {
      pedido.simultanea = true;
    } else if (argumento == "-o") {
      if (++i == argumentos.size())
        return Preenche(texto::FaltaValor, {argumento});
      pedido.saida = argumentos[i];
    } else if (OpcoesCriterios.contains(argumento)) {
      if (++i == argumentos.size())
        return Preenche(texto::FaltaValor, {argumento});
      if (std::optional<std::string> erro =
              InterpretaCriterio(argumento, argumentos[i], pedido.criterios))
        return *std::move(erro);
    } else if (OpcoesBusca.contains(argumento)) {
      if (++i == argumentos.size())
        return Preenche(texto::FaltaValor, {argumento});
      if (std::optional<std::string> erro = InterpretaBusca(argumento, argumentos[i], pedido))
        return *std::move(erro);
    } else if (const auto modo = Modos.find(argumento); modo != Modos.end()) {
      if (std::optional<std::string> erro = escolheModo(modo->second, i))
        return *std::move(erro);
    } else if (argumento == "--help" || argumento == "-h") {
      pedido.ajuda = true;
    } else if (argumento == "--version") {
      pedido.versao = true;
    } else {
      return Preenche(texto::OpcaoDesconhecida, {argumento});
    }
  }
  return pedido;
}

// A file's name without its last extension, as the reports in a folder are named.
std::string NomeBase(const std::string& caminho) {
  const std::string nome = fs::path(caminho).filename().string();
  return nome.substr(0, nome.rfind('.'));
}

// One project on its way through the core; what goes wrong is told on
// `erros`, prefixed with the file as it was given.
class Trabalho {
public:
  Trabalho(const std::string& arquivo, std::string_view separador, std::ostream& erros)
      : arquivo_(arquivo), separador_(separador), erros_(erros) {}

  // Opens the project as "Abrir..." opens it, listing in `emParte`, when
  // given, the values its reader took in part. SaidaSucesso or SaidaArquivo.
  int Abre(TextosDoArquivo* emParte = nullptr) {
    const fs::path absoluto = fs::absolute(fs::path(arquivo_)).lexically_normal();
    if (const std::optional<std::string> motivo =
            LeArquivoProjeto(absoluto, projeto_, rede_, emParte)) {
      Avisa(Preenche(texto::NaoAbriu, {absoluto.string(), *motivo}));
      return SaidaArquivo;
    }
    return SaidaSucesso;
  }

  // Opens and calculates as the menu does, and tells of a balance that
  // stopped at IH without meeting a tolerance.
  int Calcula(Lei lei) {
    if (const int aberto = Abre(); aberto != SaidaSucesso)
      return aberto;
    try {
      korva::Calcula(projeto_, rede_, lei, Continua);
    } catch (const FalhaCalculo& falha) {
      Avisa(std::string(MensagemDeFalha(falha)));
      return SaidaFalhaCalculo;
    } catch (const CalculoInterrompido&) {
      return SaidaInterrompida;
    }
    const Resultados& r = rede_.resultados;
    if (!r.Convergiu)
      erros_ << Preenche(texto::AvisoNaoConvergiu, {arquivo_, std::to_string(r.IT)});
    return SaidaSucesso;
  }

  // The input as the check reads it, or nothing when that reading fails.
  std::optional<Rede> LeSemAlterar() {
    try {
      return LeEntradaSemAlterar(projeto_);
    } catch (const FalhaCalculo& falha) {
      Avisa(std::string(MensagemDeFalha(falha)));
      return std::nullopt;
    }
  }

  // Opens the project and reads it as the check reads it, into `lida`:
  // SaidaSucesso, or the status of the step that failed.
  int AbreELe(std::optional<Rede>& lida, TextosDoArquivo* emParte = nullptr) {
    if (const int aberto = Abre(emParte); aberto != SaidaSucesso)
      return aberto;
    lida = LeSemAlterar();
    return lida ? SaidaSucesso : SaidaFalhaCalculo;
  }

  // To the file, or to `saida` for "-"; a failing `saida` is told once, at the end.
  int Grava(const std::string& destino, std::string_view bytes, std::ostream& saida) {
    if (InterrupcaoPedida())
      return SaidaInterrompida;
    if (destino == SaidaPadrao) {
      saida << bytes;
      return SaidaSucesso;
    }
    if (GravaBytes(fs::path(destino), bytes))
      return SaidaSucesso;
    Avisa(Preenche(texto::NaoGravou, {destino}));
    return SaidaArquivo;
  }

  void Avisa(const std::string& mensagem) { erros_ << arquivo_ << ": " << mensagem << '\n'; }

  // The project's criteria under the command line's, or nothing once their
  // file is told unreadable.
  std::optional<Criterios> CriteriosDoProjeto(const CriteriosDaLinha& daLinha) {
    std::variant<Criterios, std::string> criterios = korva::CriteriosDoProjeto(arquivo_, daLinha);
    if (const std::string* erro = std::get_if<std::string>(&criterios)) {
      Avisa(*erro);
      return std::nullopt;
    }
    return std::get<Criterios>(criterios);
  }

  std::string Relatorio() { return BytesDoRelatorio(rede_, projeto_, separador_); }
  const Rede& rede() const { return rede_; }
  const Projeto& projeto() const { return projeto_; }
  std::string_view separador() const { return separador_; }

private:
  const std::string& arquivo_;
  std::string_view separador_;
  std::ostream& erros_;
  Projeto projeto_;
  Rede rede_;
};

// The report, to `destino`, which may be standard output.
int Relata(const std::string& arquivo, const std::string& destino, const Pedido& pedido,
           std::string_view separador, std::ostream& saida, std::ostream& erros) {
  Trabalho trabalho(arquivo, separador, erros);
  if (const int calculo = trabalho.Calcula(pedido.lei); calculo != SaidaSucesso)
    return calculo;
  return trabalho.Grava(destino, trabalho.Relatorio(), saida);
}

// The network check's lines on `saida`, as the window lists them after a
// calculation by `lei`: with the loops its balance left open. A network that
// cannot be calculated is checked all the same; its failure is the
// calculation's to tell.
int Verifica(const std::string& arquivo, Lei lei, std::string_view separador, std::ostream& saida,
             std::ostream& erros) {
  Trabalho trabalho(arquivo, separador, erros);
  std::optional<Rede> lida;
  TextosDoArquivo emParte;
  if (const int lido = trabalho.AbreELe(lida, &emParte); lido != SaidaSucesso)
    return lido;
  Verificacao verificacao = VerificaRede(*lida, separador, &trabalho.projeto(), &emParte);
  try {
    Projeto projeto = trabalho.projeto();
    Rede calculada = trabalho.rede();
    Calcula(projeto, calculada, lei, Continua);
    verificacao.aneisAbertos = AneisAbertos(calculada, separador);
  } catch (const FalhaCalculo&) {
    // no balance, so nothing it left open
  } catch (const CalculoInterrompido&) {
    return SaidaInterrompida;
  }
  const std::vector<std::string> linhas = LinhasVerificacao(verificacao);
  for (const std::string& linha : linhas)
    saida << linha << '\n';
  return !linhas.empty() && linhas.front() == texto::NenhumProblema ? SaidaSucesso : SaidaAchados;
}

// The calculated network weighed against the project's criteria, its lines
// on `saida`: SaidaAchados when a criterion is not met.
int ConfereCriterios(const std::string& arquivo, const Pedido& pedido, std::string_view separador,
                     std::ostream& saida, std::ostream& erros) {
  Trabalho trabalho(arquivo, separador, erros);
  const std::optional<Criterios> criterios = trabalho.CriteriosDoProjeto(pedido.criterios);
  if (!criterios)
    return SaidaArquivo;
  if (const int calculo = trabalho.Calcula(pedido.lei); calculo != SaidaSucesso)
    return calculo;
  const std::vector<ForaDoCriterio> fora = AvaliaCriterios(trabalho.rede(), *criterios);
  for (const std::string& linha : LinhasCriterios(*criterios, fora, separador))
    saida << linha << '\n';
  return fora.empty() ? SaidaSucesso : SaidaAchados;
}

// The network for EPANET under the law just calculated, as the menu writes
// it, or the picture of its results, as the menu draws it, in SVG.
int Entrega(const std::string& arquivo, const Pedido& pedido, std::string_view separador,
            std::ostream& saida, std::ostream& erros) {
  Trabalho trabalho(arquivo, separador, erros);
  std::optional<Criterios> criterios; // the picture's marks
  if (pedido.modo == Modo::Esquema && !(criterios = trabalho.CriteriosDoProjeto(pedido.criterios)))
    return SaidaArquivo;
  if (const int calculo = trabalho.Calcula(pedido.lei); calculo != SaidaSucesso)
    return calculo;
  const std::string& destino = *pedido.destinoModo;
  if (pedido.modo == Modo::Epanet) {
    const std::optional<Rede> lida = trabalho.LeSemAlterar();
    if (!lida)
      return SaidaFalhaCalculo;
    // An imported project's EPANET IDs, while its list lies beside it.
    const IdsAoLado ids = LeIdsAoLado(fs::path(arquivo));
    if (ids.problema)
      erros << *ids.problema << '\n';
    const ArquivoEpanet epanet =
        ExportaEpanet(*lida, trabalho.rede().resultados.Formulacao, NomeBase(arquivo), ids.ids);
    if (!epanet.impedimentos.empty()) {
      std::string mensagem(texto::EpanetImpedido);
      for (const std::string& impedimento : epanet.impedimentos)
        mensagem += '\n' + impedimento;
      trabalho.Avisa(mensagem);
      return SaidaArquivo;
    }
    return trabalho.Grava(destino, BytesDasLinhas(epanet.linhas), saida);
  }
  std::string svg;
  try {
    svg = EsquemaSvg(MontaEsquema(trabalho.rede(), true, trabalho.separador(), *criterios));
  } catch (const std::runtime_error& falha) {
    trabalho.Avisa(Preenche(texto::EsquemaFalhou, {falha.what()}));
    return SaidaFalhaCalculo;
  }
  return trabalho.Grava(destino, svg, saida);
}

// The project with the loops generated from its pipe table as the
// calculation reads it, written as a save writes it. A network the
// generation refuses writes nothing.
int GeraAneisDoProjeto(const std::string& arquivo, const std::string& destino,
                       std::string_view separador, std::ostream& saida, std::ostream& erros) {
  Trabalho trabalho(arquivo, separador, erros);
  std::optional<Rede> lida;
  if (const int lido = trabalho.AbreELe(lida); lido != SaidaSucesso)
    return lido;
  const AneisGerados gerados = GeraAneis(*lida, std::nullopt);
  if (gerados.recusa) {
    trabalho.Avisa(*gerados.recusa);
    return SaidaArquivo;
  }
  Projeto projeto = trabalho.projeto();
  Rede rede = trabalho.rede();
  PoeAneisGerados(projeto, gerados.aneis);
  const std::optional<std::string> bytes = BytesDoProjeto(projeto, rede);
  if (!bytes) {
    trabalho.Avisa(Preenche(texto::NaoGravou, {destino}));
    return SaidaArquivo;
  }
  return trabalho.Grava(destino, *bytes, saida);
}

// The project calculated, with its calculated flows as the initial ones,
// written as a save writes it. A calculation that fails writes nothing.
int AtualizaVazoes(const std::string& arquivo, const std::string& destino, Lei lei,
                   std::string_view separador, std::ostream& saida, std::ostream& erros) {
  Trabalho trabalho(arquivo, separador, erros);
  if (const int calculo = trabalho.Calcula(lei); calculo != SaidaSucesso)
    return calculo;
  Projeto projeto = trabalho.projeto();
  Rede rede = trabalho.rede();
  UsaVazoesCalculadas(projeto, rede);
  const std::optional<std::string> bytes = BytesDoProjeto(projeto, rede);
  if (!bytes) {
    trabalho.Avisa(Preenche(texto::NaoGravou, {destino}));
    return SaidaArquivo;
  }
  return trabalho.Grava(destino, *bytes, saida);
}

// The last extension of a file's name, in lower case: ".svg" for "A.SVG".
std::string ExtensaoMinuscula(const std::string& destino) {
  std::string extensao = fs::path(destino).extension().string();
  std::transform(extensao.begin(), extensao.end(), extensao.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extensao;
}

// The record as its file's extension asks: ".csv" the table, ".txt" (or "-")
// the text file in the report's style; any other name is refused before any work.
enum class FormatoMemoria { Texto, Csv };

std::optional<FormatoMemoria> FormatoDaMemoria(const std::string& destino) {
  if (destino == SaidaPadrao)
    return FormatoMemoria::Texto;
  const std::string extensao = ExtensaoMinuscula(destino);
  if (extensao == ".txt")
    return FormatoMemoria::Texto;
  if (extensao == ".csv")
    return FormatoMemoria::Csv;
  return std::nullopt;
}

// The record of the calculation, written even when the calculation fails:
// then it ends where the failure came, and the status says the failure.
int Memoriza(const std::string& arquivo, const Pedido& pedido, std::string_view separador,
             std::ostream& saida, std::ostream& erros) {
  Trabalho trabalho(arquivo, separador, erros);
  if (const int aberto = trabalho.Abre(); aberto != SaidaSucesso)
    return aberto;
  MemoriaCalculo memoria;
  try {
    memoria =
        RegistraCalculo(trabalho.projeto(), pedido.lei,
                        pedido.simultanea ? Correcao::Simultanea : Correcao::Sucessiva, Continua);
  } catch (const CalculoInterrompido&) {
    return SaidaInterrompida;
  }
  const std::string& destino = *pedido.destinoModo;
  const std::string bytes = FormatoDaMemoria(destino) == FormatoMemoria::Csv
                                ? CsvDaMemoria(memoria, separador)
                                : BytesDasLinhas(LinhasDaMemoria(memoria, separador));
  const int gravado = trabalho.Grava(destino, bytes, saida);
  if (memoria.falha) {
    trabalho.Avisa(*memoria.falha);
    return MaisGrave(gravado, SaidaFalhaCalculo);
  }
  if (!memoria.convergiu)
    erros << Preenche(texto::AvisoNaoConvergiu, {arquivo, std::to_string(std::max(memoria.IH, 0))});
  return gravado;
}

// The project with the catalogue's least-cost diameters that meet its
// criteria, written as a save writes it, and the design's cost and lowest
// pressure on `saida`. With no design within the criteria, nothing is
// written and the status is SaidaAchados.
int DimensionaProjeto(const std::string& arquivo, const std::string& destino, const Pedido& pedido,
                      std::string_view separador, std::ostream& saida, std::ostream& erros) {
  Trabalho trabalho(arquivo, separador, erros);
  const std::optional<Criterios> criterios = trabalho.CriteriosDoProjeto(pedido.criterios);
  if (!criterios)
    return SaidaArquivo;
  const ConteudoArquivo conteudo = LeBytes(fs::path(*pedido.catalogo));
  const LeituraCatalogo catalogo =
      conteudo.bytes ? LeCatalogo(*conteudo.bytes) : LeituraCatalogo{std::nullopt, conteudo.motivo};
  if (!catalogo.catalogo) {
    trabalho.Avisa(Preenche(texto::CatalogoIlegivel, {*pedido.catalogo, catalogo.erro}));
    return SaidaArquivo;
  }
  std::optional<Rede> lida;
  if (const int lido = trabalho.AbreELe(lida); lido != SaidaSucesso)
    return lido;

  PedidoDimensionamento busca;
  busca.lei = pedido.lei;
  busca.criterios = *criterios;
  busca.limitaVelocidade = pedido.criterios.contains("velocidade_maxima");
  busca.semente = pedido.semente.value_or(busca.semente);
  busca.avaliacoes = pedido.avaliacoes.value_or(busca.avaliacoes);
  busca.tempo = pedido.tempo;
  ResultadoDimensionamento resultado;
  try {
    resultado = Dimensiona(*lida, *catalogo.catalogo, busca,
                           [](const ProgressoDimensionamento&) { return !InterrupcaoPedida(); });
  } catch (const FalhaCalculo& falha) {
    trabalho.Avisa(std::string(MensagemDeFalha(falha)));
    return SaidaFalhaCalculo;
  }
  if (InterrupcaoPedida())
    return SaidaInterrompida;
  const std::string pressao = FormataPadrao(resultado.menorPressao, "0.00", separador);
  const std::string no = std::to_string(resultado.noMenorPressao);
  if (!resultado.viavel) {
    trabalho.Avisa(resultado.equilibrado
                       ? Preenche(texto::DimensionamentoInviavel, {pressao, no})
                       : std::string(resultado.interrompido ? texto::DimensionamentoSemTempo
                                                            : texto::DimensionamentoSemEquilibrio));
    return SaidaAchados;
  }
  Projeto projeto = trabalho.projeto();
  Rede rede = trabalho.rede();
  AplicaDiametros(projeto, resultado);
  const std::optional<std::string> bytes = BytesDoProjeto(projeto, rede);
  if (!bytes) {
    trabalho.Avisa(Preenche(texto::NaoGravou, {destino}));
    return SaidaArquivo;
  }
  const int gravado = trabalho.Grava(destino, *bytes, saida);
  if (gravado == SaidaSucesso)
    saida << Preenche(texto::DimensionamentoFeito,
                      {FormataPadrao(resultado.custo, "0.00", separador),
                       FormataPadrao(resultado.custoAtual, "0.00", separador), pressao, no,
                       std::to_string(resultado.avaliacoes)})
          << (resultado.toleranciaZerada ? texto::DimensionamentoToleranciaZero : "");
  return gravado;
}

// The files a mode writes beside its output, together with it.
std::vector<fs::path> Acompanhantes(Modo modo, const std::string& destino) {
  if (modo == Modo::Importacao)
    return {CaminhoIdsEpanet(fs::path(destino))};
  return {};
}

// The EPANET file as a project at `destino`, its IDs beside it; the law to
// calculate with and the IDs on `saida`.
int Importa(const std::string& arquivo, const std::string& destino, std::ostream& saida,
            std::ostream& erros) {
  if (InterrupcaoPedida())
    return SaidaInterrompida;
  const auto avisa = [&](const std::string& mensagem) {
    erros << arquivo << ": " << mensagem << '\n';
  };
  const fs::path absoluto = fs::absolute(fs::path(arquivo)).lexically_normal();
  const ConteudoArquivo conteudo = LeBytes(absoluto);
  if (!conteudo.bytes) {
    avisa(Preenche(texto::NaoAbriu, {absoluto.string(), conteudo.motivo}));
    return SaidaArquivo;
  }
  ImportacaoEpanet importada;
  try {
    importada = ImportaEpanet(*conteudo.bytes, Continua);
  } catch (const CalculoInterrompido&) {
    return SaidaInterrompida;
  }
  if (!importada.recusas.empty()) {
    std::string mensagem(texto::ImportaRecusada);
    for (const std::string& recusa : importada.recusas)
      mensagem += '\n' + recusa;
    avisa(mensagem);
    return SaidaArquivo;
  }
  for (const std::string& aviso : importada.avisos)
    avisa(aviso);
  Rede rede;
  const std::optional<std::string> projeto = BytesDoProjeto(importada.projeto, rede);
  if (!projeto) {
    avisa(Preenche(texto::NaoGravou, {destino}));
    return SaidaArquivo;
  }
  if (InterrupcaoPedida())
    return SaidaInterrompida;
  // The project and its IDs are one: a failure of either leaves both as they were.
  const std::string ids = TextoIdsEpanet(importada.ids);
  const ArquivoAGravar arquivos[] = {{fs::path(destino), *projeto},
                                     {Acompanhantes(Modo::Importacao, destino).front(), ids}};
  if (const std::optional<std::size_t> falhou = GravaJuntos(arquivos)) {
    avisa(Preenche(texto::NaoGravou, {arquivos[*falhou].caminho.string()}));
    return SaidaArquivo;
  }
  saida << MensagemDaLei(importada) << '\n' << ids;
  return SaidaSucesso;
}

int Uso(std::ostream& erros, const std::string& motivo) {
  erros << Preenche(texto::ArgumentoInvalido, {motivo}) << texto::UsoLote;
  return SaidaUso;
}

// Each project's report in the folder, named after the project. The projects
// are independent, so they are calculated side by side on the machine's
// cores; their messages still come out in the order the projects were given.
int RelataNaPasta(const Pedido& pedido, const std::vector<std::string>& destinos,
                  std::string_view separador, std::ostream& erros) {
  const std::size_t total = pedido.projetos.size();
  std::vector<int> codigos(total, SaidaSucesso);
  std::vector<std::ostringstream> mensagens(total);
  std::atomic<std::size_t> proximo = 0;
  auto trabalha = [&] {
    std::ostringstream descartada; // a report always goes to its file here
    for (std::size_t i = proximo++; i < total; i = proximo++)
      codigos[i] = InterrupcaoPedida() ? SaidaInterrompida
                                       : Relata(pedido.projetos[i], destinos[i], pedido,
                                                separador, descartada, mensagens[i]);
  };
  std::vector<std::thread> auxiliares;
  for (std::size_t t = 1; t < std::min(static_cast<std::size_t>(NucleosDisponiveis()), total); ++t)
    auxiliares.emplace_back(trabalha);
  trabalha();
  for (std::thread& auxiliar : auxiliares)
    auxiliar.join();

  int codigo = SaidaSucesso;
  for (std::size_t i = 0; i < total; ++i) {
    erros << mensagens[i].str();
    codigo = MaisGrave(codigo, codigos[i]);
  }
  return codigo;
}

// A file the run reads, or one that belongs to a project it reads, with
// what the refusal of an output over it calls it.
struct Guardado {
  std::string caminho;
  std::string descricao;
};

// The projects (or the file to import), their criteria and ID files, which
// belong to them whether this mode reads them or not, and the catalogue.
std::vector<Guardado> Guardados(const Pedido& pedido) {
  std::vector<Guardado> guardados;
  for (const std::string& projeto : pedido.projetos) {
    if (pedido.modo == Modo::Importacao) {
      guardados.push_back({projeto, Preenche(texto::EntradaImportada, {projeto})});
      continue;
    }
    guardados.push_back({projeto, Preenche(texto::EntradaProjeto, {projeto})});
    for (const std::string& companheiro :
         {CaminhoCriterios(projeto), CaminhoIdsEpanet(fs::path(projeto)).string()})
      guardados.push_back({companheiro, Preenche(texto::EntradaDoProjeto, {companheiro, projeto})});
  }
  if (pedido.catalogo)
    guardados.push_back({*pedido.catalogo, Preenche(texto::EntradaCatalogo, {*pedido.catalogo})});
  return guardados;
}

// Why the outputs cannot be written as asked, before any work: an output, or
// a file written with it, that is a file the run reads or a file of one of its
// projects would replace it, and two projects whose reports share a file
// would silently leave only one.
std::optional<std::string> DestinosRecusados(const std::vector<std::string>& destinos,
                                             const Pedido& pedido) {
  const std::vector<Guardado> guardados = Guardados(pedido);
  for (std::size_t i = 0; i < destinos.size(); ++i) {
    if (destinos[i] == SaidaPadrao)
      continue;
    std::vector<std::pair<fs::path, std::string>> gravados{{fs::path(destinos[i]), destinos[i]}};
    for (const fs::path& acompanhante : Acompanhantes(pedido.modo, destinos[i]))
      gravados.emplace_back(acompanhante,
                            Preenche(texto::SaidaAcompanhante, {acompanhante.string(), destinos[i]}));
    for (const auto& [gravado, nome] : gravados)
      for (const Guardado& guardado : guardados)
        if (MesmoArquivo(gravado, fs::path(guardado.caminho)))
          return Preenche(texto::SaidaSubstituiria, {nome, guardado.descricao});
    for (std::size_t j = 0; j < i; ++j)
      if (MesmoArquivo(fs::path(destinos[i]), fs::path(destinos[j])))
        return Preenche(texto::MesmoRelatorio, {destinos[i]});
  }
  return std::nullopt;
}

// The file each project's output goes to, "-" for standard output; in a
// folder, each report is named after its project.
std::vector<std::string> Destinos(const Pedido& pedido, bool pasta) {
  if (pedido.destinoModo)
    return {*pedido.destinoModo};
  if (pedido.modo == Modo::Aneis || pedido.modo == Modo::Vazoes ||
      pedido.modo == Modo::Dimensionamento)
    return {*pedido.saida};
  if (!pasta)
    return {pedido.saida.value_or(std::string(SaidaPadrao))};
  std::vector<std::string> destinos;
  for (const std::string& projeto : pedido.projetos)
    destinos.push_back((fs::path(*pedido.saida) / (NomeBase(projeto) + ".DAT")).string());
  return destinos;
}

// The picture is written in SVG alone: a name that promises another format
// would get SVG inside.
bool NomeDeSvg(const std::string& destino) {
  return destino == SaidaPadrao || ExtensaoMinuscula(destino) == ".svg";
}

// The command's work once the arguments are read; the caller checks what
// reached standard output.
int Executa(const Pedido& pedido, std::ostream& saida, std::ostream& erros,
            std::string_view separador) {
  if (pedido.ajuda) {
    saida << texto::UsoLote;
    return SaidaSucesso;
  }
  if (pedido.versao) {
    saida << "korva-calc " KORVA_VERSAO "\n";
    return SaidaSucesso;
  }
  if (pedido.projetos.empty())
    return Uso(erros, std::string(texto::SemProjetos));
  const std::string_view sep = pedido.ponto ? std::string_view(".") : separador;
  if (pedido.modo == Modo::Importacao) {
    if (pedido.projetos.size() > 1)
      return Uso(erros, std::string(texto::ImportarUmArquivo));
    if (!pedido.saida || *pedido.saida == SaidaPadrao)
      return Uso(erros, std::string(texto::ImportarSemSaida));
  }
  if (pedido.modo == Modo::Aneis && (pedido.projetos.size() > 1 || !pedido.saida))
    return Uso(erros, std::string(texto::AneisComUmProjeto));
  if (pedido.modo == Modo::Vazoes && (pedido.projetos.size() > 1 || !pedido.saida))
    return Uso(erros, std::string(texto::VazoesComUmProjeto));
  if (pedido.modo == Modo::Dimensionamento &&
      (pedido.projetos.size() > 1 || !pedido.saida || *pedido.saida == SaidaPadrao))
    return Uso(erros, std::string(texto::DimensionarComUmProjeto));
  if ((pedido.semente || pedido.avaliacoes || pedido.tempo) &&
      pedido.modo != Modo::Dimensionamento)
    return Uso(erros, std::string(texto::BuscaSemDimensionar));
  if (pedido.modo != Modo::Relatorio && pedido.modo != Modo::Aneis &&
      pedido.modo != Modo::Vazoes && pedido.modo != Modo::Dimensionamento &&
      pedido.modo != Modo::Importacao &&
      (pedido.projetos.size() > 1 || pedido.saida))
    return Uso(erros, std::string(texto::ModoComUmProjeto));
  if (pedido.modo == Modo::Esquema && !NomeDeSvg(*pedido.destinoModo))
    return Uso(erros, Preenche(texto::EsquemaSoSvg, {*pedido.destinoModo}));
  if (pedido.simultanea && pedido.modo != Modo::Memoria)
    return Uso(erros, std::string(texto::SimultaneaSemMemoria));
  if (!pedido.criterios.empty() && !UsaCriterios(pedido.modo))
    return Uso(erros, std::string(texto::CriteriosSemUso));
  if (pedido.modo == Modo::Memoria && !FormatoDaMemoria(*pedido.destinoModo))
    return Uso(erros, Preenche(texto::MemoriaSoTxtOuCsv, {*pedido.destinoModo}));
  std::error_code erro;
  const bool pasta = pedido.saida && *pedido.saida != SaidaPadrao &&
                     fs::is_directory(fs::path(*pedido.saida), erro);
  if (pedido.projetos.size() > 1 && !pasta)
    return Uso(erros, std::string(texto::VariosSemPasta));
  const std::vector<std::string> destinos = Destinos(pedido, pasta);
  if (const std::optional<std::string> recusa = DestinosRecusados(destinos, pedido))
    return Uso(erros, *recusa);

  const std::string& projeto = pedido.projetos.front();
  switch (pedido.modo) {
  case Modo::Verificacao: return Verifica(projeto, pedido.lei, sep, saida, erros);
  case Modo::Criterios: return ConfereCriterios(projeto, pedido, sep, saida, erros);
  case Modo::Epanet:
  case Modo::Esquema: return Entrega(projeto, pedido, sep, saida, erros);
  case Modo::Memoria: return Memoriza(projeto, pedido, sep, saida, erros);
  case Modo::Aneis: return GeraAneisDoProjeto(projeto, destinos.front(), sep, saida, erros);
  case Modo::Vazoes:
    return AtualizaVazoes(projeto, destinos.front(), pedido.lei, sep, saida, erros);
  case Modo::Dimensionamento:
    return DimensionaProjeto(projeto, destinos.front(), pedido, sep, saida, erros);
  case Modo::Importacao: return Importa(projeto, *pedido.saida, saida, erros);
  case Modo::Relatorio: break;
  }
  if (!pasta)
    return Relata(projeto, destinos.front(), pedido, sep, saida, erros);
  return RelataNaPasta(pedido, destinos, sep, erros);
}

} // namespace

void PedeInterrupcao() { Interrompido.store(true, std::memory_order_relaxed); }

bool InterrupcaoPedida() { return Interrompido.load(std::memory_order_relaxed); }

int MaisGrave(int a, int b) {
  auto gravidade = [](int codigo) {
    switch (codigo) {
    case SaidaUso: return 5;
    case SaidaInterrompida: return 4;
    case SaidaArquivo: return 3;
    case SaidaFalhaCalculo: return 2;
    case SaidaAchados: return 1;
    default: return 0;
    }
  };
  return gravidade(b) > gravidade(a) ? b : a;
}

int ExecutaLote(const std::vector<std::string>& argumentos, std::ostream& saida,
                std::ostream& erros, std::string_view separador) {
  const std::variant<Pedido, std::string> interpretado = Interpreta(argumentos);
  if (const std::string* erro = std::get_if<std::string>(&interpretado))
    return Uso(erros, *erro);
  int codigo = Executa(std::get<Pedido>(interpretado), saida, erros, separador);
  // Every write to `saida` went through its buffer: a failed one, or a final
  // flush that fails (a full disk, a closed pipe), leaves the stream bad.
  if (!saida.flush()) {
    erros << texto::SaidaPadraoFalhou;
    codigo = MaisGrave(codigo, SaidaArquivo);
  }
  return codigo;
}

} // namespace korva
