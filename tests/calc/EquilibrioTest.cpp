// Hardy Cross balancing and head-loss coefficients, checked against values
// from an independent implementation and against the loop and node balances.
#include "calc/Calculo.h"
#include "calc/Solucao.h"
#include "tests/calc/RedesExemplo.h"
#include "textos/Textos.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace korva {
namespace {

using teste::DuasMalhas;

void ExpectRelativo(double esperado, double obtido, double tolerancia = 1e-12) {
  EXPECT_NEAR(esperado, obtido, std::abs(esperado) * tolerancia) << "esperado " << esperado;
}

// Net flow leaving each node through pipes 1..NRS.
std::map<int, double> SaldoNos(const Rede& rede) {
  std::map<int, double> saldo;
  for (int i = 1; i <= static_cast<int>(rede.dados.NRS.numero()); ++i) {
    const Trecho& t = rede.trechos[i];
    saldo[static_cast<int>(t.JUNM.numero())] += t.Q;
    saldo[static_cast<int>(t.JUNJ.numero())] -= t.Q;
  }
  return saldo;
}

double SomaPerdasAnel(const Rede& rede, int k) {
  double soma = 0;
  const Anel& anel = rede.aneis[k];
  for (int j = 1; j <= static_cast<int>(anel.NRT); ++j) {
    const double entrada = anel.entradas[j].numero();
    soma += (entrada > 0 ? 1 : -1) * rede.trechos[static_cast<int>(std::abs(entrada))].HF;
  }
  return soma;
}

TEST(Coeficientes, UsamAsConstantesDeCadaLei) {
  // Reference R of pipes 1 and 4 of the two-loop network.
  struct Caso {
    Lei lei;
    double R1, R4;
  };
  for (const Caso& caso : {Caso{Lei::HazenWilliams, 993.691562075623, 21309.29624272029},
                           Caso{Lei::HazenWilliamsEpanet, 988.1510864081499, 21205.17629522814},
                           Caso{Lei::Universal, 1400.2926895495984, 37412.48773026485}}) {
    Rede rede = DuasMalhas();
    CalculaCoeficientes(rede, caso.lei);
    ExpectRelativo(caso.R1, rede.trechos[1].R);
    ExpectRelativo(caso.R4, rede.trechos[4].R);
    EXPECT_DOUBLE_EQ(0.06, rede.trechos[1].Q) << "L/s to m³/s";
  }
}

TEST(Equilibrio, UmaIteracaoAplicaCadaCorrecaoDeImediato) {
  // Flows after one iteration, from an implementation that applies loop 1's
  // correction before summing loop 2; pipe 4 gets both corrections.
  struct Caso {
    Lei lei;
    std::array<double, 7> Q;
  };
  const Caso casos[] = {
      {Lei::HazenWilliams,
       {49.91193437393482, 33.99727153134952, 50.08806562606517, 15.91466284258531,
        13.997271531349515, 30.088065626065177, 46.00272846865049}},
      {Lei::Universal,
       {50.2719513095413, 33.9934914118591, 49.7280486904587, 16.2784598976822,
        13.993491411859099, 29.728048690458703, 46.0065085881409}}};
  for (const Caso& caso : casos) {
    Rede rede = DuasMalhas();
    rede.dados.IH = 1;
    CalculaCoeficientes(rede, caso.lei);
    EquilibraAneis(rede, caso.lei);
    EXPECT_EQ(1, rede.resultados.IT);
    for (int i = 1; i <= 7; ++i)
      ExpectRelativo(caso.Q[static_cast<std::size_t>(i - 1)], rede.trechos[i].Q * 1000, 1e-11);
  }
}

TEST(Equilibrio, ConvergeComAneisFechadosEContinuidadeMantida) {
  for (Lei lei : {Lei::HazenWilliams, Lei::Universal}) {
    Rede rede = DuasMalhas();
    const std::map<int, double> saldoInicial = SaldoNos(rede);
    ResolveRede(rede, lei);

    EXPECT_TRUE(rede.resultados.Convergiu);
    EXPECT_EQ(10, rede.resultados.IT);
    for (int k = 1; k <= 2; ++k)
      EXPECT_LE(std::abs(SomaPerdasAnel(rede, k)), 1e-4) << "anel " << k;
    for (const auto& [no, saldo] : SaldoNos(rede))
      EXPECT_NEAR(saldoInicial.at(no), saldo, 1e-9) << "nó " << no;
  }
}

TEST(Equilibrio, ContagemDeIteracoes) {
  struct Caso {
    const char* nome;
    double llops, ih, T, TPC;
    int IT;
    bool convergiu;
  };
  const Caso casos[] = {
      {"sem anéis, primeira iteração já para", 0, 5, 0, 0, 1, true},
      {"IH zero não itera", 2, 0, 1, 1, 0, false},
      {"IH negativo não itera", 2, -3, 1, 1, 0, false},
      {"tolerâncias nunca atingidas esgotam IH", 2, 7, -1, -1, 7, false},
      {"tolerância de vazão atingida na primeira", 2, 7, 1, -1, 1, true},
      {"tolerância de perda atingida na primeira", 2, 7, -1, 1e9, 1, true},
  };
  for (const Caso& caso : casos) {
    Rede rede = DuasMalhas();
    rede.dados.LLOPS = caso.llops;
    rede.dados.IH = caso.ih;
    rede.dados.T = caso.T;
    rede.dados.TPC = caso.TPC;
    CalculaCoeficientes(rede, Lei::HazenWilliams);
    const double q1 = rede.trechos[1].Q;
    EquilibraAneis(rede, Lei::HazenWilliams);
    EXPECT_EQ(caso.IT, rede.resultados.IT) << caso.nome;
    EXPECT_EQ(caso.convergiu, rede.resultados.Convergiu) << caso.nome;
    const bool corrigiu = caso.llops > 0 && caso.IT > 0;
    EXPECT_EQ(corrigiu, rede.trechos[1].Q != q1) << caso.nome;
  }
}

// One iteration over a loop whose entries are `entradas`; returns the change
// of each of pipes 1..7 in L/s.
std::array<double, 7> VariacaoEmUmaIteracao(const std::vector<double>& entradas) {
  Rede rede = DuasMalhas();
  teste::PoeAneis(rede, {entradas});
  rede.dados.IH = 1;
  CalculaCoeficientes(rede, Lei::HazenWilliams);
  std::array<double, 7> antes{};
  for (int i = 1; i <= 7; ++i)
    antes[static_cast<std::size_t>(i - 1)] = rede.trechos[i].Q;
  EquilibraAneis(rede, Lei::HazenWilliams);
  std::array<double, 7> variacao{};
  for (int i = 1; i <= 7; ++i)
    variacao[static_cast<std::size_t>(i - 1)] =
        (rede.trechos[i].Q - antes[static_cast<std::size_t>(i - 1)]) * 1000;
  return variacao;
}

TEST(Equilibrio, EntradaZeroEIgnoradaEDuplicadaContaDuasVezes) {
  const std::array<double, 7> simples = VariacaoEmUmaIteracao({1, 4, -6, -3});
  ASSERT_NE(0.0, simples[0]);
  const std::array<double, 7> comZeros = VariacaoEmUmaIteracao({0, 1, 4, 0, -6, -3, 0});
  // Every entry twice: the same correction (both sums double), applied twice.
  const std::array<double, 7> duplicada = VariacaoEmUmaIteracao({1, 4, -6, -3, 1, 4, -6, -3});
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_DOUBLE_EQ(simples[i], comZeros[i]) << "trecho " << i + 1;
    EXPECT_NEAR(2 * simples[i], duplicada[i], 1e-12) << "trecho " << i + 1;
  }
}

