// The project file writer: the exact bytes of a typed network, the print
// zones, the normalisation it leaves in the project, and the saves it refuses.
#include "files/ArquivoProjeto.h"
#include "tests/files/Projetos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korva {
namespace {

class GravaProjetoTest : public ::testing::Test {
protected:
  teste::PastaTemporaria pasta;
  std::filesystem::path caminho = pasta.Arquivo("rede.KRV");
  Projeto p;
  Rede rede;

  // The file's lines, an empty one after the last CR LF.
  std::vector<std::string> Linhas() const {
    const std::string bytes = teste::BytesDe(caminho);
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
      linhas.push_back(bytes.substr(inicio, fim - inicio));
    linhas.push_back(bytes.substr(inicio));
    return linhas;
  }
};

TEST_F(GravaProjetoTest, TrianguloDigitadoByteAByte) {
  teste::DigitaTriangulo(p);
  ASSERT_TRUE(GravaArquivoProjeto(caminho, p, rede));
  EXPECT_EQ(teste::BytesDe(teste::CaminhoDaFixture("triangulo.KRV")), teste::BytesDe(caminho));
  EXPECT_EQ("0.001", p.T);
  EXPECT_EQ("0", p.trechos[3][7]);
}

TEST_F(GravaProjetoTest, ProjetoEmBrancoGravaZeros) {
  ASSERT_TRUE(GravaArquivoProjeto(caminho, p, rede));
  EXPECT_EQ("0             0             0             0             0             "
            "0             0             0\r\n",
            teste::BytesDe(caminho));
  for (const std::string* campo : {&p.IH, &p.LLOPS, &p.NRS, &p.NSS})
    EXPECT_EQ("0", *campo);
  // The count rules of "0": no panel beyond the first, each grid its heading
  // and one empty row or column.
  EXPECT_EQ(1u, p.paineis.size());
  EXPECT_EQ(2, p.painel(1).linhas);
  EXPECT_EQ(2, p.linhasTrechos());
  EXPECT_EQ(2, p.colunasNos());
  EXPECT_EQ("0", rede.dados.LLOPS.texto());
}

TEST_F(GravaProjetoTest, CampoLongoDeixaUmBrancoAntesDoSeguinte) {
  // T is the header's fifth field, at column 57; TPC follows it.
  struct Caso {
    std::size_t largura;
    std::size_t colunaSeguinte;
  } casos[] = {{12, 71}, {13, 71}, {14, 85}, {27, 85}, {28, 99}};
  for (const Caso& caso : casos) {
    const std::string t = "0." + std::string(caso.largura - 2, '0');
    p.T = t;
    p.TPC = "7";
    ASSERT_TRUE(GravaArquivoProjeto(caminho, p, rede));
    const std::string cabecalho = Linhas().at(0);
    EXPECT_EQ(t + std::string(caso.colunaSeguinte - 57 - caso.largura, ' ') + '7',
              cabecalho.substr(56, caso.colunaSeguinte - 56))
        << caso.largura;
  }
}

TEST_F(GravaProjetoTest, AcentoEmUmByteNaSuaColuna) {
  teste::DigitaTriangulo(p);
  p.trechos[2][4] = "Pé";
  ASSERT_TRUE(GravaArquivoProjeto(caminho, p, rede));
  EXPECT_EQ(" 2            2             3             100           P\xE9"
            "            5             130           0.1",
            Linhas().at(6));
  EXPECT_EQ("Pé", p.trechos[2][4]);
  EXPECT_EQ("Pé", rede.trechos[2].D.texto());
}

TEST_F(GravaProjetoTest, ContagemNormalizadaRodaSuaRegra) {
  // "6,5" counts 6 while typed; saved as 6.5 it counts 7, and pipe 7, kept
  // in a hidden row, comes back into the project's rows and into the file.
  teste::DigitaDuasMalhas(p);
  p.NRS = "6,5";
  ASSERT_EQ(7, p.linhasTrechos());
  ASSERT_TRUE(GravaArquivoProjeto(caminho, p, rede));
  EXPECT_EQ("6.5", p.NRS);
  EXPECT_EQ(8, p.linhasTrechos());
  const std::vector<std::string> linhas = Linhas();
  EXPECT_EQ(" 7            5             6             260           0.20          "
            "50            130           0.1",
            linhas.at(1 + 2 * 5 + 6));
  EXPECT_EQ(1u + 2 * 5 + 7 + 6 + 1, linhas.size()) << "CR LF after the last line";
}

TEST_F(GravaProjetoTest, FalhaDeGravacaoMantemOsTextosNormalizados) {
  teste::DigitaTriangulo(p);
  EXPECT_FALSE(GravaArquivoProjeto(pasta.Arquivo("nao/existe.KRV"), p, rede));
  EXPECT_EQ("0.001", p.T);
  EXPECT_EQ("0.001", rede.dados.T.texto());
}

TEST_F(GravaProjetoTest, ContagemAbsurdaNaoGravaNemApagaOArquivo) {
  // A billion pipes, or an overflowing count, would fill the disk with zero
  // records: the save is refused before anything changes.
  struct Contagem {
    const char* nome;
    std::string Projeto::*campo;
    void (*digita)(Projeto&, std::string);
  } contagens[] = {
      {"NRS", &Projeto::NRS, [](Projeto& q, std::string t) { q.NRS = std::move(t); }},
      {"LLOPS", &Projeto::LLOPS, [](Projeto& q, std::string t) { q.defineLLOPS(std::move(t)); }},
      {"NSS", &Projeto::NSS, [](Projeto& q, std::string t) { q.NSS = std::move(t); }},
  };
  teste::DigitaTriangulo(p);
  ASSERT_TRUE(GravaArquivoProjeto(caminho, p, rede));
  const std::string antes = teste::BytesDe(caminho);
  p.T = "0,5";
  for (const Contagem& contagem : contagens) {
    const std::string texto = p.*contagem.campo;
    for (const char* valor : {"1e9", "1e400"}) {
      contagem.digita(p, valor);
      const std::vector<std::string> digitado = teste::Retrato(p);
      EXPECT_FALSE(GravaArquivoProjeto(caminho, p, rede)) << contagem.nome << valor;
      EXPECT_EQ(antes, teste::BytesDe(caminho));
      EXPECT_EQ("0,5", p.T) << "refused before normalising";
      EXPECT_EQ(digitado, teste::Retrato(p)) << contagem.nome << valor;
    }
    contagem.digita(p, texto);
  }
}

} // namespace
} // namespace korva
