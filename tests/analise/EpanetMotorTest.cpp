// Exported networks solved by the EPANET 2.2 engine under node (tests/epanet)
// give KORVA's Hazen-Williams flows; a file the engine refuses fails.
#include "analise/Epanet.h"
#include "bench/RedesBench.h"
#include "calc/Solucao.h"
#include "files/ArquivoTexto.h"
#include "tests/calc/RedesExemplo.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace korva {
namespace {

constexpr int HazenWilliams = 1;
constexpr int Universal = 2;
const QString PastaEpanet = QStringLiteral(KORVA_PASTA_EPANET);

struct Execucao {
  int codigo = -1;
  QByteArray saida;
  QByteArray erros;
};

class EpanetMotor : public ::testing::Test {
protected:
  // CI installs both (scripts/dependencias.sh): missing, they fail the test.
  void SetUp() override {
    node_ = QStandardPaths::findExecutable(QStringLiteral("node"));
    ASSERT_FALSE(node_.isEmpty()) << "node is not on PATH (scripts/dependencias.sh installs it)";
    ASSERT_TRUE(QFileInfo::exists(PastaEpanet + "/node_modules/epanet-js/package.json"))
        << "epanet-js is missing: run `npm ci` in " << PastaEpanet.toStdString();
    ASSERT_TRUE(pasta_.isValid());
  }

  // Writes the lines as the program saves them and solves them with EPANET.
  Execucao Resolve(const QStringList& linhas) {
    const QString inp = pasta_.filePath(QStringLiteral("rede.inp"));
    EXPECT_TRUE(GravaLinhas(inp, linhas));
    QProcess processo;
    processo.setWorkingDirectory(PastaEpanet);
    processo.start(node_, {PastaEpanet + "/resolve.mjs", inp});
    Execucao execucao;
    if (!processo.waitForFinished(60000)) {
      processo.kill();
      processo.waitForFinished();
      execucao.erros = "node did not finish";
      return execucao;
    }
    execucao.codigo = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
    execucao.saida = processo.readAllStandardOutput();
    execucao.erros = processo.readAllStandardError();
    return execucao;
  }

  QString node_;
  QTemporaryDir pasta_;
};

TEST_F(EpanetMotor, VazoesDeHazenWilliamsConferemComAsDoKORVA) {
  struct Caso {
    const char* nome;
    Rede rede;
  };
  Caso casos[] = {
      {"duas malhas", teste::DuasMalhas()},
      {"nó 6 sem linha de cota", teste::DuasMalhas()},
      {"trecho 3 invertido, vazão negativa", teste::DuasMalhas()},
      {"malha de 20 anéis", bench::Malha20Aneis()},
  };
  casos[1].rede.dados.NSS = 5;
  Rede& invertida = casos[2].rede;
  invertida.trechos[3].JUNM = 4;
  invertida.trechos[3].JUNJ = 1;
  invertida.trechos[3].Q = -40;
  invertida.aneis[1].entradas[4] = 3.0;

  for (Caso& caso : casos) {
    const ArquivoEpanet arquivo = ExportaEpanet(caso.rede, HazenWilliams, caso.nome);
    ASSERT_TRUE(arquivo.impedimentos.isEmpty()) << caso.nome;
    const Execucao execucao = Resolve(arquivo.linhas);
    ASSERT_EQ(0, execucao.codigo) << caso.nome << ": EPANET refused the file\n"
                                  << execucao.erros.toStdString();
    const QJsonObject epanet = QJsonDocument::fromJson(execucao.saida).object();

    // KORVA's balance; the flows are what the engines are compared on.
    Rede& korva = caso.rede;
    CalculaCoeficientes(korva, Lei::HazenWilliams);
    EquilibraAneis(korva, Lei::HazenWilliams);
    ASSERT_TRUE(korva.resultados.Convergiu) << caso.nome;
    const int nrs = static_cast<int>(korva.dados.NRS.numero());
    ASSERT_EQ(nrs, epanet.size()) << caso.nome;
    for (int i = 1; i <= nrs; ++i) {
      const QJsonValue valor = epanet.value(QString::number(i));
      ASSERT_TRUE(valor.isDouble()) << caso.nome << ", trecho " << i;
      // EPANET's constants are 10.667, 1.852 and 4.871 against 10.64, 1.85, 4.87.
      const double q = korva.trechos[i].Q * 1000;
      EXPECT_NEAR(q, valor.toDouble(), std::max(0.05, 0.01 * std::abs(q)))
          << caso.nome << ", trecho " << i;
    }
  }
}

// KORVA fixes the friction factor at the initial flows and EPANET follows
// the flow, so their Darcy-Weisbach flows differ by a few percent: the file
// only has to be read and solved.
TEST_F(EpanetMotor, DarcyWeisbachEResolvido) {
  const Execucao execucao =
      Resolve(ExportaEpanet(teste::DuasMalhas(), Universal, QString()).linhas);
  ASSERT_EQ(0, execucao.codigo) << execucao.erros.toStdString();
  EXPECT_EQ(7, QJsonDocument::fromJson(execucao.saida).object().size());
}

TEST_F(EpanetMotor, ArquivoRecusadoFalha) {
  // Pipe 3's diameter becomes 0, which EPANET does not read.
  QStringList linhas = ExportaEpanet(teste::DuasMalhas(), HazenWilliams, QString()).linhas;
  const QString trecho3 = QStringLiteral(" 3           1           4           200         150 ");
  const auto linha = std::find_if(linhas.begin(), linhas.end(),
                                  [&](const QString& l) { return l.startsWith(trecho3); });
  ASSERT_NE(linhas.end(), linha);
  linha->replace(trecho3, trecho3.chopped(4) + QStringLiteral("0   "));
  const Execucao execucao = Resolve(linhas);
  EXPECT_NE(0, execucao.codigo);
  EXPECT_TRUE(execucao.erros.contains("Error 211")) << execucao.erros.toStdString();
}

} // namespace
} // namespace korva
