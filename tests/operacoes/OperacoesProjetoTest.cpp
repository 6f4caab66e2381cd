// The project operations on files: a project opened with what lies beside
// it and the warnings about it, saved with its companions together.
#include "operacoes/OperacoesProjeto.h"

#include "files/ArquivoCriterios.h"
#include "files/ArquivoProjeto.h"
#include "files/ArquivoTexto.h"
#include "tests/Arquivos.h"
#include "textos/Textos.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

namespace fs = std::filesystem;

class OperacoesProjetoTest : public ::testing::Test {
protected:
  void SetUp() override {
    fs::copy_file(teste::CaminhoDaFixture("duas-malhas.KRV"), projeto);
  }

  teste::PastaTemporaria pasta;
  const fs::path projeto = pasta.Arquivo("rede.KRV");
  const fs::path criterios = pasta.Arquivo("rede.criterios.txt");
  const fs::path ids = pasta.Arquivo("rede.ids.txt");
};

Criterios PressaoDeVinte() {
  Criterios c;
  c.pressaoMinima = 20;
  return c;
}

// The criteria file beside the project in every state it may be found in:
// the project opens each time, and a file that is there but cannot be taken
// is said in the batch command's words, naming it, under the built-in criteria.
TEST_F(OperacoesProjetoTest, AbreComOsCriteriosAoLadoOuDizPorQueNao) {
  const auto ilegivel = [&](std::string_view motivo) {
    return texto::Preenche(texto::CriteriosIlegiveis, {criterios.string(), motivo});
  };
  const struct Caso {
    const char* nome;
    void (*prepara)(const fs::path&);
    Criterios esperados;
    std::optional<std::string> aviso;
  } casos[] = {
      {"nenhum arquivo", [](const fs::path&) {}, {}, std::nullopt},
      {"um arquivo legível",
       [](const fs::path& p) { ASSERT_TRUE(GravaBytes(p, "# mais alto\npressao_minima=20\n")); },
       PressaoDeVinte(), std::nullopt},
      {"uma ligação para nada", [](const fs::path& p) { fs::create_symlink("nenhum.txt", p); },
       {}, ilegivel(texto::ArquivoInexistente)},
      {"uma pasta", [](const fs::path& p) { ASSERT_TRUE(fs::create_directory(p)); }, {},
       ilegivel(texto::ArquivoIlegivel)},
      {"uma linha sem igual", [](const fs::path& p) { ASSERT_TRUE(GravaBytes(p, "pressao\n")); },
       {}, ilegivel("linha 1: falta o \"=\" entre a chave e o valor")},
  };
  // The project as its reader takes it alone.
  Projeto lido;
  Rede rede;
  ASSERT_EQ(std::nullopt, LeArquivoProjeto(projeto, lido, rede));
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    fs::remove(criterios);
    caso.prepara(criterios);
    const ProjetoAberto aberto = AbreProjeto(projeto);
    EXPECT_FALSE(aberto.motivo);
    EXPECT_EQ(lido.NSS, aberto.projeto.NSS);
    EXPECT_EQ(lido.trechos, aberto.projeto.trechos);
    EXPECT_EQ(caso.esperados, aberto.criterios);
    EXPECT_EQ(caso.aviso, aberto.avisoCriterios);
    EXPECT_EQ(caso.aviso, LeCriteriosAoLado(projeto).aviso);
  }
}

// The companions are read even when the project is not, so that a front end
// may refuse them first; the project's reason completes "não pôde ser aberto".
TEST_F(OperacoesProjetoTest, ProjetoIlegivelComAcompanhantesLidos) {
  fs::remove(projeto);
  fs::create_symlink("nenhum.txt", criterios);
  const ProjetoAberto aberto = AbreProjeto(projeto);
  EXPECT_EQ(std::string(texto::ArquivoInexistente), aberto.motivo);
  EXPECT_TRUE(aberto.avisoCriterios);
}

