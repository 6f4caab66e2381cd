// Program start: the shared program state, the main window loaded and shown
// by its owner, the event loop.
#include "controles/TextoQt.h"
#include "ui/EstadoPrograma.h"
#include "ui/Programa.h"
#include "ui/qt/ServicosQt.h"
#include "ui/qt/Traducoes.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// While the platform starts, its messages are held back: if it cannot reach
// a display, one plain line says so instead of Qt's abort.
QtMessageHandler manipuladorPadrao = nullptr;
bool iniciando = true;
QStringList retidas;

void Mensagem(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
  if (!iniciando) {
    manipuladorPadrao(tipo, contexto, texto);
  } else if (tipo == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", std::string(korva::texto::SemTela).c_str());
    std::_Exit(EXIT_FAILURE);
  } else {
    retidas.append(texto);
  }
}

bool HaTela() {
  return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
         qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[]) {
  if (!HaTela()) {
    std::fprintf(stderr, "%s\n", std::string(korva::texto::SemTela).c_str());
    return EXIT_FAILURE;
  }
  manipuladorPadrao = qInstallMessageHandler(Mensagem);
  QApplication app(argc, argv);
  iniciando = false;
  for (const QString& texto : std::as_const(retidas))
    qWarning("%s", qUtf8Printable(texto));
  QApplication::setApplicationName(korva::QTexto(korva::texto::Programa));
  korva::CarregaTraducoesDoQt(app);
  // The layout's captions fit its twips at this size; desktop themes with
  // larger fonts would clip them.
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));

  int codigo = EXIT_SUCCESS;
  {
    korva::EstadoPrograma estado;
    korva::ServicosQt servicos([&estado] { return estado.ArquivoAberto(); });
    // exit(), not quit(): quit() would ask the windows to close again.
    korva::Programa programa(estado, servicos, [] { QCoreApplication::exit(EXIT_SUCCESS); });
    // A project named on the command line (the file manager's "open with")
    // opens as "Abrir..." would open it.
    const QStringList argumentos = QCoreApplication::arguments();
    programa.Inicia(argumentos.size() > 1 ? QFileInfo(argumentos[1]).absoluteFilePath() : QString());
    codigo = QApplication::exec();
  }
  // The windows of the forms just destroyed delete themselves later: now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return codigo;
}
