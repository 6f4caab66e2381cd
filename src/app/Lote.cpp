// Reading the command line, then each project through the same form, reader,
// driver and report as the window, so that the bytes cannot drift apart.
#include "app/Lote.h"

#include "analise/Verificacao.h"
#include "app/ServicosLote.h"
#include "calc/Calculo.h"
#include "calc/Lei.h"
#include "controles/Textos.h"
#include "esquema/DesenhoSvg.h"
#include "esquema/ImagemEsquema.h"
#include "esquema/MontaEsquema.h"
#include "model/EstadoPrograma.h"
#include "report/ArquivoResultados.h"
#include "ui/KORVAForm.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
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
    } else if (argumento == QStringLiteral("--verificar")) {
      if (pedido.modo != Modo::Relatorio)
        return texto::ModoDuplo;
      pedido.modo = Modo::Verificacao;
    } else if (argumento == QStringLiteral("--epanet")) {
      if (pedido.modo != Modo::Relatorio)
        return texto::ModoDuplo;
      if (++i == argumentos.size())
        return texto::FaltaValor.arg(argumento);
      pedido.modo = Modo::Epanet;
      pedido.destinoModo = argumentos[i];
    } else if (argumento == QStringLiteral("--esquema")) {
      if (pedido.modo != Modo::Relatorio)
        return texto::ModoDuplo;
      if (++i == argumentos.size())
        return texto::FaltaValor.arg(argumento);
      pedido.modo = Modo::Esquema;
      pedido.destinoModo = argumentos[i];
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
      : servicos(erros, arquivo, separador), form(estado, servicos),
        aberto(form.Abre(QFileInfo(arquivo).absoluteFilePath())) {}

  // Calculates as the menu does; the results window, or null after a
  // failure the user has been told of.
  RESULTForm* Calcula(Lei lei) {
    form.FORMULACAO_Click(static_cast<int>(lei));
    return form.resultados();
  }
  // Runs a command; false when it showed a message, which is its failure.
  template <class Comando>
  bool SemAvisos(Comando comando) {
    const int antes = servicos.avisos();
    comando();
    return servicos.avisos() == antes;
  }

  EstadoPrograma estado;
  ServicosLote servicos;
  KORVAForm form;
  const bool aberto;
};

void AvisaSeNaoConvergiu(const QString& arquivo, const Resultados& r, QIODevice& erros) {
  if (!r.Convergiu)
    erros.write(texto::AvisoNaoConvergiu.arg(arquivo).arg(r.IT).toUtf8());
}

// The report, to `destino` through "Salvar resp.", or else to `saida`.
int Relata(const QString& arquivo, const std::optional<QString>& destino, const Pedido& pedido,
           QChar separador, QIODevice& saida, QIODevice& erros) {
  Projeto projeto(arquivo, separador, erros);
  if (!projeto.aberto)
    return SaidaArquivo;
  RESULTForm* resultados = projeto.Calcula(pedido.lei);
  if (resultados == nullptr)
    return SaidaFalhaCalculo;
  AvisaSeNaoConvergiu(arquivo, projeto.estado.rede.resultados, erros);
  if (!destino) {
    const ControlesKORVA& c = projeto.form.controles;
    saida.write(BytesDoRelatorio(projeto.estado.rede, c.trechoplan, c.cotaplan, separador));
    return SaidaSucesso;
  }
  projeto.servicos.DefineDestino(*destino);
  return projeto.SemAvisos([&] { resultados->salvresp_Click(); }) ? SaidaSucesso : SaidaArquivo;
}

// The network check's lines on `saida`, as the window lists them.
int Verifica(const QString& arquivo, QChar separador, QIODevice& saida, QIODevice& erros) {
  Projeto projeto(arquivo, separador, erros);
  if (!projeto.aberto)
    return SaidaArquivo;
  Rede lida;
  try {
    lida = LeJanelaSemAlterar(projeto.form.controles);
  } catch (const FalhaCalculo& falha) {
    projeto.servicos.Avisa(texto::EntradaDados, MensagemDeFalha(falha));
    return SaidaFalhaCalculo;
  }
  const Verificacao verificacao = VerificaRede(lida, separador);
  for (const QString& linha : LinhasVerificacao(verificacao))
    saida.write((linha + u'\n').toUtf8());
  return verificacao.achados.isEmpty() ? SaidaSucesso : SaidaAchados;
}

// The network for EPANET under the law just calculated, as the menu writes it.
int Exporta(const QString& arquivo, const Pedido& pedido, QChar separador, QIODevice& erros) {
  Projeto projeto(arquivo, separador, erros);
  if (!projeto.aberto)
    return SaidaArquivo;
  if (projeto.Calcula(pedido.lei) == nullptr)
    return SaidaFalhaCalculo;
  AvisaSeNaoConvergiu(arquivo, projeto.estado.rede.resultados, erros);
  projeto.servicos.DefineDestino(*pedido.destinoModo);
  return projeto.SemAvisos([&] { projeto.form.EXPORTAR_Click(); }) ? SaidaSucesso : SaidaArquivo;
}

// The picture of the network just calculated, as the window draws it, in SVG.
int Desenha(const QString& arquivo, const Pedido& pedido, QChar separador, QIODevice& erros) {
  Projeto projeto(arquivo, separador, erros);
  if (!projeto.aberto)
    return SaidaArquivo;
  if (projeto.Calcula(pedido.lei) == nullptr)
    return SaidaFalhaCalculo;
  AvisaSeNaoConvergiu(arquivo, projeto.estado.rede.resultados, erros);
  QString svg;
  try {
    svg = EsquemaSvg(MontaEsquema(projeto.estado.rede, true, separador));
  } catch (const std::runtime_error& falha) {
    projeto.servicos.Avisa(texto::Programa, texto::EsquemaFalhou.arg(QString::fromUtf8(falha.what())));
    return SaidaFalhaCalculo;
  }
  if (GravaImagem(svg, *pedido.destinoModo, FormatoImagem::Svg))
    return SaidaSucesso;
  projeto.servicos.Avisa(texto::Programa, texto::NaoGravou + *pedido.destinoModo + u'.');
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
  const auto nucleos = static_cast<qsizetype>(std::max(1U, std::thread::hardware_concurrency()));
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
    switch (pedido.modo) {
    case Modo::Verificacao:
      return Verifica(projeto, sep, saida, erros);
    case Modo::Epanet:
      return Exporta(projeto, pedido, sep, erros);
    case Modo::Esquema:
    case Modo::Relatorio:
      break;
    }
    return Desenha(projeto, pedido, sep, erros);
  }
  const bool pasta = pedido.saida && QFileInfo(*pedido.saida).isDir();
  if (pedido.projetos.size() > 1 && !pasta)
    return Uso(erros, texto::VariosSemPasta);

  if (!pasta)
    return Relata(pedido.projetos.front(), pedido.saida, pedido, sep, saida, erros);
  return RelataNaPasta(pedido, sep, erros);
}

} // namespace korva
