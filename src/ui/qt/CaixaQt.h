// The widget of a text box: a line edit whose every paste (its keys, its own
// context menu, the middle button, a drop) takes what Editar > Colar takes.
#pragma once

#include <QLineEdit>

namespace korva {

class CaixaQt : public QLineEdit {
public:
  CaixaQt(const QString& texto, QWidget* pai);

  // The clipboard's text as a paste puts it in: at the cursor, over the
  // selection, as an edit of the user's.
  void Cola(const QString& area);

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void contextMenuEvent(QContextMenuEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void dropEvent(QDropEvent* evento) override;
};

} // namespace korva
