// Windows-1252 both ways, CR LF lines, a save that never leaves half a file
// and follows what the target is, and why a file could not be read.
#include "files/ArquivoTexto.h"
#include "tests/Arquivos.h"
#include "textos/Textos.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace korva {
namespace {

namespace fs = std::filesystem;

TEST(Windows1252Test, AcentosEuroEFaixa80NosDoisSentidos) {
  const struct Caso {
    const char* texto;
    std::string bytes;
  } casos[] = {
      {"NÚMERO DE ANÉIS", "N\xDAMERO DE AN\xC9IS"},
      {"VAZÕES ÇÃO ñ ÿ", "VAZ\xD5" "ES \xC7\xC3O \xF1 \xFF"},
      {"€ … Œ ž Ÿ ™ – —", "\x80 \x85 \x8C \x9E \x9F \x99 \x96 \x97"},
      {"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
      {"a\tb", "a\tb"},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(caso.bytes, ParaWindows1252(caso.texto)) << caso.texto;
    EXPECT_EQ(caso.texto, DeWindows1252(caso.bytes)) << caso.texto;
  }
  // Every byte reads as one character and writes back as itself.
  std::string todos;
  for (int b = 0; b < 256; ++b)
    todos += static_cast<char>(b);
  EXPECT_EQ(256u, texto::Caracteres(DeWindows1252(todos)));
  EXPECT_EQ(todos, ParaWindows1252(DeWindows1252(todos)));
}

TEST(Windows1252Test, ForaDaPaginaOuForaDoUtf8ViraInterrogacao) {
  const struct Caso {
    const char* nome;
    std::string texto;
    std::string bytes;
  } casos[] = {
      {"fora da página", "a\u0080b\u4E2Dc\U0001F600", "a?b?c?"},
      {"byte solto", "a\xFF" "b\x80" "c", "a?b?c"},
      {"sequência longa demais", "\xC0\xAF" "x", "??x"},
      {"metade de um par substituto", "\xED\xA0\x80" "x", "?x"},
      {"sequência cortada no fim", "Ol\xC3", "Ol?"},
      {"sequência cortada no meio", "\xE2\x82" "x", "?x"},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(caso.bytes, ParaWindows1252(caso.texto)) << caso.nome;
}

// The names in a folder, hidden ones included, in order.
std::vector<std::string> Nomes(const fs::path& pasta) {
  std::vector<std::string> nomes;
  for (const fs::directory_entry& entrada : fs::directory_iterator(pasta))
    nomes.push_back(entrada.path().filename().string());
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

void Escreve(const fs::path& caminho, const std::string& bytes) {
  std::ofstream(caminho, std::ios::binary) << bytes;
}

class ArquivoTextoTest : public ::testing::Test {
protected:
  teste::PastaTemporaria pasta;
  fs::path Caminho(const char* nome) const { return pasta.Arquivo(nome); }
};

TEST_F(ArquivoTextoTest, CadaLinhaTerminaComCrLf) {
  const fs::path caminho = Caminho("rede.dat");
  ASSERT_TRUE(GravaLinhas(caminho, {"PRESSÃO ", "", "fim"}));
  EXPECT_EQ("PRESS\xC3O \r\n\r\nfim\r\n", teste::BytesDe(caminho));
  ASSERT_TRUE(GravaLinhas(caminho, {}));
  EXPECT_EQ("", teste::BytesDe(caminho));
}

TEST_F(ArquivoTextoTest, FalhaDeGravacaoPreservaOArquivoAnterior) {
  // A file size limit makes the write fail part way, for root as for anyone.
  const fs::path caminho = Caminho("rede.KRV");
  ASSERT_TRUE(GravaLinhas(caminho, {"antigo"}));
  rlimit antes{};
  ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &antes));
  const auto sinalAntes = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite = antes;
  limite.rlim_cur = 1024;
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &limite));
  const bool gravou = GravaLinhas(caminho, std::vector<std::string>(200, "novo e longo"));
  setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, sinalAntes);
  EXPECT_FALSE(gravou);
  EXPECT_EQ("antigo\r\n", teste::BytesDe(caminho));
  EXPECT_EQ(std::vector<std::string>{"rede.KRV"}, Nomes(pasta.caminho()))
      << "no temporary file left behind";
}

