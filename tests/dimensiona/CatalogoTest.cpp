// The pipe catalogue: its default priced as the report prices pipes, and
// its CSV text both ways with either separator, and the lines it refuses.
#include "dimensiona/Catalogo.h"

#include "calc/Constantes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korva {
namespace {

TEST(Catalogo, PadraoTemOsDiametrosNominaisAoPrecoDoRelatorio) {
  const Catalogo catalogo = CatalogoPadrao();
  ASSERT_EQ(catalogo.size(), 11U);
  EXPECT_EQ(catalogo.front().diametro, 50);
  EXPECT_EQ(catalogo.back().diametro, 600);
  for (std::size_t i = 0; i < catalogo.size(); ++i) {
    const double D = catalogo[i].diametro / 1000;
    EXPECT_DOUBLE_EQ(catalogo[i].custoPorMetro, constante::CustoPorMetro * std::pow(D, 1.4));
    if (i > 0) {
      EXPECT_LT(catalogo[i - 1].diametro, catalogo[i].diametro);
    }
  }
}

TEST(Catalogo, TextoVoltaIgualComOsDoisSeparadores) {
  const Catalogo catalogo = CatalogoPadrao();
  for (char separador : {';', ','}) {
    const std::string texto = TextoCatalogo(catalogo, separador);
    const LeituraCatalogo lida = LeCatalogo(texto);
    ASSERT_TRUE(lida.catalogo) << lida.erro;
    ASSERT_EQ(lida.catalogo->size(), catalogo.size());
    for (std::size_t i = 0; i < catalogo.size(); ++i) {
      EXPECT_EQ((*lida.catalogo)[i].diametro, catalogo[i].diametro);
      EXPECT_NEAR((*lida.catalogo)[i].custoPorMetro, catalogo[i].custoPorMetro,
                  1e-12 * catalogo[i].custoPorMetro);
    }
  }
  EXPECT_EQ(TextoCatalogo({{150, 12.5}}, ';'), "diametro_mm;custo_m\r\n150;12,5\r\n");
  EXPECT_EQ(TextoCatalogo({{150, 12.5}}, ','), "diametro_mm,custo_m\r\n150,12.5\r\n");
}

TEST(Catalogo, LeOsDoisFormatosEmQualquerOrdem) {
  struct Caso {
    const char* texto;
    Catalogo esperado;
  };
  const Caso casos[] = {
      {"diametro_mm;custo_m\n200;45,5\n100;20\n", {{100, 20}, {200, 45.5}}},
      {"diametro_mm;custo_m\n100;20.5\n", {{100, 20.5}}}, // a point is no field separator here
      {"diametro_mm,custo_m\r\n100,20.25\r\n\r\n200,45", {{100, 20.25}, {200, 45}}},
      {"\xEF\xBB\xBF diametro_mm ; custo_m \n 75 ; 1,5 ", {{75, 1.5}}},
  };
  for (const Caso& caso : casos) {
    const LeituraCatalogo lida = LeCatalogo(caso.texto);
    ASSERT_TRUE(lida.catalogo) << caso.texto << ": " << lida.erro;
    ASSERT_EQ(lida.catalogo->size(), caso.esperado.size()) << caso.texto;
    for (std::size_t i = 0; i < caso.esperado.size(); ++i) {
      EXPECT_EQ((*lida.catalogo)[i].diametro, caso.esperado[i].diametro) << caso.texto;
      EXPECT_EQ((*lida.catalogo)[i].custoPorMetro, caso.esperado[i].custoPorMetro) << caso.texto;
    }
    EXPECT_TRUE(lida.erro.empty());
  }
}

TEST(Catalogo, RecusaALinhaQueNaoLeENomeiaALinha) {
  struct Caso {
    const char* texto;
    const char* erro;
  };
  const Caso casos[] = {
      {"100;20\n", "Linha 1 do catálogo: falta o cabeçalho"},
      {"diametro_mm;custo_m\n100;20\n150;abc\n", "Linha 3 do catálogo: esperava"},
      {"diametro_mm,custo_m\n100,20,5\n", "Linha 2 do catálogo: esperava"},
      {"diametro_mm;custo_m\n100\n", "Linha 2 do catálogo: esperava"},
      {"diametro_mm;custo_m\n100;20;3\n", "Linha 2 do catálogo: esperava"},
      {"diametro_mm;custo_m\n0;20\n", "Linha 2 do catálogo: o diâmetro e o custo"},
      {"diametro_mm;custo_m\n100;-1\n", "Linha 2 do catálogo: o diâmetro e o custo"},
      {"diametro_mm;custo_m\n100;2\n\n100;3\n", "Linha 4 do catálogo: diâmetro repetido"},
      // Saved, these two would both be written "100".
      {"diametro_mm;custo_m\n100,0000000000001;10\n100,0000000000002;11\n",
       "Linha 3 do catálogo: diâmetro igual ao de outra linha até o 15º algarismo"},
      {"diametro_mm;custo_m\n100;25\n1e300;1e300\n", "Linha 3 do catálogo: nenhum tubo"},
      {"diametro_mm;custo_m\n831;1e308\n", "Linha 2 do catálogo: nenhum tubo"},
      {"diametro_mm,custo_m\n0.5,2\n", "Linha 2 do catálogo: nenhum tubo"},
      {"diametro_mm,custo_m\n10000.5,2\n", "Linha 2 do catálogo: nenhum tubo"},
      {"diametro_mm;custo_m\r\n\r\n", "O catálogo não tem nenhum tubo"},
      {"", "O catálogo não tem nenhum tubo"},
  };
  for (const Caso& caso : casos) {
    const LeituraCatalogo lida = LeCatalogo(caso.texto);
    EXPECT_FALSE(lida.catalogo) << caso.texto;
    EXPECT_TRUE(lida.erro.starts_with(caso.erro)) << caso.texto << " -> " << lida.erro;
  }
}

} // namespace
} // namespace korva
