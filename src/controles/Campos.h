// Field texts as the commands take them: the decimal comma a user typed, the
// blank that a file stores as 0, and the whole-number value of a count field.
#pragma once

#include <QString>

namespace korva {

// Replaces the first comma by a point, so "1,5,3" becomes "1.5,3"; returns
// whether the text changed.
bool TrocaPrimeiraVirgula(QString& texto);

// The text a project file stores for a field: the first comma a point, and
// an empty or all-blank text "0".
QString Normaliza(QString texto);

// The number at the start of a count field's text, as a whole number
// (nearest, halves away from zero); "3,7" counts 3, a text with no number 0.
int ValorContagem(const QString& texto);

// A count as far as the window builds rows, columns or panels for it: the
// grids and panels stop growing at the model's capacity.
int ContagemLimitada(const QString& texto, int capacidade);

} // namespace korva
