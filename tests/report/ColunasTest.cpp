// The column rule: blanks up to a field's column, the field directly when the
// line is exactly there, a new line when the line is already past it.
#include "report/Colunas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korva {
namespace {

TEST(ColunasTest, CamposNasColunasComQuebraQuandoALinhaJaPassou) {
  struct Caso {
    const char* nome;
    std::vector<LinhaRelatorio> linhas;
    std::vector<std::string> texto;
  };
  const Caso casos[] = {
      {"brancos até n − 1", {{{1, "ab"}, {6, "c"}}}, {"ab   c"}},
      {"linha com n − 1 caracteres segue direto", {{{1, "abcd"}, {5, "e"}}}, {"abcde"}},
      {"campo mais à esquerda vai para nova linha após n − 1 brancos",
       {{{1, "abcdef"}, {5, "x"}, {9, "y"}}},
       {"abcdef", "    x   y"}},
      {"campo vazio também leva a linha até sua coluna", {{{1, "ab"}, {8, ""}, {5, "x"}}},
       {"ab     ", "    x"}},
      {"nenhum branco depois do último campo", {{{3, "1"}, {10, "2"}}}, {"  1      2"}},
      {"linha sem campos é linha vazia", {{}, {{1, "a"}}, {}}, {"", "a", ""}},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(caso.texto, TextoDasLinhas(Posiciona(caso.linhas))) << caso.nome;
}

TEST(ColunasTest, QuebraDeixaOsCamposNasSuasColunas) {
  // The printer places the same fields: the wrapped field keeps its column.
  const std::vector<LinhaPosicionada> linhas = Posiciona({{{1, "abcdef"}, {5, "x"}, {9, "y"}}});
  const std::vector<LinhaPosicionada> esperado{{{{1, "abcdef"}}}, {{{5, "x"}, {9, "y"}}}};
  EXPECT_EQ(esperado, linhas);
}

} // namespace
} // namespace korva
