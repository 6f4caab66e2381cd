// A real window for a fresh set of controls, taken down the way the program
// does it: the controls go, the window deletes itself at the next deferred delete.
#pragma once

#include "controles/Controle.h"
#include "controles/Janela.h"
#include "ui/qt/JanelaQt.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <memory>

namespace korva::teste {

template <class Conjunto>
class JanelaDeTeste {
public:
  JanelaDeTeste() : controles(std::make_unique<Conjunto>()), janela(new JanelaQt(*controles)) {}
  ~JanelaDeTeste() { Destroi(); }
  JanelaDeTeste(const JanelaDeTeste&) = delete;
  JanelaDeTeste& operator=(const JanelaDeTeste&) = delete;

  void Destroi() {
    controles.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Shown as the program shows it, and active so that it holds the focus.
  bool Mostra() {
    controles->janela().mostra();
    return QTest::qWaitForWindowExposed(janela) && QTest::qWaitForWindowActive(janela);
  }

  template <class W = QWidget>
  W* widget(const Controle& controle) const {
    return qobject_cast<W*>(janela->widgetDe(controle));
  }

  std::unique_ptr<Conjunto> controles;
  QPointer<JanelaQt> janela;
};

} // namespace korva::teste