TEST(Equilibrio, VazaoInicialNegativaEquivaleAoTrechoInvertido) {
  // Pipe 3 entered from node 4 to node 1 with a negative flow is the same
  // pipe; its loop entry sign flips with it. Both laws balance it alike.
  for (Lei lei : {Lei::HazenWilliams, Lei::Universal}) {
    Rede direta = DuasMalhas();
    Rede invertida = DuasMalhas();
    invertida.trechos[3].JUNM = 4;
    invertida.trechos[3].JUNJ = 1;
    invertida.trechos[3].Q = -40;
    invertida.aneis[1].entradas[4] = 3;
    ResolveRede(direta, lei);
    ResolveRede(invertida, lei);
    EXPECT_NEAR(-direta.trechos[3].Q, invertida.trechos[3].Q, 1e-9);
    EXPECT_NEAR(direta.trechos[3].VEL, invertida.trechos[3].VEL, 1e-12);
    for (int no = 1; no <= 6; ++no)
      EXPECT_NEAR(direta.juncoes[no].PRESSAO, invertida.juncoes[no].PRESSAO, 1e-9);
  }
}

TEST(Equilibrio, FalhasTerminamOCalculo) {
  struct Caso {
    const char* nome;
    Lei lei;
    void (*altera)(Rede&);
  };
  const Caso casos[] = {
      {"C zero sem rugosidade", Lei::HazenWilliams,
       [](Rede& r) {
         r.trechos[2].C = 0.0;
         r.trechos[2].E = 0.0;
       }},
      {"C negativo", Lei::HazenWilliams, [](Rede& r) { r.trechos[2].C = -130.0; }},
      {"D zero (Hazen-Williams)", Lei::HazenWilliams, [](Rede& r) { r.trechos[2].D = 0.0; }},
      {"D zero (universal)", Lei::Universal, [](Rede& r) { r.trechos[2].D = 0.0; }},
      {"D negativo", Lei::HazenWilliams, [](Rede& r) { r.trechos[2].D = -0.1; }},
      {"D negativo (universal)", Lei::Universal, [](Rede& r) { r.trechos[2].D = -0.1; }},
      {"vazão inicial zero (universal)", Lei::Universal, [](Rede& r) { r.trechos[2].Q = 0; }},
      {"anel sem entrada não nula", Lei::HazenWilliams,
       [](Rede& r) { teste::PoeAneis(r, {{1, 4, -6, -3}, {0, 0}}); }},
      {"anel sem entradas", Lei::HazenWilliams,
       [](Rede& r) { r.aneis[2].NRT = 0; }},
      {"21 anéis", Lei::HazenWilliams, [](Rede& r) { r.dados.LLOPS = 21; }},
      {"31 entradas", Lei::HazenWilliams, [](Rede& r) { r.aneis[1].NRT = 31; }},
      {"trecho 101 num anel", Lei::HazenWilliams, [](Rede& r) { r.aneis[2].entradas[3] = -101.0; }},
      {"texto com número grande demais", Lei::HazenWilliams,
       [](Rede& r) { r.trechos[5].D = Campo::DeTexto("1e400"); }},
      {"vazão que estoura nas iterações", Lei::HazenWilliams,
       [](Rede& r) { r.trechos[1].Q = 1e306; }},
  };
  for (const Caso& caso : casos) {
    Rede rede = DuasMalhas();
    caso.altera(rede);
    try {
      ResolveRede(rede, caso.lei);
      ADD_FAILURE() << caso.nome << ": calculou";
    } catch (const FalhaCalculo& falha) {
      EXPECT_EQ(FalhaCalculo::Tipo::DadosInvalidos, falha.tipo()) << caso.nome;
    }
  }
}

