// What the project file's writer and reader agree on: the characters that
// end a value, and the control characters no project file holds.
#pragma once

#include <QChar>

namespace korva::projeto {

// Values are read one after another, whatever the lines: a blank (space or
// tab), a comma or a line end ends one.
inline bool SeparaValores(QChar c) {
  return c == u' ' || c == u'\t' || c == u',' || c == u'\r' || c == u'\n';
}

// A file holding any control character but tab, CR and LF is not text.
inline bool ControleProibido(char32_t c) {
  return (c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') || c == 0x7F;
}

} // namespace korva::projeto
