// Reading of field numbers, the unpatterned number texts and the numeric
// pictures, in the plain C locale.
#include "model/Numeros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>


namespace korva {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(LeNumero, LeOPrefixoNumericoDoTexto) {
  struct Caso {
    std::string texto;
    double esperado;
  };
  const std::vector<Caso> casos = {
      {"  -1.5e2x", -150},
      {"3,7", 3},
      {"1 5", 1},
      {"12abc", 12},
      {"", 0},
      {"abc", 0},
      {".", 0},
      {"-", 0},
      {"+", 0},
      {"e5", 0},
      {".5", 0.5},
      {"5.", 5},
      {"+2", 2},
      {"\t7", 7},
      {" \t -.25", -0.25},
      {"1e", 1},
      {"1e+", 1},
      {"1E-", 1},
      {"2E3", 2000},
      {"2.5e-1", 0.25},
      {"1e+2e3", 100},
      {"1.2.3", 1.2},
      {"0.1", 0.1},
      // 17 digits: beyond what a double holds whole, rounded once, not twice.
      {"90071992547409.93", 90071992547409.93},
      {"1e22", 1e22},
      {"1e23", 1e23},
      {"0.000000000000000000000123", 1.23e-22},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"2.2250738585072014e-308", std::numeric_limits<double>::min()},
      {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1e99999999999999999999", kInf},
      {"1e-400", 0},
      {"-1e-400", -0.0},
      {"0.0001e-99999999999999999999", 0},
      {"0e999999", 0},
      {std::string(400, '9'), kInf},
      {"0." + std::string(400, '0') + "1", 0},
      {std::string(400, '0') + "7", 7},
      {"1" + std::string(400, '0') + "e-400", 1},
      {"0." + std::string(500, '0') + "1e900", kInf},
      {std::string(500, '1') + "e-900", 0},
  };
  for (const Caso& c : casos) {
    const double lido = LeNumero(c.texto);
    EXPECT_EQ(lido, c.esperado) << "texto \"" << c.texto << '"';
    EXPECT_EQ(std::signbit(lido), std::signbit(c.esperado)) << "texto \"" << c.texto << '"';
  }
}

TEST(LeNumero, LeDeVoltaOTextoSimples) {
  for (double v : {0.1, 1.0 / 3, -2.5e-6, 123456789012345.0, 6.02214076e23, 1e-300}) {
    const std::string t = TextoNumeroSimples(v);
    EXPECT_NEAR(LeNumero(t), v, std::fabs(v) * 1e-14) << t;
  }
}

TEST(TextoNumeroSimples, QuinzeAlgarismosSemZerosSuperfluos) {
  struct Caso {
    double valor;
    const char* esperado;
  };
  const std::vector<Caso> casos = {
      {0, "0"},
      {-0.0, "0"},
      {850, "850"},
      {100, "100"},
      {-2.5, "-2.5"},
      {0.15, ".15"},
      {-0.5, "-.5"},
      {0.001, ".001"},
      {0.1 + 0.2, ".3"},
      {1.0 / 3, ".333333333333333"},
      {2.0 / 3, ".666666666666667"},
      {123456.7, "123456.7"},
      // Shortest forms of 16 and 17 digits, rounded to 15.
      {0.30000000000000004, ".3"},
      {0.2999999999999998, ".3"},
      {0.12345678901234568, ".123456789012346"},
      {1234567.8901234567, "1234567.89012346"},
      {0.00012345678901234567, ".000123456789012346"},
      {-1234567.891, "-1234567.891"},
      {1e14, "100000000000000"},
      {123456789012345, "123456789012345"},
      {999999999999999.0, "999999999999999"},
      {999999999999999.9, "1E+15"},
      {1e15, "1E+15"},
      {12345678901234567.0, "1.23456789012346E+16"},
      {1e300, "1E+300"},
      {-std::numeric_limits<double>::max(), "-1.79769313486232E+308"},
      {1e-5, ".00001"},
      {-1.25e-5, "-.0000125"},
      {9.9999999999999995e-6, ".00001"},
      {9.99999999999999e-6, "9.99999999999999E-06"},
      {1.5e-6, "1.5E-06"},
      {-2.5e-6, "-2.5E-06"},
      {1e-300, "1E-300"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      {kInf, "inf"},
      {-kInf, "-inf"},
      {kNan, "nan"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TextoNumeroSimples(c.valor), std::string(c.esperado)) << "valor " << c.valor;
}

TEST(TextoNumeroSimples, SeparadorTrocaOPontoTambemNaMantissa) {
  EXPECT_EQ(TextoNumeroSimples(1.5, ","), "1,5");
  EXPECT_EQ(TextoNumeroSimples(-0.15, ","), "-,15");
  EXPECT_EQ(TextoNumeroSimples(-2.5e-6, ","), "-2,5E-06");
  EXPECT_EQ(TextoNumeroSimples(1e20, ","), "1E+20");
}

// Every value reads back as itself, in the fewest digits that do.
TEST(TextoNumeroExato, LidoDeVoltaDaOMesmoValor) {
  struct Caso {
    double valor;
    const char* esperado;
  };
  const Caso casos[] = {
      {0, "0"},
      {-2.5, "-2.5"},
      {0.15, ".15"},
      {0.1 + 0.2, ".30000000000000004"},
      {2.0 / 3, ".6666666666666666"},
      {13.289959304862341, "13.289959304862341"},
      {999999999999999.9, "999999999999999.9"},
      {12345678901234567.0, "1.2345678901234568E+16"},
      {-1.25e-5, "-.0000125"},
      {1.5e-6, "1.5E-06"},
      {std::numeric_limits<double>::denorm_min(), "5E-324"},
      {-std::numeric_limits<double>::max(), "-1.7976931348623157E+308"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(TextoNumeroExato(c.valor), c.esperado) << "valor " << c.valor;
    EXPECT_EQ(LeNumero(TextoNumeroExato(c.valor)), c.valor) << "valor " << c.valor;
  }
}

TEST(FormaImpressaoETextoNumero, BrancoNoLugarDoSinal) {
  struct Caso {
    double valor;
    const char* impressao;
    const char* texto;
  };
  const std::vector<Caso> casos = {
      {5, " 5 ", " 5"},
      {-2.5, "-2.5 ", "-2.5"},
      {0, " 0 ", " 0"},
      {-0.0, " 0 ", " 0"},
      {0.15, " .15 ", " .15"},
      {-1.5e-6, "-1.5E-06 ", "-1.5E-06"},
      {kInf, " inf ", " inf"},
      {-kInf, "-inf ", "-inf"},
      {kNan, " nan ", " nan"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(FormaImpressao(c.valor), std::string(c.impressao)) << "valor " << c.valor;
    EXPECT_EQ(TextoNumero(c.valor), std::string(c.texto)) << "valor " << c.valor;
  }
}

TEST(FormataPadrao, ComPontoEComVirgula) {
  struct Caso {
    double valor;
    std::string padrao;
    std::string esperado; // written with '.', the separator
  };
  const std::vector<Caso> casos = {
      {12.5, "###.##", "12.5"},
      {12, "###.##", "12."},
      {0.5, "###.##", ".5"},
      {-3.25, "###.##", "-3.25"},
      {100, "###.##", "100."},
      {0, "###.##", "."},
      {0.85, "#.##", ".85"},
      {1.2, "#.##", "1.2"},
      {0.005, "#.##", ".01"},
      {0.004, "#.##", "."},
      {-0.004, "#.##", "."},
      {7, "##", "7"},
      {0, "##", ""},
      {1234, "##", "1234"},
      {130, "###", "130"},
      {0, "###", ""},
      {100, "####", "100"},
      {2.5, "########.##", "2.5"},
      {0, "########.##", "."},
      {0.5, "##0.00", "0.50"},
      {10, "##0.00", "10.00"},
      {-3.4, "##0.00", "-3.40"},
      {0, "##0", "0"},
      {5, "0##", "005"},
      {12345, "0##", "12345"},
      {5, "#0#", "05"},
      {5, "0#0", "005"},
      {2.675, "0.00", "2.68"},
      {0.85, "0.00", "0.85"},
      {1.005, "0.00", "1.01"},
      {0.125, "0.00", "0.13"},
      {-0.125, "0.00", "-0.13"},
      {9.995, "0.00", "10.00"},
      {-9.995, "0.00", "-10.00"},
      {-0.001, "0.00", "0.00"},
      {-1e-300, "0.00", "0.00"},
      {0.15, "0.000", "0.150"},
      {0.1, "0.0000", "0.1000"},
      {0.1, "0.0000000000000000000", "0.1000000000000000000"},
      {0.12345, "0.0##", "0.123"},
      {0.10005, "0.0###", "0.1001"},
      {5.5, "#######0.00", "5.50"},
      {123456789.005, "#######0.00", "123456789.01"},
      {4294967.2955, "0.000", "4294967.296"},
      {0.0000000005, "0.000000000", "0.000000001"},
      {0, "#######0.00", "0.00"},
      {0.5, "#", "1"},
      {-0.5, "#", "-1"},
      {2.5, "#", "3"},
      {0.49, "#", ""},
      {9.6, "0", "10"},
      {7, "  ##", "  7"},
      {10, "  ##", "  10"},
      {12, "  ##", "  12"},
      {0, "  ##", "  "},
      {-7, "  ##", "-  7"},
      {2.5, "0.00 m", "2.50 m"},
      {0.5, "#.## %", ".5 %"},
      {1234567, "# ###", "1234 567"},
      {12, "# ###", " 12"},
      {3, "R$ 0.00", "R$ 3.00"},
      // No place at all: the literals, then every digit.
      {42, "n ", "n 42"},
      {3.5, "A.", "A4."},
      {1e300, "0.00", "1" + std::string(300, '0') + ".00"},
      {1.25e22, "#", "125" + std::string(20, '0')},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(FormataPadrao(c.valor, c.padrao), c.esperado)
        << "valor " << c.valor << " padrao \"" << c.padrao << '"';
    std::string comVirgula = c.esperado;
    std::replace(comVirgula.begin(), comVirgula.end(), '.', ',');
    EXPECT_EQ(FormataPadrao(c.valor, c.padrao, ","), comVirgula)
        << "valor " << c.valor << " padrao \"" << c.padrao << "\" com virgula";
  }
}

TEST(FormataPadrao, NaoFinitoEscritoComoTextoSimples) {
  EXPECT_EQ(FormataPadrao(kInf, "0.00"), "inf");
  EXPECT_EQ(FormataPadrao(-kInf, "###.##", ","), "-inf");
  EXPECT_EQ(FormataPadrao(kNan, "#"), "nan");
}

} // namespace
} // namespace korva
