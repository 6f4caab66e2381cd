// The calculation record written out: as the report's text lines, one block
// per iteration and loop, and as one table for spreadsheets.
#pragma once

#include "calc/Memoria.h"

#include <string>
#include <string_view>
#include <vector>

namespace korva {

// The lines of the text file, in the report's style and with the user's
// decimal separator; written as the report is (Windows-1252, CR LF).
std::vector<std::string> LinhasDaMemoria(const MemoriaCalculo& memoria,
                                         std::string_view separador);

// The CSV table, UTF-8 without a byte-order mark, CR LF: `;` between fields
// with a decimal comma, `,` with a point; numbers in full precision.
std::string CsvDaMemoria(const MemoriaCalculo& memoria, std::string_view separador);

} // namespace korva
