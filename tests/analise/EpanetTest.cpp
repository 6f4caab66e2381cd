// The EPANET input file as text: the two-loop network, nodes without an
// elevation row, the title, and the networks EPANET would refuse.
#include "analise/Epanet.h"
#include "tests/calc/RedesExemplo.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

using teste::DuasMalhas;

constexpr int HazenWilliams = 1;
constexpr int Universal = 2;

std::string Texto(const QStringList& linhas) { return linhas.join(u'\n').toStdString(); }

TEST(ExportaEpanet, DuasMalhas) {
  EXPECT_EQ(Texto({"[TITLE]",
                   "KORVA ARQUIVO1",
                   "",
                   "[JUNCTIONS]",
                   " ;ID         Elev        Demand",
                   " 2           98          0",
                   " 3           97          20",
                   " 4           99          20",
                   " 5           96          0",
                   " 6           95          60",
                   "",
                   "[RESERVOIRS]",
                   " ;ID         Head",
                   " 1           130",
                   "",
                   "[PIPES]",
                   " ;ID         Node1       Node2       Length      Diameter    "
                   "Roughness   MinorLoss   Status",
                   " 1           1           2           300         200         "
                   "130         0           Open",
                   " 2           2           3           250         150         "
                   "130         0           Open",
                   " 3           1           4           200         150         "
                   "130         0           Open",
                   " 4           2           5           220         100         "
                   "130         0           Open",
                   " 5           3           6           180         100         "
                   "130         0           Open",
                   " 6           4           5           310         150         "
                   "130         0           Open",
                   " 7           5           6           260         200         "
                   "130         0           Open",
                   "",
                   "[OPTIONS]",
                   " Units       LPS",
                   " Headloss    H-W",
                   "",
                   "[END]"}),
            Texto(ExportaEpanet(DuasMalhas(), HazenWilliams, QStringLiteral("ARQUIVO1")).linhas));
}

// The fields of the line of `secao` whose first field is `id`.
QStringList Campos(const QStringList& linhas, const QString& secao, const QString& id) {
  for (qsizetype i = linhas.indexOf(secao) + 1; i > 0 && i < linhas.size(); ++i) {
    const QStringList campos = linhas[i].split(u' ', Qt::SkipEmptyParts);
    if (linhas[i].startsWith(u'['))
      break;
    if (!campos.isEmpty() && campos.front() == id)
      return campos;
  }
  return {};
}

TEST(ExportaEpanet, DarcyWeisbachComRugosidadeEmMm) {
  Rede rede = DuasMalhas();
  rede.trechos[2].E = 0.25;
  const QStringList linhas = ExportaEpanet(rede, Universal, QString()).linhas;
  EXPECT_EQ(QStringList({"Headloss", "D-W"}), Campos(linhas, "[OPTIONS]", "Headloss"));
  EXPECT_EQ(QStringList({"2", "2", "3", "250", "150", ".25", "0", "Open"}),
            Campos(linhas, "[PIPES]", "2"));
}

TEST(ExportaEpanet, NoSemLinhaDeCotaFicaNaCotaZero) {
  // Node 6 lies above NSS: its elevation is the 0 the solver's table holds.
  Rede rede = DuasMalhas();
  rede.dados.NSS = 5;
  EXPECT_EQ(QStringList({"6", "0", "60"}),
            Campos(ExportaEpanet(rede, HazenWilliams, QString()).linhas, "[JUNCTIONS]", "6"));
  // The fixed node there: the reservoir's head is the pressure head alone,
  // and node 1 is a junction feeding the network.
  rede.dados.NN = 6;
  const QStringList linhas = ExportaEpanet(rede, HazenWilliams, QString()).linhas;
  EXPECT_EQ(QStringList({"6", "30"}), Campos(linhas, "[RESERVOIRS]", "6"));
  EXPECT_EQ(QStringList({"1", "100", "-100"}), Campos(linhas, "[JUNCTIONS]", "1"));
  EXPECT_TRUE(Campos(linhas, "[JUNCTIONS]", "6").isEmpty());
}

