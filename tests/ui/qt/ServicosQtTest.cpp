// The platform services: the real message box, the busy pointer as a state,
// the system decimal separator and windows that live as long as their controls.
#include "controles/ControlesKORVA.h"
#include "controles/ControlesRESULT.h"
#include "tests/ui/qt/JanelaDeTeste.h"
#include "ui/qt/JanelaLista.h"
#include "ui/qt/JanelaQt.h"
#include "ui/qt/ServicosQt.h"
#include "ui/qt/Traducoes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <clocale>
#include <functional>

namespace korva {
namespace {

// Runs `acao` on the modal box as soon as it is open.
void QuandoAbrir(std::function<void(QMessageBox&)> acao) {
  QTimer::singleShot(0, [acao] {
    if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      acao(*caixa);
    else
      QuandoAbrir(acao);
  });
}

TEST(ServicosQtTest, AvisaAbreACaixaDeExclamacaoComSoOk) {
  QWidget dono;
  dono.show();
  dono.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dono));

  QString titulo, texto;
  QMessageBox::Icon icone = QMessageBox::NoIcon;
  QMessageBox::StandardButtons padrao;
  qsizetype botoes = 0;
  QWidget* pai = nullptr;
  QuandoAbrir([&](QMessageBox& caixa) {
    titulo = caixa.windowTitle();
    texto = caixa.text();
    icone = caixa.icon();
    pai = caixa.parentWidget();
    padrao = caixa.standardButtons();
    botoes = caixa.buttons().size();
    caixa.button(QMessageBox::Ok)->click();
  });
  ServicosQt().Avisa(QStringLiteral("Entrada de dados"), QStringLiteral("Verifique <b>1</b> & 2"));

  EXPECT_EQ(QStringLiteral("Entrada de dados"), titulo);
  EXPECT_EQ(QStringLiteral("Verifique <b>1</b> & 2"), texto);
  EXPECT_EQ(QMessageBox::Warning, icone);
  EXPECT_EQ(QMessageBox::StandardButtons(QMessageBox::Ok), padrao);
  EXPECT_EQ(1, botoes);
  EXPECT_EQ(&dono, pai);
}

TEST(ServicosQtTest, PerguntaTemSimENaoComNaoPadraoESemIcone) {
  QMessageBox::StandardButtons botoes;
  QAbstractButton* padrao = nullptr;
  QAbstractButton* nao = nullptr;
  QMessageBox::Icon icone = QMessageBox::Warning;
  QString titulo;
  QuandoAbrir([&](QMessageBox& caixa) {
    botoes = caixa.standardButtons();
    padrao = caixa.defaultButton();
    nao = caixa.button(QMessageBox::No);
    icone = caixa.icon();
    titulo = caixa.windowTitle();
    caixa.button(QMessageBox::Yes)->click();
  });
  EXPECT_TRUE(ServicosQt().Pergunta(QStringLiteral("KORVA"), QStringLiteral("Gravar?")));
  EXPECT_EQ(QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No), botoes);
  EXPECT_EQ(nao, padrao);
  EXPECT_EQ(QMessageBox::NoIcon, icone);
  EXPECT_EQ(QStringLiteral("KORVA"), titulo);

  QuandoAbrir([](QMessageBox& caixa) { QTest::keyClick(&caixa, Qt::Key_Return); });
  EXPECT_FALSE(ServicosQt().Pergunta(QStringLiteral("KORVA"), QStringLiteral("Gravar?")))
      << "Enter takes the default, No";
}

TEST(ServicosQtTest, DialogoDeArquivoComTituloFiltroECancelar) {
  QTemporaryDir pasta;
  const QString escolhido = pasta.filePath(QStringLiteral("rede sem extensao"));
  QString titulo;
  QStringList filtros;
  QFileDialog::AcceptMode modo = QFileDialog::AcceptOpen;
  auto responde = [&](bool aceita) {
    QTimer::singleShot(0, [&, aceita] {
      auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(nullptr, dialogo);
      titulo = dialogo->windowTitle();
      filtros = dialogo->nameFilters();
      modo = dialogo->acceptMode();
      if (aceita) {
        dialogo->selectFile(escolhido);
        static_cast<QDialog*>(dialogo)->accept(); // as the Save button does
      } else {
        dialogo->reject();
      }
    });
  };
  const FiltroArquivos filtro{QStringLiteral("ARQUIVOS KORVA"), {"*.KRV", "*.krv"}};

  responde(true);
  const std::optional<QString> salvo =
      ServicosQt().EscolheArquivoParaSalvar(QStringLiteral("Salvar como ..."), filtro, QString());
  EXPECT_EQ(QStringLiteral("Salvar como ..."), titulo);
  EXPECT_EQ(QStringList{QStringLiteral("ARQUIVOS KORVA (*.KRV *.krv)")}, filtros);
  EXPECT_EQ(QFileDialog::AcceptSave, modo);
  ASSERT_TRUE(salvo.has_value());
  EXPECT_EQ(escolhido, *salvo) << "no extension added";

  responde(false);
  EXPECT_FALSE(ServicosQt().EscolheArquivoParaAbrir(QStringLiteral("ABRIR ARQUIVO"), filtro));
  EXPECT_EQ(QStringLiteral("ABRIR ARQUIVO"), titulo);
  EXPECT_EQ(QFileDialog::AcceptOpen, modo);
}

