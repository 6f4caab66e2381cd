// Typing into a grid that has no cell editor, and filling a selected block.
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

} // namespace korva
