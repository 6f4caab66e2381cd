// Text files as the program writes and reads them: one byte per character in
// the Windows-1252 code page, CR LF after every line, and a save that either
// replaces the whole file or leaves the old one as it was.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace korva {

// Windows-1252 is Latin-1 with 27 printable characters ("€", "…", "Œ", …)
// at 0x80–0x9F; the five bytes it leaves undefined stand for the C1 controls
// of the same number. A character outside the code page is written "?".
QByteArray ParaWindows1252(QStringView texto);
QString DeWindows1252(QByteArrayView bytes);

// The bytes of a text file: every line in Windows-1252 followed by CR LF.
QByteArray BytesDasLinhas(const QStringList& linhas);

// Writes `bytes` as the whole file. The file appears complete or not at all:
// an existing file is only replaced once the new one is written. False when
// the file could not be created or written.
bool GravaBytes(const QString& caminho, const QByteArray& bytes);

// Writes every line followed by CR LF, as GravaBytes writes.
bool GravaLinhas(const QString& caminho, const QStringList& linhas);

// A whole file's bytes, or why they could not be read, as a phrase that
// completes "O arquivo X não pôde ser aberto: ".
struct ConteudoArquivo {
  std::optional<QByteArray> bytes;
  QString motivo;
};
ConteudoArquivo LeBytes(const QString& caminho);

} // namespace korva
