// Reading the command line, then each project through the same form, reader,
// driver and report as the window, so that the bytes cannot drift apart.
#include "app/Lote.h"

#include "app/ServicosLote.h"
#include "calc/Lei.h"
#include "controles/Textos.h"
#include "esquema/DesenhoSvg.h"
#include "model/EstadoPrograma.h"
#include "report/ArquivoResultados.h"
#include "ui/KORVAForm.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

#ifndef KORVA_VERSAO
#error "KORVA_VERSAO must name the program's version"
#endif

namespace korva {
namespace {

// What to do with each project: its report (the default), its check, or the
// network for another program after calculating it.
enum class Modo { Relatorio, Verificacao, Epanet, Esquema };

const std::map<QString, Modo> Modos{{QStringLiteral("--verificar"), Modo::Verificacao},
                                    {QStringLiteral("--epanet"), Modo::Epanet},
                                    {QStringLiteral("--esquema"), Modo::Esquema}};

struct Pedido {
  Modo modo = Modo::Relatorio;
  std::optional<QString> destinoModo; // the file --epanet or --esquema writes
  Lei lei = Lei::HazenWilliams;
  bool leiEscolhida = false;
  bool ponto = false;
  bool ajuda = false;
  bool versao = false;
  std::optional<QString> saida;
  QStringList projetos;
};

// The request, or what is wrong with the arguments.
std::variant<Pedido, QString> Interpreta(const QStringList& argumentos) {
  Pedido pedido;
  bool soProjetos = false;
  // --verificar, --epanet FILE, --esquema FILE: one of them at the most.
  auto escolheModo = [&](Modo modo, qsizetype& i) -> std::optional<QString> {
    if (pedido.modo != Modo::Relatorio)
      return texto::ModoDuplo;
    pedido.modo = modo;
    if (modo == Modo::Verificacao)
      return std::nullopt;
    if (i + 1 == argumentos.size())
      return texto::FaltaValor.arg(argumentos[i]);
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
  for (qsizetype i = 0; i < argumentos.size(); ++i) {
    const QString& argumento = argumentos[i];
    if (soProjetos || !argumento.startsWith(u'-') || argumento == QStringLiteral("-")) {
      pedido.projetos.append(argumento);
    } else if (argumento == QStringLiteral("--")) {
      soProjetos = true;
    } else if (argumento == QStringLiteral("--hazen-williams")) {
      if (!escolheLei(Lei::HazenWilliams))
        return texto::LeiDupla;
    } else if (argumento == QStringLiteral("--universal")) {
      if (!escolheLei(Lei::Universal))
        return texto::LeiDupla;
    } else if (argumento == QStringLiteral("--ponto")) {
      pedido.ponto = true;
    } else if (argumento == QStringLiteral("-o")) {
      if (++i == argumentos.size())
        return texto::FaltaValor.arg(argumento);
      pedido.saida = argumentos[i];
    } else if (const auto modo = Modos.find(argumento); modo != Modos.end()) {
      if (const std::optional<QString> erro = escolheModo(modo->second, i))
        return *erro;
    } else if (argumento == QStringLiteral("--help") || argumento == QStringLiteral("-h")) {
      pedido.ajuda = true;
    } else if (argumento == QStringLiteral("--version")) {
      pedido.versao = true;
    } else {
      return texto::OpcaoDesconhecida.arg(argumento);
    }
  }
  return pedido;
}

// A project opened into a form of its own, as "Abrir..." opens it.
struct Projeto {
  Projeto(const QString& arquivo, QChar separador, QIODevice& erros)
      : arquivo(arquivo), erros(erros), servicos(erros, arquivo, separador),
        form(estado, servicos), aberto(form.Abre(QFileInfo(arquivo).absoluteFilePath())) {}

  // Calculates as the menu does and tells of a balance that stopped at IH
  // without meeting a tolerance. SaidaSucesso, or the status of a failure
  // the user has been told of.
  int Calcula(Lei lei) {
    if (!aberto)
      return SaidaArquivo;
    form.FORMULACAO_Click(static_cast<int>(lei));
    if (form.resultados() == nullptr)
      return SaidaFalhaCalculo;
    const Resultados& r = estado.rede.resultados;
    if (!r.Convergiu)
      erros.write(texto::AvisoNaoConvergiu.arg(arquivo).arg(r.IT).toUtf8());
    return SaidaSucesso;
  }
  // Runs a command; false when it showed a message, which is its failure.
  template <class Comando>
  bool SemAvisos(Comando comando) {
    const int antes = servicos.avisos();
    comando();
    return servicos.avisos() == antes;
  }

  const QString& arquivo;
  QIODevice& erros;
  EstadoPrograma estado;
  ServicosLote servicos;
  KORVAForm form;
  const bool aberto;
};

// The report, to `destino` through "Salvar resp.", or else to `saida`.
int Relata(const QString& arquivo, const std::optional<QString>& destino, const Pedido& pedido,
           QChar separador, QIODevice& saida, QIODevice& erros) {
  Projeto projeto(arquivo, separador, erros);
  if (const int calculo = projeto.Calcula(pedido.lei); calculo != SaidaSucesso)
    return calculo;
  if (!destino) {
    const ControlesKORVA& c = projeto.form.controles;
    saida.write(BytesDoRelatorio(projeto.estado.rede, c.trechoplan, c.cotaplan, separador));
    return SaidaSucesso;
  }
  projeto.servicos.DefineDestino(*destino);
  return projeto.SemAvisos([&] { projeto.form.resultados()->salvresp_Click(); }) ? SaidaSucesso
                                                                                 : SaidaArquivo;
}

// The network check's lines on `saida`, as the window lists them.
int Verifica(const QString& arquivo, QChar separador, QIODevice& saida, QIODevice& erros) {
  Projeto projeto(arquivo, separador, erros);
  if (!projeto.aberto)
    return SaidaArquivo;
  if (!projeto.SemAvisos([&] { projeto.form.VERIFICAR_Click(); }))
    return SaidaFalhaCalculo;
  const QStringList& linhas = projeto.servicos.lista();
  for (const QString& linha : linhas)
    saida.write((linha + u'\n').toUtf8());
  return linhas.value(0) == texto::NenhumProblema ? SaidaSucesso : SaidaAchados;
}

// The network for EPANET under the law just calculated, as the menu writes
// it, or the picture of its results, as the menu draws it, in SVG.
int Entrega(const QString& arquivo, const Pedido& pedido, QChar separador, QIODevice& erros) {
  Projeto projeto(arquivo, separador, erros);
  if (const int calculo = projeto.Calcula(pedido.lei); calculo != SaidaSucesso)
    return calculo;
  const QString& destino = *pedido.destinoModo;
  if (pedido.modo == Modo::Epanet) {
    projeto.servicos.DefineDestino(destino);
    return projeto.SemAvisos([&] { projeto.form.EXPORTAR_Click(); }) ? SaidaSucesso : SaidaArquivo;
  }
  if (!projeto.SemAvisos([&] { projeto.form.ESQUEMA_Click(); }))
    return SaidaFalhaCalculo;
  if (GravaSvg(projeto.servicos.esquema(), destino))
    return SaidaSucesso;
  projeto.servicos.Avisa(texto::Programa, texto::NaoGravou.arg(destino));
  return SaidaArquivo;
}

int Uso(QIODevice& erros, const QString& motivo) {
  erros.write(texto::ArgumentoInvalido.arg(motivo).toUtf8());
  erros.write(texto::UsoLote.toUtf8());
  return SaidaUso;
}

// Each project's report in the folder, named after the project. The projects
// are independent, so they are calculated side by side on the machine's
// cores; their messages still come out in the order the projects were given.
int RelataNaPasta(const Pedido& pedido, QChar separador, QIODevice& erros) {
  const qsizetype total = pedido.projetos.size();
  QStringList destinos;
  for (const QString& projeto : pedido.projetos) {
    const QString destino =
        QDir(*pedido.saida).filePath(QFileInfo(projeto).completeBaseName() + QStringLiteral(".DAT"));
    // Two projects of one name would silently leave only one report.
    if (destinos.contains(destino))
      return Uso(erros, texto::MesmoRelatorio.arg(destino));
    destinos.append(destino);
  }

  std::vector<int> codigos(static_cast<std::size_t>(total), SaidaSucesso);
  std::vector<QByteArray> mensagens(static_cast<std::size_t>(total));
  std::atomic<qsizetype> proximo = 0;
  auto trabalha = [&] {
    QBuffer descartada; // a report always goes to its file here
    descartada.open(QIODevice::WriteOnly);
    for (qsizetype i = proximo++; i < total; i = proximo++) {
      QBuffer suas(&mensagens[static_cast<std::size_t>(i)]);
      suas.open(QIODevice::WriteOnly);
      codigos[static_cast<std::size_t>(i)] =
          Relata(pedido.projetos[i], destinos[i], pedido, separador, descartada, suas);
    }
  };
  // The cores this process may run on (its affinity), not all the machine has.
  const auto nucleos = static_cast<qsizetype>(std::max(1, QThread::idealThreadCount()));
  std::vector<std::thread> auxiliares;
  for (qsizetype t = 1; t < std::min(nucleos, total); ++t)
    auxiliares.emplace_back(trabalha);
  trabalha();
  for (std::thread& auxiliar : auxiliares)
    auxiliar.join();

  for (const QByteArray& texto : mensagens)
    erros.write(texto);
  return *std::max_element(codigos.begin(), codigos.end());
}


} // namespace

int ExecutaLote(const QStringList& argumentos, QIODevice& saida, QIODevice& erros,
                QChar separador) {
  const std::variant<Pedido, QString> interpretado = Interpreta(argumentos);
  if (const QString* erro = std::get_if<QString>(&interpretado))
    return Uso(erros, *erro);
  const Pedido& pedido = std::get<Pedido>(interpretado);
  if (pedido.ajuda) {
    saida.write(texto::UsoLote.toUtf8());
    return SaidaSucesso;
  }
  if (pedido.versao) {
    saida.write(QByteArrayLiteral("korva-calc " KORVA_VERSAO "\n"));
    return SaidaSucesso;
  }
  if (pedido.projetos.isEmpty())
    return Uso(erros, texto::SemProjetos);
  const QChar sep = pedido.ponto ? QChar(u'.') : separador;
  if (pedido.modo != Modo::Relatorio) {
    if (pedido.projetos.size() > 1 || pedido.saida)
      return Uso(erros, texto::ModoComUmProjeto);
    const QString& projeto = pedido.projetos.front();
    return pedido.modo == Modo::Verificacao ? Verifica(projeto, sep, saida, erros)
                                            : Entrega(projeto, pedido, sep, erros);
  }
  const bool pasta = pedido.saida && QFileInfo(*pedido.saida).isDir();
  if (pedido.projetos.size() > 1 && !pasta)
    return Uso(erros, texto::VariosSemPasta);

  if (!pasta)
    return Relata(pedido.projetos.front(), pedido.saida, pedido, sep, saida, erros);
  return RelataNaPasta(pedido, sep, erros);
}

} // namespace korva
