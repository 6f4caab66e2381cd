// Lines of a finding list or an exported file as one text, for failures that
// show the whole of it.
#pragma once

#include <string>
#include <vector>

namespace korva::teste {

using Linhas = std::vector<std::string>;

inline std::string Texto(const Linhas& linhas) {
  std::string texto;
  for (std::size_t i = 0; i < linhas.size(); ++i)
    texto += (i > 0 ? "\n" : "") + linhas[i];
  return texto;
}

} // namespace korva::teste
