// The main form with its real window, driven as a user drives it: keys into
// the line edits, clicks and keys into the grids, items from the real menus.
#pragma once

#include "ui/KORVAForm.h"
#include "ui/qt/JanelaQt.h"
#include "ui/qt/ServicosQt.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace korva::teste {

// A menu caption as the user reads it, without the access key's marker.
inline QString SemAcesso(QString legenda) {
  legenda.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  legenda.remove(u'&');
  return legenda.replace(u'\x01', u'&');
}

inline JanelaQt* JanelaIntitulada(const QString& titulo) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* janela = qobject_cast<JanelaQt*>(widget); janela && janela->windowTitle() == titulo)
      return janela;
  return nullptr;
}

class FormNaTela : public ::testing::Test {
protected:
  FormNaTela() {
    // The previous test's window goes once its controls have gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form.Mostra();
    principal = JanelaIntitulada(QStringLiteral("KORVA (ARQUIVO1)"));
  }
  ~FormNaTela() override {
    form.Form_Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QWidget* Widget(const Controle& controle) const { return principal->widgetDe(controle); }
  QTableWidget* Tabela(const Grade& grade) const {
    return qobject_cast<QTableWidget*>(Widget(grade));
  }
  // The centre of a data cell on screen, scrolled into view.
  QPoint Centro(const Grade& grade, int linha, int coluna) const {
    QTableWidget* tabela = Tabela(grade);
    const QModelIndex indice = tabela->model()->index(linha - 1, coluna - 1);
    tabela->scrollTo(indice);
    return tabela->visualRect(indice).center();
  }

  void Digita(const Caixa& caixa, const QString& texto) { QTest::keyClicks(Widget(caixa), texto); }

  // Clicks the cell and types into it, as the grid has no editor of its own.
  void DigitaCelula(const Grade& grade, int linha, int coluna, const QString& texto) {
    QTableWidget* tabela = Tabela(grade);
    ASSERT_NE(nullptr, tabela);
    QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {}, Centro(grade, linha, coluna));
    QTest::keyClicks(tabela, texto);
  }

  void Escolhe(const QString& menu, const QString& item) {
    for (QAction* acao : principal->menuBar()->actions())
      if (SemAcesso(acao->text()) == menu)
        for (QAction* subitem : acao->menu()->actions())
          if (SemAcesso(subitem->text()) == item) {
            subitem->trigger();
            return;
          }
    ADD_FAILURE() << "sem o item " << item.toStdString();
  }

  EstadoPrograma estado;
  ServicosQt servicos;
  KORVAForm form{estado, servicos};
  JanelaQt* principal = nullptr;
};

} // namespace korva::teste
