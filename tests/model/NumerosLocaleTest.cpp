// Numbers read and written under pt_BR, where the C library's own conversions
// use a comma: the results must be the same as in the C locale.
#include "model/Numeros.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace korva {
namespace {

// Every test first proves that the comma locale is really in force; without
// it these tests would pass for the wrong reason.
class NumerosSobLocale : public ::testing::Test {
protected:
  void SetUp() override {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", 1.5);
    ASSERT_STREQ(buf, "1,5") << "the pt_BR.UTF-8 locale is not active: run with LC_ALL=pt_BR.UTF-8 "
                                "and make sure the locale is generated (locale -a)";
    ASSERT_EQ(std::strtod("3,7", nullptr), 3.7);
  }
};

TEST_F(NumerosSobLocale, LeituraSoAceitaOPonto) {
  EXPECT_EQ(LeNumero("3,7"), 3);
  EXPECT_EQ(LeNumero("1.5"), 1.5);
  EXPECT_EQ(LeNumero(" -2.5e-1"), -0.25);
}

TEST_F(NumerosSobLocale, TextosUsamOSeparadorPedido) {
  EXPECT_EQ(TextoNumero(1.5), " 1.5");
  EXPECT_EQ(FormaImpressao(-2.5e-6), "-2.5E-06 ");
  EXPECT_EQ(TextoNumeroSimples(1.5), "1.5");
  EXPECT_EQ(TextoNumeroSimples(1.5, ","), "1,5");
  EXPECT_EQ(FormataPadrao(2.5, "###.##"), "2.5");
  EXPECT_EQ(FormataPadrao(2.5, "###.##", ","), "2,5");
  EXPECT_EQ(FormataPadrao(2.675, "0.00"), "2.68");
}

} // namespace
} // namespace korva

int main(int argc, char** argv) {
  // The environment's locale in the C library, as a Qt application sets it.
  std::setlocale(LC_ALL, "");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