TEST(ExportaEpanet, TituloEmAscii) {
  struct Caso {
    const char16_t* titulo;
    const char* linha;
  };
  const Caso casos[] = {
      {u"", "KORVA"},
      {u"Água Fria/Coração.KRV", "KORVA Agua Fria/Coracao.KRV"},
      {u"rede € 2\t", "KORVA rede ? 2?"},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(caso.linha,
              ExportaEpanet(DuasMalhas(), HazenWilliams, QString::fromUtf16(caso.titulo))
                  .linhas.value(1)
                  .toStdString());
  const QString longo(200, u'x');
  EXPECT_EQ(79, ExportaEpanet(DuasMalhas(), HazenWilliams, longo).linhas.value(1).size())
      << "EPANET keeps 79 characters of a title line";
}

TEST(ExportaEpanet, RedesQueOEpanetRecusa) {
  struct Caso {
    const char* nome;
    int formulacao;
    void (*altera)(Rede&);
    QStringList impedimentos;
  };
  const Caso casos[] = {
      {"sem trechos", HazenWilliams, [](Rede& r) { r.dados.NRS = 0; }, {"A rede não tem trechos."}},
      {"trechos negativos",
       HazenWilliams,
       [](Rede& r) { r.dados.NRS = -3; },
       {"A rede não tem trechos."}},
      {"150 trechos",
       HazenWilliams,
       [](Rede& r) { r.dados.NRS = 150; },
       {"O total de trechos (150) passa da capacidade de 100."}},
      {"nó fixo sem trecho",
       HazenWilliams,
       [](Rede& r) { r.dados.NN = 9; },
       {"O nó de pressão fixa (9) não é tocado por nenhum trecho."}},
      {"trecho de um nó a ele mesmo",
       HazenWilliams,
       [](Rede& r) { r.trechos[4].JUNJ = 2; },
       {"Trecho 4: liga o nó 2 a ele mesmo."}},
      {"comprimento zero",
       HazenWilliams,
       [](Rede& r) { r.trechos[3].L = 0; },
       {"Trecho 3: L(m) precisa ser um número positivo para o EPANET."}},
      {"diâmetro negativo",
       HazenWilliams,
       [](Rede& r) { r.trechos[5].D = -0.1; },
       {"Trecho 5: D(m) precisa ser um número positivo para o EPANET."}},
      {"C zero",
       HazenWilliams,
       [](Rede& r) { r.trechos[6].C = 0.0; },
       {"Trecho 6: Coef C precisa ser um número positivo para o EPANET."}},
      {"E zero",
       Universal,
       [](Rede& r) { r.trechos[6].E = 0.0; },
       {"Trecho 6: E(mm) precisa ser um número positivo para o EPANET."}},
      {"diâmetro grande demais",
       HazenWilliams,
       [](Rede& r) { r.trechos[1].D = Campo::DeTexto(QStringLiteral("1e400")); },
       {"Trecho 1: D(m) precisa ser um número positivo para o EPANET."}},
      {"cota grande demais",
       HazenWilliams,
       [](Rede& r) { r.juncoes[3].COTA = Campo::DeTexto(QStringLiteral("1e400")); },
       {"Nó 3: valor grande demais para o EPANET."}},
  };
  for (const Caso& caso : casos) {
    Rede rede = DuasMalhas();
    caso.altera(rede);
    const ArquivoEpanet arquivo = ExportaEpanet(rede, caso.formulacao, QString());
    EXPECT_EQ(Texto(caso.impedimentos), Texto(arquivo.impedimentos)) << caso.nome;
    EXPECT_TRUE(arquivo.linhas.isEmpty()) << caso.nome;
  }
  // What only the other law reads does not stop the export.
  Rede semE = DuasMalhas();
  semE.trechos[6].E = 0.0;
  EXPECT_TRUE(ExportaEpanet(semE, HazenWilliams, QString()).impedimentos.isEmpty());
  Rede semC = DuasMalhas();
  semC.trechos[6].C = 0.0;
  EXPECT_TRUE(ExportaEpanet(semC, Universal, QString()).impedimentos.isEmpty());
}

} // namespace
} // namespace korva