TEST_F(ArquivoTextoTest, CaminhoImpossivelNaoGrava) {
  EXPECT_FALSE(GravaLinhas(Caminho("nao/existe/rede.KRV"), {"x"}));
  EXPECT_FALSE(fs::exists(Caminho("nao")));
  ASSERT_TRUE(GravaLinhas(Caminho("arquivo"), {"x"}));
  EXPECT_FALSE(GravaLinhas(Caminho("arquivo/rede.KRV"), {"y"}));
  EXPECT_EQ(std::vector<std::string>{"arquivo"}, Nomes(pasta.caminho()));
}

TEST_F(ArquivoTextoTest, PastaComoDestinoRecusadaEIntacta) {
  const fs::path destino = Caminho("rede.KRV");
  fs::create_directory(destino);
  Escreve(destino / "dentro", "conteúdo");
  EXPECT_FALSE(GravaBytes(destino, "novo")) << "a folder is no file";
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(destino)));
  EXPECT_EQ(std::vector<std::string>{"dentro"}, Nomes(destino));
  EXPECT_EQ("conteúdo", teste::BytesDe(destino / "dentro"));
  EXPECT_EQ(std::vector<std::string>{"rede.KRV"}, Nomes(pasta.caminho()))
      << "no temporary file left behind";
}

TEST_F(ArquivoTextoTest, LinkSeguidoAteOArquivoQueNomeia) {
  // Each link is created from `link` to `alvo`, relative to the folder; the
  // file at the end of the chain is replaced, every link stays as it was.
  const struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> links;
    const char* arquivo;
  } casos[] = {
      {"na mesma pasta", {{"atalho.KRV", "rede.KRV"}}, "rede.KRV"},
      {"para uma subpasta", {{"atalho.KRV", "sub/rede.KRV"}}, "sub/rede.KRV"},
      {"para outro link", {{"atalho.KRV", "meio.KRV"}, {"meio.KRV", "sub/rede.KRV"}},
       "sub/rede.KRV"},
  };
  for (const Caso& caso : casos) {
    teste::PastaTemporaria local;
    fs::create_directory(local.Arquivo("sub"));
    const fs::path arquivo = local.caminho() / caso.arquivo;
    Escreve(arquivo, "antigo");
    for (const auto& [link, alvo] : caso.links)
      fs::create_symlink(alvo, local.Arquivo(link));
    const std::vector<std::string> nomes = Nomes(local.caminho());
    const std::vector<std::string> nomesSub = Nomes(local.Arquivo("sub"));

    ASSERT_TRUE(GravaBytes(local.Arquivo("atalho.KRV"), "novo")) << caso.nome;
    EXPECT_EQ("novo", teste::BytesDe(arquivo)) << caso.nome;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(arquivo))) << caso.nome;
    for (const auto& [link, alvo] : caso.links) {
      EXPECT_TRUE(fs::is_symlink(local.Arquivo(link))) << caso.nome << ' ' << link;
      EXPECT_EQ(fs::path(alvo), fs::read_symlink(local.Arquivo(link))) << caso.nome << ' ' << link;
    }
    EXPECT_EQ(nomes, Nomes(local.caminho())) << caso.nome << ": no temporary file left behind";
    EXPECT_EQ(nomesSub, Nomes(local.Arquivo("sub"))) << caso.nome;
  }
}

TEST_F(ArquivoTextoTest, ArquivoSubstituidoGuardaSuasPermissoes) {
  const fs::path caminho = Caminho("rede.KRV");
  for (const mode_t modo : {0600, 0640, 0644, 0755, 0444}) {
    Escreve(caminho, "antigo");
    ASSERT_EQ(0, ::chmod(caminho.c_str(), modo));
    ASSERT_TRUE(GravaBytes(caminho, "novo")) << std::oct << modo;
    struct stat estado {};
    ASSERT_EQ(0, ::stat(caminho.c_str(), &estado));
    EXPECT_EQ(modo, estado.st_mode & 07777) << std::oct << modo;
    EXPECT_EQ("novo", teste::BytesDe(caminho)) << std::oct << modo;
    EXPECT_EQ(std::vector<std::string>{"rede.KRV"}, Nomes(pasta.caminho())) << std::oct << modo;
  }
}

