// Files in the tests: the fixtures under tests/data, and a whole file's bytes
// to compare with what a command wrote.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace korva::teste {

// A fixture's path; the test target defines KORVA_DADOS_TESTE as tests/data.
#ifdef KORVA_DADOS_TESTE
inline QString Fixture(const char* nome) {
  return QStringLiteral(KORVA_DADOS_TESTE "/") + QString::fromUtf8(nome);
}
#endif

// Every byte of the file, or a text no command writes when it cannot be read.
inline QByteArray BytesDoArquivo(const QString& caminho) {
  QFile arquivo(caminho);
  return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("<ilegível>");
}

} // namespace korva::teste
