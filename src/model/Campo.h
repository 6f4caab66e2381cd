// A field of the network model: empty, a number, or the text the project file
// writer stored in it. Arithmetic reads a text leniently; reports print it as is.
#pragma once

#include <string>
#include <variant>

namespace korva {

class Campo {
public:
  Campo() = default;
  Campo(double numero) : valor_(numero) {} // NOLINT: a number is the common case

  static Campo DeTexto(std::string texto) {
    Campo campo;
    campo.valor_ = std::move(texto);
    return campo;
  }

  bool vazio() const { return std::holds_alternative<std::monostate>(valor_); }
  bool ehTexto() const { return std::holds_alternative<std::string>(valor_); }
  const std::string& texto() const { return std::get<std::string>(valor_); }

  // The value in arithmetic: 0 when empty, the text read leniently (an
  // overflowing text gives ±infinity, which the calculation refuses).
  double numero() const;

private:
  std::variant<std::monostate, double, std::string> valor_;
};

} // namespace korva
