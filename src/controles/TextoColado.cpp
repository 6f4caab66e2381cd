// What a typed or pasted text may hold: no control characters, one line in a box.
#include "controles/TextoColado.h"

#include <algorithm>

namespace korva {

bool EhControle(int codigo) { return codigo < 0x20 || (codigo >= 0x7F && codigo < 0xA0); }

QString SemControles(QString texto) {
  texto.removeIf([](QChar c) { return EhControle(c.unicode()); });
  return texto;
}

QString LinhaColada(const QString& area) {
  const auto fim = std::find_if(area.cbegin(), area.cend(),
                                [](QChar c) { return c == u'\n' || c == u'\r'; });
  return SemControles(area.left(fim - area.cbegin()));
}

} // namespace korva
