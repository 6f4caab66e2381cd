// The Windows-1252 table, CR LF lines through QSaveFile, and whole-file reads.
#include "files/ArquivoTexto.h"

#include "controles/Textos.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

namespace korva {
namespace {

// Windows-1252 0x80–0x9F; the undefined bytes map to the C1 control of their number.
constexpr std::array<char16_t, 32> Faixa80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
    return static_cast<char>(c);
  for (std::size_t i = 0; i < Faixa80.size(); ++i)
    if (Faixa80[i] == c)
      return static_cast<char>(0x80 + i);
  return '?';
}

} // namespace

QByteArray ParaWindows1252(QStringView texto) {
  QByteArray bytes(texto.size(), Qt::Uninitialized);
  char* destino = bytes.data();
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    // A character beyond the Basic Multilingual Plane is one "?", not two.
    if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
      ++i;
    *destino++ = Byte(c.isSurrogate() ? char32_t{0xFFFD} : char32_t{c.unicode()});
  }
  bytes.truncate(destino - bytes.data());
  return bytes;
}

QString DeWindows1252(QByteArrayView bytes) {
  QString texto(bytes.size(), Qt::Uninitialized);
  QChar* destino = texto.data();
  for (char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    *destino++ = QChar(u >= 0x80 && u < 0xA0 ? Faixa80[u - 0x80] : char16_t{u});
  }
  return texto;
}

QByteArray BytesDasLinhas(const QStringList& linhas) {
  QByteArray bytes;
  qsizetype tamanho = 0;
  for (const QString& linha : linhas)
    tamanho += linha.size() + 2;
  bytes.reserve(tamanho);
  for (const QString& linha : linhas) {
    bytes.append(ParaWindows1252(linha));
    bytes.append("\r\n");
  }
  return bytes;
}

bool GravaBytes(const QString& caminho, const QByteArray& bytes) {
  QSaveFile arquivo(caminho);
  // Unbuffered: a buffered write reports every byte taken, and a flush cut
  // short by a full disk would still be committed as the whole file.
  if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return false;
  if (arquivo.write(bytes) != bytes.size()) {
    arquivo.cancelWriting();
    return false;
  }
  return arquivo.commit();
}

bool GravaLinhas(const QString& caminho, const QStringList& linhas) {
  return GravaBytes(caminho, BytesDasLinhas(linhas));
}

ConteudoArquivo LeBytes(const QString& caminho) {
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly)) {
    const QFileInfo info(caminho);
    if (!info.exists())
      return {std::nullopt, texto::ArquivoInexistente};
    if (!info.isReadable())
      return {std::nullopt, texto::ArquivoSemPermissao};
    return {std::nullopt, texto::ArquivoIlegivel};
  }
  QByteArray bytes = arquivo.readAll();
  if (arquivo.error() != QFileDevice::NoError)
    return {std::nullopt, texto::ArquivoIlegivel};
  return {std::move(bytes), QString()};
}

} // namespace korva
