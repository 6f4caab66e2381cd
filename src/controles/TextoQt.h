// The program's UTF-8 texts as the Qt controls and widgets show them, and a
// typed QString back as the core's UTF-8.
#pragma once

#include "textos/Textos.h"

#include <QFile>
#include <QString>

#include <filesystem>

#include <string>
#include <string_view>

namespace korva {

inline QString QTexto(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string Utf8(const QString& texto) { return texto.toStdString(); }

// A path a dialog or the command line gave, as the file layer opens it.
inline std::filesystem::path Caminho(const QString& caminho) {
  return std::filesystem::path(QFile::encodeName(caminho).toStdString());
}

} // namespace korva