// An imported project reopened keeps its EPANET IDs; a list that is not one
// is said, and no IDs are taken.
TEST_F(OperacoesProjetoTest, AbreComOsIdsDoEpanetAoLado) {
  const std::vector<IdEpanet> lista{{TipoIdEpanet::No, "R1", 1}, {TipoIdEpanet::Trecho, "P7", 7}};
  ASSERT_TRUE(GravaBytes(ids, TextoIdsEpanet(lista)));
  EXPECT_EQ(lista, AbreProjeto(projeto).ids);

  ASSERT_TRUE(GravaBytes(ids, "no;R1;1\n"));
  const ProjetoAberto aberto = AbreProjeto(projeto);
  EXPECT_TRUE(aberto.ids.empty());
  EXPECT_EQ(texto::Preenche(texto::IdsIlegiveis, {ids.string(), texto::IdsSemFormato}),
            aberto.avisoIds);
}

// What a save writes beside the project: the criteria when they are not the
// built-in ones or their file is there already, the IDs when there are any;
// each reopens as it was saved.
TEST_F(OperacoesProjetoTest, SalvaComOsAcompanhantesQueOProjetoTem) {
  const std::vector<IdEpanet> lista{{TipoIdEpanet::No, "R1", 1}};
  const struct Caso {
    const char* nome;
    Criterios criterios;
    std::vector<IdEpanet> ids;
    bool criteriosAntes; // a file from before at the new name
    bool gravaCriterios;
  } casos[] = {
      {"os critérios padrão, sem IDs", {}, {}, false, false},
      {"outros critérios", PressaoDeVinte(), {}, false, true},
      {"os padrão sobre um arquivo de antes", {}, {}, true, true},
      {"com IDs", {}, lista, false, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const fs::path destino = pasta.Arquivo("salvo.KRV");
    const fs::path destinoCriterios = pasta.Arquivo("salvo.criterios.txt");
    const fs::path destinoIds = pasta.Arquivo("salvo.ids.txt");
    for (const fs::path& p : {destino, destinoCriterios, destinoIds})
      fs::remove(p);
    if (caso.criteriosAntes) {
      ASSERT_TRUE(GravaBytes(destinoCriterios, "pressao_minima=30\n"));
    }
    ProjetoAberto aberto = AbreProjeto(projeto);
    Projeto copia = aberto.projeto;
    Rede rede = aberto.rede;
    const std::optional<std::string> bytes = BytesDoProjeto(copia, rede);
    EXPECT_EQ(std::nullopt,
              SalvaProjeto(destino, aberto.projeto, aberto.rede, caso.criterios, caso.ids));
    EXPECT_EQ(bytes, teste::BytesDe(destino));
    EXPECT_EQ(caso.gravaCriterios, fs::exists(destinoCriterios));
    if (caso.gravaCriterios) {
      EXPECT_EQ(TextoCriterios(caso.criterios), teste::BytesDe(destinoCriterios));
    }
    EXPECT_EQ(!caso.ids.empty(), fs::exists(destinoIds));
    const ProjetoAberto reaberto = AbreProjeto(destino);
    EXPECT_EQ(caso.criterios, reaberto.criterios);
    EXPECT_EQ(caso.ids, reaberto.ids);
  }
}

// A companion that cannot be written is named, and the project file beside
// it stays as it was.
TEST_F(OperacoesProjetoTest, SalvarQueFalhaDeixaOsArquivosComoEram) {
  const fs::path destino = pasta.Arquivo("salvo.KRV");
  ASSERT_TRUE(GravaBytes(destino, "antes"));
  ASSERT_TRUE(fs::create_directory(pasta.Arquivo("salvo.criterios.txt")));
  ProjetoAberto aberto = AbreProjeto(projeto);
  EXPECT_EQ(texto::Preenche(texto::NaoGravou, {pasta.Arquivo("salvo.criterios.txt").string()}),
            SalvaProjeto(destino, aberto.projeto, aberto.rede, PressaoDeVinte(), {}));
  EXPECT_EQ("antes", teste::BytesDe(destino));
}

} // namespace
} // namespace korva
