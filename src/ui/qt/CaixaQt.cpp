// A line edit pastes the clipboard whole, line ends and tabs included, which
// it then shows as blanks: a field would hold "1\n4\n" and show "1 4".
#include "ui/qt/CaixaQt.h"

#include "controles/TextoColado.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include <memory>

namespace korva {

CaixaQt::CaixaQt(const QString& texto, QWidget* pai) : QLineEdit(texto, pai) {}

void CaixaQt::Cola(const QString& area) {
  if (!isReadOnly())
    insert(LinhaColada(area)); // raises textEdited, as typing does
}

void CaixaQt::keyPressEvent(QKeyEvent* evento) {
  if (evento->matches(QKeySequence::Paste)) {
    Cola(QGuiApplication::clipboard()->text());
    evento->accept();
    return;
  }
  QLineEdit::keyPressEvent(evento);
}

void CaixaQt::contextMenuEvent(QContextMenuEvent* evento) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  // The item that pastes is the one tied to paste(), by name or by pointer
  // as the Qt version made the tie.
  for (QAction* acao : menu->actions())
    if (disconnect(acao, nullptr, this, SLOT(paste())) ||
        disconnect(acao, &QAction::triggered, this, &QLineEdit::paste))
      connect(acao, &QAction::triggered, this,
              [this] { Cola(QGuiApplication::clipboard()->text()); });
  menu->exec(evento->globalPos());
}

// The X11 selection, pasted where the middle button was released.
void CaixaQt::mouseReleaseEvent(QMouseEvent* evento) {
  const QClipboard* area = QGuiApplication::clipboard();
  if (evento->button() != Qt::MiddleButton || !area->supportsSelection()) {
    QLineEdit::mouseReleaseEvent(evento);
    return;
  }
  deselect();
  setCursorPosition(cursorPositionAt(evento->position().toPoint()));
  Cola(area->text(QClipboard::Selection));
  evento->accept();
}

// The line edit's own drop, of the text a paste would take.
void CaixaQt::dropEvent(QDropEvent* evento) {
  const QMimeData* dados = evento->mimeData();
  if (dados == nullptr || !dados->hasText()) {
    QLineEdit::dropEvent(evento);
    return;
  }
  QMimeData linha;
  linha.setText(LinhaColada(dados->text()));
  QDropEvent copia(evento->position(), evento->possibleActions(), &linha, evento->buttons(),
                   evento->modifiers(), evento->type());
  copia.setDropAction(evento->proposedAction());
  QLineEdit::dropEvent(&copia);
  evento->setDropAction(copia.dropAction());
  evento->setAccepted(copia.isAccepted());
}

} // namespace korva