// A coefficient that fails names its pipe and the first value its law
// cannot take; the message gives that line after its own.
TEST(Equilibrio, FalhaDoCoeficienteNomeiaOTrechoEOCampo) {
  struct Caso {
    Lei lei;
    void (*altera)(Rede&);
    const char* onde;
  };
  const Caso casos[] = {
      {Lei::HazenWilliams, [](Rede& r) { r.trechos[2].D = 0.0; },
       "O cálculo falhou no trecho 2: D(m) = 0."},
      {Lei::Universal, [](Rede& r) { r.trechos[4].D = -0.1; },
       "O cálculo falhou no trecho 4: D(m) = -.1."},
      {Lei::HazenWilliams, [](Rede& r) { r.trechos[3].C = -130.0; },
       "O cálculo falhou no trecho 3: Coef C = -130."},
      // C is the Hazen-Williams coefficient only.
      {Lei::Universal, [](Rede& r) {
         r.trechos[3].C = 0.0;
         r.trechos[5].Q = 0;
       },
       "O cálculo falhou no trecho 5: Q(l/s) = 0."},
      {Lei::HazenWilliams, [](Rede& r) { r.trechos[6].D = Campo::DeTexto("1e400"); },
       "O cálculo falhou no trecho 6: D(m) = inf."},
  };
  for (const Caso& caso : casos) {
    Rede rede = DuasMalhas();
    caso.altera(rede);
    try {
      ResolveRede(rede, caso.lei);
      ADD_FAILURE() << caso.onde << ": calculou";
    } catch (const FalhaCalculo& falha) {
      EXPECT_EQ(caso.onde, falha.onde());
      EXPECT_EQ(std::string(texto::VerifiqueDados) + '\n' + caso.onde, MensagemDeFalha(falha));
    }
  }
}

// A negative loop count walks no loop: refused by name before any table,
// also for a model the reading did not fill.
TEST(Equilibrio, AneisNegativosSaoRecusados) {
  for (const Lei lei : {Lei::HazenWilliams, Lei::Universal}) {
    Rede rede = DuasMalhas();
    rede.dados.LLOPS = -1.0;
    try {
      ResolveRede(rede, lei);
      ADD_FAILURE() << "calculou";
    } catch (const FalhaCalculo& falha) {
      EXPECT_EQ(FalhaCalculo::Tipo::ContagemNegativa, falha.tipo());
      EXPECT_EQ("O número de anéis (-1) é negativo.", MensagemDeFalha(falha));
    }
  }
}

