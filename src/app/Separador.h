// The user's decimal separator for the batch command, chosen from the
// environment as the window's toolkit chooses it, with no locale installed.
#pragma once

#include <string_view>

namespace korva {

// The separator of a locale name such as "pt_BR.UTF-8" or "de": by language
// and territory, else by language, else the point ("C", "POSIX", unknown).
std::string_view SeparadorDoLocale(std::string_view nome);

// The locale that decides numbers is LC_ALL, else LC_NUMERIC, else LANG, the
// first that is set and not empty; `ambiente` reads a variable (getenv).
template <class Ambiente>
std::string_view SeparadorDoAmbiente(Ambiente ambiente) {
  for (const char* variavel : {"LC_ALL", "LC_NUMERIC", "LANG"})
    if (const char* valor = ambiente(variavel); valor != nullptr && *valor != '\0')
      return SeparadorDoLocale(valor);
  return ".";
}

} // namespace korva
