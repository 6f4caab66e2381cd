// Reading the command line, then each project through the same reader,
// calculation and report as the window, so that the bytes cannot drift apart.
#include "app/Lote.h"

#include "analise/Epanet.h"
#include "analise/Verificacao.h"
#include "calc/Calculo.h"
#include "esquema/DesenhoSvg.h"
#include "esquema/MontaEsquema.h"
#include "files/ArquivoProjeto.h"
#include "files/ArquivoTexto.h"
#include "model/Numeros.h"
#include "report/ArquivoResultados.h"
#include "textos/Textos.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <variant>

#ifndef KORVA_VERSAO
#error "KORVA_VERSAO must name the program's version"
#endif

namespace korva {
namespace {

namespace fs = std::filesystem;

// Set by PedeInterrupcao, from a signal handler, and read by every worker.
std::atomic<bool> Interrompido = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets it");

bool Continua(int, int) { return !Interrompido.load(std::memory_order_relaxed); }

// What to do with each project: its report (the default), its check, or the
// network for another program after calculating it.
enum class Modo { Relatorio, Verificacao, Epanet, Esquema };

const std::map<std::string, Modo, std::less<>> Modos{{"--verificar", Modo::Verificacao},
                                                     {"--epanet", Modo::Epanet},
                                                     {"--esquema", Modo::Esquema}};

struct Pedido {
  Modo modo = Modo::Relatorio;
  std::optional<std::string> destinoModo; // the file --epanet or --esquema writes
  Lei lei = Lei::HazenWilliams;
  bool leiEscolhida = false;
  bool ponto = false;
  bool ajuda = false;
  bool versao = false;
  std::optional<std::string> saida;
  std::vector<std::string> projetos;
};

std::string Preenche(std::string_view modelo, std::initializer_list<std::string_view> valores) {
  return texto::Preenche(modelo, valores);
}

// The request, or what is wrong with the arguments.
std::variant<Pedido, std::string> Interpreta(const std::vector<std::string>& argumentos) {
  Pedido pedido;
  bool soProjetos = false;
  // --verificar, --epanet FILE, --esquema FILE: one of them at the most.
  auto escolheModo = [&](Modo modo, std::size_t& i) -> std::optional<std::string> {
    if (pedido.modo != Modo::Relatorio)
      return std::string(texto::ModoDuplo);
    pedido.modo = modo;
    if (modo == Modo::Verificacao)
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
    } else if (argumento == "-o") {
      if (++i == argumentos.size())
        return Preenche(texto::FaltaValor, {argumento});
      pedido.saida = argumentos[i];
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

  // Opens the project as "Abrir..." opens it. SaidaSucesso or SaidaArquivo.
  int Abre() {
    const fs::path absoluto = fs::absolute(fs::path(arquivo_)).lexically_normal();
    if (const std::optional<std::string> motivo = LeArquivoProjeto(absoluto, projeto_, rede_)) {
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

  int Grava(const std::string& destino, std::string_view bytes) {
    if (InterrupcaoPedida())
      return SaidaInterrompida;
    if (GravaBytes(fs::path(destino), bytes))
      return SaidaSucesso;
    Avisa(Preenche(texto::NaoGravou, {destino}));
    return SaidaArquivo;
  }

  void Avisa(const std::string& mensagem) { erros_ << arquivo_ << ": " << mensagem << '\n'; }

  std::string Relatorio() { return BytesDoRelatorio(rede_, projeto_, separador_); }
  const Rede& rede() const { return rede_; }
  std::string_view separador() const { return separador_; }

private:
  const std::string& arquivo_;
  std::string_view separador_;
  std::ostream& erros_;
  Projeto projeto_;
  Rede rede_;
};

// The report, to `destino`, or else to `saida`.
int Relata(const std::string& arquivo, const std::optional<std::string>& destino,
           const Pedido& pedido, std::string_view separador, std::ostream& saida,
           std::ostream& erros) {
  Trabalho trabalho(arquivo, separador, erros);
  if (const int calculo = trabalho.Calcula(pedido.lei); calculo != SaidaSucesso)
    return calculo;
  if (!destino) {
    if (InterrupcaoPedida())
      return SaidaInterrompida;
    saida << trabalho.Relatorio();
    return SaidaSucesso;
  }
  return trabalho.Grava(*destino, trabalho.Relatorio());
}

// The network check's lines on `saida`, as the window lists them.
int Verifica(const std::string& arquivo, std::string_view separador, std::ostream& saida,
             std::ostream& erros) {
  Trabalho trabalho(arquivo, separador, erros);
  if (const int aberto = trabalho.Abre(); aberto != SaidaSucesso)
    return aberto;
  const std::optional<Rede> lida = trabalho.LeSemAlterar();
  if (!lida)
    return SaidaFalhaCalculo;
  const std::vector<std::string> linhas = LinhasVerificacao(VerificaRede(*lida, separador));
  for (const std::string& linha : linhas)
    saida << linha << '\n';
  return !linhas.empty() && linhas.front() == texto::NenhumProblema ? SaidaSucesso : SaidaAchados;
}

// The network for EPANET under the law just calculated, as the menu writes
// it, or the picture of its results, as the menu draws it, in SVG.
int Entrega(const std::string& arquivo, const Pedido& pedido, std::string_view separador,
            std::ostream& erros) {
  Trabalho trabalho(arquivo, separador, erros);
  if (const int calculo = trabalho.Calcula(pedido.lei); calculo != SaidaSucesso)
    return calculo;
  const std::string& destino = *pedido.destinoModo;
  if (pedido.modo == Modo::Epanet) {
    const std::optional<Rede> lida = trabalho.LeSemAlterar();
    if (!lida)
      return SaidaFalhaCalculo;
    const ArquivoEpanet epanet =
        ExportaEpanet(*lida, trabalho.rede().resultados.Formulacao, NomeBase(arquivo));
    if (!epanet.impedimentos.empty()) {
      std::string mensagem(texto::EpanetImpedido);
      for (const std::string& impedimento : epanet.impedimentos)
        mensagem += '\n' + impedimento;
      trabalho.Avisa(mensagem);
      return SaidaArquivo;
    }
    return trabalho.Grava(destino, BytesDasLinhas(epanet.linhas));
  }
  std::string svg;
  try {
    svg = EsquemaSvg(MontaEsquema(trabalho.rede(), true, trabalho.separador()));
  } catch (const std::runtime_error& falha) {
    trabalho.Avisa(Preenche(texto::EsquemaFalhou, {falha.what()}));
    return SaidaFalhaCalculo;
  }
  return trabalho.Grava(destino, svg);
}

int Uso(std::ostream& erros, const std::string& motivo) {
  erros << Preenche(texto::ArgumentoInvalido, {motivo}) << texto::UsoLote;
  return SaidaUso;
}

// The cores this process may run on (its affinity), not all the machine has.
std::size_t Nucleos() {
  cpu_set_t conjunto;
  if (sched_getaffinity(0, sizeof conjunto, &conjunto) == 0)
    return static_cast<std::size_t>(std::max(1, CPU_COUNT(&conjunto)));
  return std::max(1U, std::thread::hardware_concurrency());
}

// Each project's report in the folder, named after the project. The projects
// are independent, so they are calculated side by side on the machine's
// cores; their messages still come out in the order the projects were given.
int RelataNaPasta(const Pedido& pedido, std::string_view separador, std::ostream& erros) {
  const std::size_t total = pedido.projetos.size();
  std::vector<std::string> destinos;
  for (const std::string& projeto : pedido.projetos) {
    const std::string destino = (fs::path(*pedido.saida) / (NomeBase(projeto) + ".DAT")).string();
    // Two projects of one name would silently leave only one report.
    if (std::find(destinos.begin(), destinos.end(), destino) != destinos.end())
      return Uso(erros, Preenche(texto::MesmoRelatorio, {destino}));
    destinos.push_back(destino);
  }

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
  for (std::size_t t = 1; t < std::min(Nucleos(), total); ++t)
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
  const Pedido& pedido = std::get<Pedido>(interpretado);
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
  if (pedido.modo != Modo::Relatorio) {
    if (pedido.projetos.size() > 1 || pedido.saida)
      return Uso(erros, std::string(texto::ModoComUmProjeto));
    const std::string& projeto = pedido.projetos.front();
    return pedido.modo == Modo::Verificacao ? Verifica(projeto, sep, saida, erros)
                                            : Entrega(projeto, pedido, sep, erros);
  }
  std::error_code erro;
  const bool pasta = pedido.saida && fs::is_directory(fs::path(*pedido.saida), erro);
  if (pedido.projetos.size() > 1 && !pasta)
    return Uso(erros, std::string(texto::VariosSemPasta));

  if (!pasta)
    return Relata(pedido.projetos.front(), pedido.saida, pedido, sep, saida, erros);
  return RelataNaPasta(pedido, sep, erros);
}

} // namespace korva
