// What a typed or pasted text may hold in a cell or a text box, shared by the
// forms and the Qt binding's own ways of pasting.
#pragma once

#include <QString>

namespace korva {

// Control characters would be invisible in a cell, read back as part of a
// number and make a saved project look like binary data.
bool EhControle(int codigo);

// A pasted text as a typed one would be: without control characters.
QString SemControles(QString texto);

// What a paste puts into a text box, from the menu or the box's own keys and
// menu alike: the clipboard's first line, without control characters.
QString LinhaColada(const QString& area);

} // namespace korva
