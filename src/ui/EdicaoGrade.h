// Typing into a grid that has no cell editor, and filling a selected block.
#pragma once

#include "controles/Grade.h"

namespace korva {

inline constexpr int TeclaRetrocesso = 8;

// Backspace drops the last character of the current cell; any other control
// character (Enter, Escape, Ctrl+letter) is ignored, and every other
// character is appended.
void Digita(Grade& grade, int codigo);

// Copies the text of the cell where the user started the selection into
// every cell of the selected block, row by row, leaving the block selected
// and the current cell at its bottom right corner.
void PreencheBloco(Grade& grade);

} // namespace korva
