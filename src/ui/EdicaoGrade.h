// Typing into a grid that has no cell editor, filling a selected block, and
// copying and pasting blocks as spreadsheets exchange them.
#pragma once

#include "controles/Grade.h"

namespace korva {

inline constexpr int TeclaRetrocesso = 8;

// A pasted text as a typed one would be: without control characters.
QString SemControles(QString texto);

// Backspace drops the last character of the current cell; any other control
// character (Enter, Escape, Ctrl+letter) is ignored, and every other
// character is appended.
void Digita(Grade& grade, int codigo);

// Copies the text of the cell where the user started the selection into
// every cell of the selected block, row by row, leaving the block selected
// and the current cell at its bottom right corner.
void PreencheBloco(Grade& grade);

// Empties every cell of the selected block.
void LimpaBloco(Grade& grade);

// The selected block as text: cells separated by tabs, each row ended by a
// line end.
QString CopiaBloco(const Grade& grade);

// Puts a block of text (tabs between cells, line ends between rows) into the
// grid with its top left corner at the selected block's, each text as it
// stands; a single value fills the whole selected block. The fixed row and
// column are never written. Returns how many values fell outside the cells
// shown and were left out.
int ColaBloco(Grade& grade, const QString& texto);

} // namespace korva
