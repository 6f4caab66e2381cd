// The catalogue of commercial pipes a design chooses from: internal
// diameters and costs per metre, kept as a small CSV file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

struct TuboComercial {
  double diametro;     // internal diameter, mm
  double custoPorMetro; // R$/m
};

// In increasing diameter, no two equal.
using Catalogo = std::vector<TuboComercial>;

// DN 50, 75, 100, 150, 200, 250, 300, 350, 400, 500 and 600 taken as
// internal diameters, each priced by the program's cost formula for one
// metre, so a design of catalogue diameters costs what the report says.
Catalogo CatalogoPadrao();

// The CSV text: the header "diametro_mm;custo_m", then one line per pipe;
// ';' between fields with a decimal comma, or ',' with a decimal point.
std::string TextoCatalogo(const Catalogo& catalogo, char separadorCampos = ';');

// What no pipe has: a diameter outside 1..10000 mm, a cost per metre above
// R$ 1000000.
inline constexpr double MinDiametroMm = 1;
inline constexpr double MaxDiametroMm = 10000;
inline constexpr double MaxCustoPorMetro = 1e6;

// Why `tubo` cannot join the pipes read before it, as a text whose %1 is its
// line: a cost or diameter not positive or no pipe's, a diameter repeated or
// that the catalogue's text cannot tell apart from another's. Empty when it can.
std::string_view RecusaTubo(const Catalogo& anteriores, const TuboComercial& tubo);

// Reads such a text (either separator, LF or CR LF, a final line end or
// not), sorted by diameter. `erro` names the first line it cannot read
// (not a number, or a pipe RecusaTubo refuses) or
// says the catalogue is empty; then `catalogo` is empty.
struct LeituraCatalogo {
  std::optional<Catalogo> catalogo;
  std::string erro;
};
LeituraCatalogo LeCatalogo(std::string_view texto);

} // namespace korva
