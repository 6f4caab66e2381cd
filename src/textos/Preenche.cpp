// Filling the numbered markers of a message template, and counting a text's
// characters.
#include "textos/Textos.h"

#include <algorithm>

namespace korva::texto {

std::string Preenche(std::string_view modelo, std::initializer_list<std::string_view> valores) {
  std::string r;
  r.reserve(modelo.size() + 32);
  for (std::size_t i = 0; i < modelo.size(); ++i) {
    const char c = modelo[i];
    if (c == '%' && i + 1 < modelo.size() && modelo[i + 1] >= '1' && modelo[i + 1] <= '9') {
      const auto k = static_cast<std::size_t>(modelo[i + 1] - '1');
      if (k < valores.size()) {
        r += *(valores.begin() + k);
        ++i;
        continue;
      }
    }
    r += c;
  }
  return r;
}

std::size_t Caracteres(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

} // namespace korva::texto
