// The list window: a read-only plain text and one button.
#include "ui/qt/JanelaLista.h"

#include "controles/TextoQt.h"
#include "ui/qt/JanelaQt.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korva {

JanelaLista::JanelaLista(QWidget* pai) : QDialog(pai), texto_(new QPlainTextEdit(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  texto_->setReadOnly(true);
  texto_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  auto* botoes = new QDialogButtonBox(this);
  QPushButton* fechar = botoes->addButton(LegendaComAcesso(QTexto(texto::Fechar), u'F'),
                                          QDialogButtonBox::RejectRole);
  connect(fechar, &QPushButton::clicked, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(texto_);
  layout->addWidget(botoes);
  resize(560, 360);
}

void JanelaLista::Mostra(const QString& titulo, const QStringList& linhas) {
  setWindowTitle(titulo);
  texto_->setPlainText(linhas.join(u'\n'));
  show();
  raise();
  activateWindow();
}

} // namespace korva