TEST(ServicosQtTest, ListaNumaJanelaSoDeLeituraQueSeFecha) {
  auto listas = [] {
    QList<JanelaLista*> abertas;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* lista = qobject_cast<JanelaLista*>(widget); lista && lista->isVisible())
        abertas.append(lista);
    return abertas;
  };
  ServicosQt servicos;
  servicos.MostraLista(QStringLiteral("Verificar rede"), {QStringLiteral("Anel 1: aberto."), QString()});
  ASSERT_EQ(1, listas().size());
  JanelaLista* janela = listas().front();
  EXPECT_EQ(QStringLiteral("Verificar rede"), janela->windowTitle());
  EXPECT_TRUE(janela->texto().isReadOnly());
  EXPECT_FALSE(janela->isModal()) << "the data can be mended beside it";
  servicos.MostraLista(QStringLiteral("Verificar rede"), {QStringLiteral("Nenhum problema encontrado.")});
  EXPECT_EQ(QList<JanelaLista*>{janela}, listas()) << "the same window, new lines";
  EXPECT_EQ(QStringLiteral("Nenhum problema encontrado."), janela->texto().toPlainText());

  const QPointer<JanelaLista> viva(janela);
  QPushButton* fechar = janela->findChild<QPushButton*>();
  ASSERT_NE(nullptr, fechar);
  EXPECT_EQ(QStringLiteral("&Fechar"), fechar->text());
  fechar->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(viva.isNull());
}

TEST(ServicosQtTest, PonteiroOcupadoLigaEDesligaSemEmpilhar) {
  ServicosQt servicos;
  servicos.PonteiroOcupado(true);
  ASSERT_NE(nullptr, QGuiApplication::overrideCursor());
  EXPECT_EQ(Qt::WaitCursor, QGuiApplication::overrideCursor()->shape());
  servicos.PonteiroOcupado(true);
  servicos.PonteiroOcupado(false);
  EXPECT_EQ(nullptr, QGuiApplication::overrideCursor());
  servicos.PonteiroOcupado(false);
  EXPECT_EQ(nullptr, QGuiApplication::overrideCursor());
}

TEST(ServicosQtTest, SeparadorDecimalDoSistema) {
  // The application set the C library's locale from the same regional
  // settings: an independent reading of them.
  const char esperado = *std::localeconv()->decimal_point;
  if (qEnvironmentVariable("LC_ALL").startsWith(QStringLiteral("pt_BR"))) {
    ASSERT_EQ(',', esperado) << "the pt_BR.UTF-8 locale is not installed";
  }
  EXPECT_EQ(QChar::fromLatin1(esperado), ServicosQt().SeparadorDecimal());
}

TEST(ServicosQtTest, CriaJanelaQueVivePorContaPropria) {
  QPointer<JanelaQt> janela;
  {
    ControlesRESULT controles;
    ServicosQt().CriaJanela(controles);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* j = qobject_cast<JanelaQt*>(w); j != nullptr && j->widgetDe(controles.fecharbotao))
        janela = j;
    ASSERT_FALSE(janela.isNull());
    EXPECT_FALSE(janela->isVisible());
    controles.janela().mostra();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(QStringLiteral("RESULTADOS(ARQUIVO1)"), janela->windowTitle());
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(janela.isNull());
}

TEST(TraducoesTest, TextosDoProprioQtEmPortugues) {
  const QString desfazer = QStringLiteral("&Undo"); // a line edit's context menu
  ASSERT_EQ(desfazer, QCoreApplication::translate("QLineEdit", "&Undo"));
  ASSERT_TRUE(CarregaTraducoesDoQt(*QCoreApplication::instance()))
      << "Qt's pt_BR translations are not installed";
  EXPECT_EQ(QStringLiteral("&Desfazer"), QCoreApplication::translate("QLineEdit", "&Undo"));
  // The menus show each item's first shortcut in the platform's words; the
  // fill's reads as the key is named in Portuguese.
  {
    teste::JanelaDeTeste<ControlesKORVA> t;
    QStringList preencher;
    for (const QAction* acao : t.janela->findChildren<QAction*>())
      if (acao->text() == QStringLiteral("&Preencher bloco"))
        preencher.append(acao->shortcut().toString(QKeySequence::NativeText));
    EXPECT_EQ(QStringList{QStringLiteral("Ctrl+Enter")}, preencher);
  }
  for (QTranslator* traducao : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(traducao);
    delete traducao;
  }
}

} // namespace
} // namespace korva
