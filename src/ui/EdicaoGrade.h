// Typing into a grid that has no cell editor, filling a selected block, and
// the whole-number value of a count field.
#pragma once

#include "controles/Grade.h"

namespace korva {

inline constexpr int TeclaRetrocesso = 8;
inline constexpr int TeclaEnter = 13;

// Backspace drops the last character of the current cell, Enter is ignored,
// and any other character is appended: nothing is filtered.
void Digita(Grade& grade, int codigo);

// Copies the current cell's text into every cell of the selected block, row
// by row, leaving the current cell at the block's bottom right corner.
void PreencheBloco(Grade& grade);

// The number at the start of a count field's text, as a whole number
// (nearest, halves away from zero); "3,7" counts 3, a text with no number 0.
int ValorContagem(const QString& texto);

} // namespace korva
