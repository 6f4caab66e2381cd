// A small window beside the main one that lists lines of text, read-only,
// with a "Fechar" button: what the network check found.
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace korva {

class JanelaLista : public QDialog {
  Q_OBJECT

public:
  explicit JanelaLista(QWidget* pai);

  // Shows the lines under the title, non-modally, in front.
  void Mostra(const QString& titulo, const QStringList& linhas);

  const QPlainTextEdit& texto() const { return *texto_; }

private:
  QPlainTextEdit* texto_;
};

} // namespace korva