TEST_F(ArquivoTextoTest, FifoRecebeOsBytesNoLugar) {
  const fs::path fifo = Caminho("saida");
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
  // The read end and a spare write end are open before the save, so that
  // neither side blocks on opening and the reader sees the end of the data
  // only once the spare end is closed, whatever the save did.
  const int leitura = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_LE(0, leitura);
  const int reserva = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_LE(0, reserva);
  ASSERT_EQ(0, ::fcntl(leitura, F_SETFL, 0));
  std::string recebido;
  std::thread leitor([&] {
    char bloco[4096];
    for (ssize_t n; (n = ::read(leitura, bloco, sizeof bloco)) > 0;)
      recebido.append(bloco, static_cast<std::size_t>(n));
  });
  // More than a pipe holds: the save waits for the reader part way.
  std::string bytes;
  for (int i = 0; bytes.size() < 300'000; ++i)
    bytes += std::to_string(i) + "\r\n";
  const bool gravou = GravaBytes(fifo, bytes);
  ::close(reserva);
  leitor.join();
  ::close(leitura);

  EXPECT_TRUE(gravou);
  EXPECT_TRUE(recebido == bytes) << recebido.size() << " of " << bytes.size() << " bytes";
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
  EXPECT_EQ(std::vector<std::string>{"saida"}, Nomes(pasta.caminho()));
}

// A project and its companions are written as one: either every file holds
// its new bytes or every one is as it was, and nothing is left beside them.
TEST_F(ArquivoTextoTest, ConjuntoGravadoInteiroOuNada) {
  const auto prepara = [](const teste::PastaTemporaria& local) {
    Escreve(local.Arquivo("rede.KRV"), "projeto antigo");
    Escreve(local.Arquivo("rede.criterios.txt"), "criterios antigos");
    ASSERT_EQ(0, ::chmod(local.Arquivo("rede.KRV").c_str(), 0640));
  };
  {
    teste::PastaTemporaria local;
    prepara(local);
    const ArquivoAGravar conjunto[] = {{local.Arquivo("rede.KRV"), "projeto novo"},
                                       {local.Arquivo("rede.criterios.txt"), "criterios novos"},
                                       {local.Arquivo("rede.ids.txt"), "ids"}};
    EXPECT_EQ(std::nullopt, GravaJuntos(conjunto));
    EXPECT_EQ("projeto novo", teste::BytesDe(local.Arquivo("rede.KRV")));
    EXPECT_EQ("criterios novos", teste::BytesDe(local.Arquivo("rede.criterios.txt")));
    EXPECT_EQ("ids", teste::BytesDe(local.Arquivo("rede.ids.txt")));
    struct stat estado {};
    ASSERT_EQ(0, ::stat(local.Arquivo("rede.KRV").c_str(), &estado));
    EXPECT_EQ(0640u, estado.st_mode & 07777);
    EXPECT_EQ((std::vector<std::string>{"rede.KRV", "rede.criterios.txt", "rede.ids.txt"}),
              Nomes(local.caminho()));
  }
  // The third file cannot be written: the two before it stay as they were.
  const struct Caso {
    const char* nome;
    void (*impede)(const teste::PastaTemporaria&);
    const char* terceiro;
  } casos[] = {
      {"uma pasta no lugar", [](const teste::PastaTemporaria& l) { fs::create_directory(l.Arquivo("rede.ids.txt")); },
       "rede.ids.txt"},
      {"numa pasta que não existe", [](const teste::PastaTemporaria&) {}, "nao/existe.txt"},
      {"o primeiro por um link",
       [](const teste::PastaTemporaria& l) { fs::create_symlink("rede.KRV", l.Arquivo("atalho.txt")); },
       "atalho.txt"},
      {"o segundo por outro caminho", [](const teste::PastaTemporaria&) {}, "sub/../rede.criterios.txt"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    teste::PastaTemporaria local;
    prepara(local);
    fs::create_directory(local.Arquivo("sub"));
    caso.impede(local);
    const std::vector<std::string> nomes = Nomes(local.caminho());
    const ArquivoAGravar conjunto[] = {{local.Arquivo("rede.KRV"), "projeto novo"},
                                       {local.Arquivo("rede.criterios.txt"), "criterios novos"},
                                       {local.Arquivo(caso.terceiro), "ids"}};
    EXPECT_EQ(std::optional<std::size_t>(2), GravaJuntos(conjunto));
    EXPECT_EQ("projeto antigo", teste::BytesDe(local.Arquivo("rede.KRV")));
    EXPECT_EQ("criterios antigos", teste::BytesDe(local.Arquivo("rede.criterios.txt")));
    EXPECT_EQ(nomes, Nomes(local.caminho())) << "no temporary file left behind";
    EXPECT_TRUE(Nomes(local.Arquivo("sub")).empty());
  }
}

// Bytes sent down a FIFO cannot be taken back, so they go only once every
// other file of the set is ready to be renamed.
TEST_F(ArquivoTextoTest, FifoDoConjuntoNaoRecebeNadaQuandoOutroFalha) {
  const fs::path fifo = Caminho("saida");
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
  const int leitura = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_LE(0, leitura);
  fs::create_directory(Caminho("pasta"));
  const ArquivoAGravar conjunto[] = {{fifo, "relatorio"}, {Caminho("pasta"), "ids"}};
  EXPECT_EQ(std::optional<std::size_t>(1), GravaJuntos(conjunto));
  char bloco[16];
  EXPECT_EQ(0, ::read(leitura, bloco, sizeof bloco)) << "nothing was written to the FIFO";
  ::close(leitura);
  EXPECT_EQ((std::vector<std::string>{"pasta", "saida"}), Nomes(pasta.caminho()));
}

TEST_F(ArquivoTextoTest, DispositivoEscritoNoLugar) {
  // A terminal of the test's own, named and through a link: its bytes come
  // through, and the device and the link stay what they were.
  teste::TerminalProprio terminal;
  const fs::path link = Caminho("terminal");
  fs::create_symlink(terminal.caminho(), link);
  struct stat antes {};
  ASSERT_EQ(0, ::lstat(terminal.caminho().c_str(), &antes));
  ASSERT_TRUE(S_ISCHR(antes.st_mode));

  for (const fs::path& alvo : {terminal.caminho(), link}) {
    SCOPED_TRACE(alvo.string());
    EXPECT_TRUE(GravaBytes(alvo, "P\xE9\r\n"));
    EXPECT_EQ("P\xE9\r\n", terminal.Recebido());
    struct stat depois {};
    ASSERT_EQ(0, ::lstat(terminal.caminho().c_str(), &depois));
    EXPECT_TRUE(S_ISCHR(depois.st_mode));
    EXPECT_EQ(antes.st_rdev, depois.st_rdev);
    EXPECT_EQ(antes.st_ino, depois.st_ino);
    EXPECT_EQ(antes.st_mode, depois.st_mode);
    EXPECT_EQ(terminal.caminho(), fs::read_symlink(link));
    EXPECT_EQ(std::vector<std::string>{"terminal"}, Nomes(pasta.caminho()));
  }
}

TEST_F(ArquivoTextoTest, LeituraDizPorQueNaoLeu) {
  const fs::path caminho = Caminho("rede.KRV");
  ASSERT_TRUE(GravaLinhas(caminho, {"Pé"}));
  const ConteudoArquivo lido = LeBytes(caminho);
  ASSERT_TRUE(lido.bytes.has_value());
  EXPECT_EQ("P\xE9\r\n", *lido.bytes);

  const ConteudoArquivo ausente = LeBytes(Caminho("outro.KRV"));
  EXPECT_FALSE(ausente.bytes.has_value());
  EXPECT_EQ("o arquivo não existe.", ausente.motivo);

  if (geteuid() != 0) {
    ASSERT_EQ(0, ::chmod(caminho.c_str(), S_IWUSR));
    const ConteudoArquivo proibido = LeBytes(caminho);
    EXPECT_FALSE(proibido.bytes.has_value());
    EXPECT_EQ("não há permissão para lê-lo.", proibido.motivo);
  }
}

TEST_F(ArquivoTextoTest, ArquivoGrandeDemaisRecusado) {
  // Sparse files: their size costs no disk.
  const struct Caso {
    const char* nome;
    std::uintmax_t tamanho;
    bool lido;
  } casos[] = {
      {"no limite", TamanhoMaximoArquivo, true},
      {"um byte além", TamanhoMaximoArquivo + 1, false},
      {"muito além", std::uintmax_t{1} << 40, false},
  };
  for (const Caso& caso : casos) {
    const fs::path caminho = Caminho("grande.KRV");
    Escreve(caminho, "");
    fs::resize_file(caminho, caso.tamanho);
    const ConteudoArquivo lido = LeBytes(caminho);
    EXPECT_EQ(caso.lido, lido.bytes.has_value()) << caso.nome;
    if (lido.bytes)
      EXPECT_EQ(caso.tamanho, lido.bytes->size()) << caso.nome;
    else
      EXPECT_EQ("tem mais de 16 MiB, muito mais do que qualquer projeto.", lido.motivo) << caso.nome;
  }
  // A device that never ends is read only up to the limit.
  const ConteudoArquivo zeros = LeBytes("/dev/zero");
  EXPECT_FALSE(zeros.bytes.has_value());
  EXPECT_EQ(std::string(texto::ArquivoGrandeDemais), zeros.motivo);
}

} // namespace
} // namespace korva
