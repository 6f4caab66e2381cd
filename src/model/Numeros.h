// Numbers as the program reads and writes them: the lenient reading of field
// text, the three unpatterned number texts and the numeric pictures ("##0.00").
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace korva {

// Texts are UTF-8; every character a number uses is ASCII.

// Reads the number at the start of `texto`: leading blanks (space, tab), an
// optional sign, digits, an optional point with further digits, an optional
// exponent ("e" or "E", optional sign, digits). Reading stops at the first
// character that cannot continue the number, so "3,7" reads 3, "1 5" reads 1
// and "12abc" reads 12; a text with no leading number reads 0. The point is the
// only decimal separator. A magnitude too large for a double reads as ±infinity
// (the caller decides what an overflow means); one too small reads as ±0.
// Independent of the process locale.
double LeNumero(std::string_view texto);

// Whether LeNumero takes the whole of `texto`: one number as above, an
// exponent with at least one digit, and nothing after it but blanks. "45O",
// "1.5,3", "3 7", "2e" and "." are read only in part.
bool NumeroPorInteiro(std::string_view texto);

// The three unpatterned forms share one digit string: the value rounded to 15
// significant digits, trailing zeros dropped, no point for a whole number and
// no "0" before the point below 1 (0.15 -> ".15", -0.5 -> "-.5"). Magnitudes
// from 1e-5 up to but excluding 1e15 are written out; others use an exponent,
// "1E+15", "-2.5E-06" (mantissa as above, at least two exponent digits).

// One blank before a value that is not negative, "-" before a negative one,
// one blank after: " 5 ", "-2.5 ". File and printed lines.
std::string FormaImpressao(double valor);

// As FormaImpressao without the trailing blank: " 5", "-2.5". Texts put into
// fields and grid cells.
std::string TextoNumero(double valor);

// No blank at all: "5", "-2.5". Numbers joined into captions; `separador`
// (UTF-8, usually "." or ",") replaces the point.
std::string TextoNumeroSimples(double valor, std::string_view separador = ".");

// As TextoNumeroSimples, with the shortest digits that read back as the same
// double (up to 17) instead of 15: "13.289959304862341". Values a
// calculation gives back to the fields, which must read as they were.
std::string TextoNumeroExato(double valor);

// The decimal of the fewest significant digits within `margem` of `valor`
// (0 when |valor| <= margem), or `valor` itself when none of up to 17 is: a
// sum of decimal values with the noise of binary arithmetic taken off, so
// 247.22000000000116 with a margin of 1e-9 is 247.22.
double DecimalMaisCurto(double valor, double margem);

// Formats `valor` with a numeric picture: "#" and "0" digit places, at most
// one "." and literal characters copied as they stand. The value is rounded,
// half away from zero, on its shortest decimal form to the number of digit
// places after the point (so 2.675 in "0.00" is "2.68"). A "0" place always
// shows a digit; a "#" place shows nothing for a leading zero of the integer
// part or a trailing zero of the fraction. The integer part shows all its
// digits even where the picture has fewer places. The separator appears
// whenever the picture has a point. A value that is negative after rounding
// gets "-" at the very front. `separador` is shown for the point.
// Examples: 12 in "###.##" -> "12.", 0.5 in "##0.00" -> "0.50",
// 7 in "  ##" -> "  7", 0 in "##" -> "".
std::string FormataPadrao(double valor, std::string_view padrao, std::string_view separador = ".");

// The whole of `texto` as one number of type T, a point for the decimals, no
// blank, finite; none otherwise. Values typed into dialogs, options and small
// files, where a text that is not one number is refused, not read leniently.
template <class T> std::optional<T> NumeroDoTexto(std::string_view texto) {
  T valor{};
  const char* fim = texto.data() + texto.size();
  const auto [lido, erro] = std::from_chars(texto.data(), fim, valor);
  if (texto.empty() || erro != std::errc() || lido != fim)
    return std::nullopt;
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(valor))
      return std::nullopt;
  return valor;
}

} // namespace korva