TEST(Equilibrio, FalhaNumaIteracaoDeixaAsCorrecoesFeitasAteEla) {
  // Loop 3 lists a dangling pipe twice: under the universal law its first
  // correction brings that flow exactly to zero, and the second iteration
  // then divides 0 by 0 after loops 1 and 2 have been corrected again.
  Rede rede = DuasMalhas();
  Trecho& pendente = rede.trechos[8];
  pendente.JUNM = 6;
  pendente.JUNJ = 7;
  pendente.L = 100;
  pendente.D = 0.1;
  pendente.Q = 5;
  pendente.E = 0.1;
  rede.dados.NRS = 8;
  teste::PoeAneis(rede, {{1, 4, -6, -3}, {2, 5, -7, -4}, {8, 8}});
  CalculaCoeficientes(rede, Lei::Universal);
  EXPECT_THROW(EquilibraAneis(rede, Lei::Universal), FalhaCalculo);
  EXPECT_EQ(2, rede.resultados.IT) << "the iteration that failed";
  EXPECT_FALSE(rede.resultados.Convergiu);
  EXPECT_EQ(0.0, rede.trechos[8].Q);

  Rede duasIteracoes = DuasMalhas();
  duasIteracoes.dados.IH = 2;
  CalculaCoeficientes(duasIteracoes, Lei::Universal);
  EquilibraAneis(duasIteracoes, Lei::Universal);
  ASSERT_EQ(2, duasIteracoes.resultados.IT);
  for (int i = 1; i <= 7; ++i)
    EXPECT_EQ(duasIteracoes.trechos[i].Q, rede.trechos[i].Q) << "trecho " << i;
}

TEST(Interrupcao, PerguntaAntesDeCadaIteracaoSemMudarOResultado) {
  for (Lei lei : {Lei::HazenWilliams, Lei::Universal}) {
    Rede livre = DuasMalhas();
    Rede acompanhada = DuasMalhas();
    std::vector<std::pair<int, int>> perguntas;
    ResolveRede(livre, lei);
    ResolveRede(acompanhada, lei, [&](int iteracao, int total) {
      perguntas.emplace_back(iteracao, total);
      return true;
    });
    ASSERT_EQ(10, acompanhada.resultados.IT);
    ASSERT_EQ(10u, perguntas.size());
    for (int it = 1; it <= 10; ++it)
      EXPECT_EQ(std::make_pair(it, 100), perguntas[static_cast<std::size_t>(it - 1)]);
    EXPECT_EQ(livre.resultados.Convergiu, acompanhada.resultados.Convergiu);
    for (int i = 1; i <= 7; ++i) {
      EXPECT_EQ(livre.trechos[i].Q, acompanhada.trechos[i].Q) << "trecho " << i;
      EXPECT_EQ(livre.trechos[i].HF, acompanhada.trechos[i].HF) << "trecho " << i;
    }
    for (int no = 1; no <= 6; ++no)
      EXPECT_EQ(livre.juncoes[no].PRESSAO, acompanhada.juncoes[no].PRESSAO) << "nó " << no;
  }
}

TEST(Interrupcao, ParaNaIteracaoPedida) {
  struct Caso {
    const char* nome;
    double ih;
    bool converge;
    int paraEm; // the iteration the hook refuses; 0: none
    int perguntas;
    bool interrompido;
  };
  const Caso casos[] = {
      {"IH enorme sem convergir para onde pedido", 2147483647, false, 1000, 1000, true},
      {"recusa a primeira: nenhuma iteração", 50, true, 1, 1, true},
      {"convergiu antes de ser recusado", 50, true, 11, 10, false},
      {"IH zero: nada a perguntar", 0, true, 1, 0, false},
  };
  for (const Caso& caso : casos) {
    Rede rede = DuasMalhas();
    rede.dados.IH = caso.ih;
    if (!caso.converge) {
      rede.dados.T = -1.0;
      rede.dados.TPC = -1.0;
    }
    int perguntas = 0;
    bool interrompido = false;
    try {
      ResolveRede(rede, Lei::HazenWilliams, [&](int iteracao, int) {
        ++perguntas;
        return iteracao != caso.paraEm;
      });
    } catch (const CalculoInterrompido&) {
      interrompido = true;
    }
    EXPECT_EQ(caso.interrompido, interrompido) << caso.nome;
    EXPECT_EQ(caso.perguntas, perguntas) << caso.nome;
  }
}

} // namespace
} // namespace korva
