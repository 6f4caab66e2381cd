// The batch command in process: its report equals what the window's
// "Salvar resp." writes for the same file and law, its exit statuses and
// messages, several projects into a folder, the check and the export.
#include "app/Lote.h"
#include "app/Separador.h"
#include "tests/Arquivos.h"
#include "tests/ui/ServicosFalsos.h"
#include "ui/KORVAForm.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace korva {
namespace {

struct Execucao {
  int codigo;
  QByteArray saida;
  QString erros;
};

// The command's own entry point, with no form and no display.
Execucao Executa(const QStringList& argumentos, QChar separador = u'.') {
  std::vector<std::string> lista;
  for (const QString& argumento : argumentos)
    lista.push_back(argumento.toStdString());
  std::ostringstream saida;
  std::ostringstream erros;
  const int codigo = ExecutaLote(lista, saida, erros, QString(separador).toStdString());
  return {codigo, QByteArray::fromStdString(saida.str()), QString::fromStdString(erros.str())};
}

class LoteTest : public ::testing::Test {
protected:
  QString Caminho(const char* nome) const { return pasta.filePath(QString::fromUtf8(nome)); }
  QTemporaryDir pasta;
};

// What "Salvar resp." writes after "Abrir..." and the calculation menu.
QByteArray RelatorioDaJanela(const QString& projeto, int lei, QChar separador, const QString& destino) {
  EstadoPrograma estado;
  teste::ServicosFalsos servicos;
  servicos.separador = separador;
  KORVAForm form(estado, servicos);
  EXPECT_TRUE(form.Abre(projeto));
  form.FORMULACAO_Click(lei);
  EXPECT_NE(nullptr, form.resultados());
  if (form.resultados() == nullptr)
    return {};
  servicos.arquivos.push_back(destino);
  servicos.respostas.push_back(true); // overwrite the previous case's file
  form.resultados()->salvresp_Click();
  return teste::BytesDoArquivo(destino);
}

TEST_F(LoteTest, RelatorioIgualAoQueAJanelaGrava) {
  const struct Caso {
    const char* projeto;
    const char* lei;
    int codigoLei;
    const char* golden;
  } casos[] = {
      {"triangulo-hazen-williams.KRV", "--hazen-williams", 1, "triangulo-hazen-williams.DAT"},
      {"quadrado-universal.KRV", "--universal", 2, "quadrado-universal.DAT"},
  };
  for (const Caso& caso : casos)
    for (QChar separador : {QChar(u'.'), QChar(u',')}) {
      SCOPED_TRACE(std::string(caso.projeto) + " " + char(separador.unicode()));
      const QString projeto = teste::Fixture(caso.projeto);
      const QByteArray janela =
          RelatorioDaJanela(projeto, caso.codigoLei, separador, Caminho("janela.DAT"));
      ASSERT_FALSE(janela.isEmpty());

      const Execucao padrao = Executa({QString::fromUtf8(caso.lei), projeto}, separador);
      EXPECT_EQ(SaidaSucesso, padrao.codigo);
      EXPECT_EQ(janela, padrao.saida) << "standard output";
      const Execucao arquivo =
          Executa({QString::fromUtf8(caso.lei), projeto, QStringLiteral("-o"), Caminho("lote.DAT")},
                  separador);
      EXPECT_EQ(SaidaSucesso, arquivo.codigo);
      EXPECT_EQ(janela, teste::BytesDoArquivo(Caminho("lote.DAT"))) << "-o FILE";
      EXPECT_TRUE(arquivo.saida.isEmpty());

      // --ponto forces the point whatever the user's separator.
      const Execucao ponto = Executa({QString::fromUtf8(caso.lei), QStringLiteral("--ponto"), projeto},
                                     separador);
      EXPECT_EQ(teste::BytesDoArquivo(teste::Fixture(caso.golden)), ponto.saida) << "the hand-written report";
      EXPECT_EQ(QString(), ponto.erros);
    }
  EXPECT_EQ(Executa({teste::Fixture("triangulo-hazen-williams.KRV")}).saida,
            teste::BytesDoArquivo(teste::Fixture("triangulo-hazen-williams.DAT")))
      << "Hazen-Williams by default";
}

TEST_F(LoteTest, CodigosDeSaidaEMensagens) {
  const QString truncado = teste::Fixture("truncado.KRV");
  const QString ausente = Caminho("ausente.KRV");
  const struct Caso {
    const char* nome;
    QStringList argumentos;
    int codigo;
    QString mensagem; // a part of standard error
    bool relatorio;
  } casos[] = {
      {"falha no cálculo", {teste::Fixture("diametro-zero.KRV")}, SaidaFalhaCalculo,
       teste::Fixture("diametro-zero.KRV") + QStringLiteral(": Verifique se os dados são todos valores"),
       false},
      {"equilíbrio que não converge", {teste::Fixture("triangulo-uma-iteracao.KRV")}, SaidaSucesso,
       QStringLiteral("aviso: ") + teste::Fixture("triangulo-uma-iteracao.KRV") +
           QStringLiteral(": o equilíbrio parou após 1 iterações"),
       true},
      {"arquivo truncado", {truncado}, SaidaArquivo,
       QStringLiteral("O arquivo ") + truncado + QStringLiteral(" não pôde ser aberto: "), false},
      {"arquivo ausente", {ausente}, SaidaArquivo, QStringLiteral("o arquivo não existe."), false},
      {"opção desconhecida", {QStringLiteral("--rapido"), truncado}, SaidaUso,
       QStringLiteral("opção desconhecida: --rapido"), false},
      {"sem projeto", {QStringLiteral("--universal")}, SaidaUso,
       QStringLiteral("nenhum projeto indicado"), false},
      {"duas fórmulas", {QStringLiteral("--universal"), QStringLiteral("--hazen-williams"), truncado},
       SaidaUso, QStringLiteral("escolha só uma fórmula"), false},
      {"-o sem valor", {truncado, QStringLiteral("-o")}, SaidaUso,
       QStringLiteral("a opção -o precisa de um valor"), false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const Execucao execucao = Executa(caso.argumentos);
    EXPECT_EQ(caso.codigo, execucao.codigo);
    EXPECT_TRUE(execucao.erros.contains(caso.mensagem)) << execucao.erros.toStdString();
    EXPECT_EQ(caso.relatorio, !execucao.saida.isEmpty());
    EXPECT_EQ(caso.codigo == SaidaUso, execucao.erros.contains(QStringLiteral("Uso: korva-calc")));
  }
}

TEST_F(LoteTest, VariosProjetosNumaPastaEOPiorCodigo) {
  const QString saida = Caminho("saida");
  ASSERT_TRUE(QDir().mkpath(saida));
  const Execucao execucao = Executa({teste::Fixture("triangulo-hazen-williams.KRV"),
                                     teste::Fixture("diametro-zero.KRV"), teste::Fixture("truncado.KRV"),
                                     teste::Fixture("triangulo-uma-iteracao.KRV"), QStringLiteral("-o"), saida});
  EXPECT_EQ(SaidaArquivo, execucao.codigo);
  EXPECT_EQ((QStringList{"triangulo-hazen-williams.DAT", "triangulo-uma-iteracao.DAT"}),
            QDir(saida).entryList(QDir::Files, QDir::Name))
      << "the others still written, nothing for the failures";
  EXPECT_EQ(teste::BytesDoArquivo(teste::Fixture("triangulo-hazen-williams.DAT")),
            teste::BytesDoArquivo(QDir(saida).filePath(QStringLiteral("triangulo-hazen-williams.DAT"))));
  // Calculated side by side, told in the order given.
  const qsizetype diametro = execucao.erros.indexOf(QStringLiteral("diametro-zero.KRV:"));
  const qsizetype truncado = execucao.erros.indexOf(QStringLiteral("truncado.KRV:"));
  const qsizetype aviso = execucao.erros.indexOf(QStringLiteral("aviso: "));
  EXPECT_TRUE(diametro >= 0 && diametro < truncado && truncado < aviso) << execucao.erros.toStdString();

  // Two projects of one name would leave one report: refused before any work.
  const QString outra = Caminho("outra");
  ASSERT_TRUE(QDir().mkpath(outra));
  ASSERT_TRUE(QFile::copy(teste::Fixture("truncado.KRV"), QDir(outra).filePath(QStringLiteral("triangulo-hazen-williams.KRV"))));
  const Execucao repetida =
      Executa({teste::Fixture("triangulo-hazen-williams.KRV"),
               QDir(outra).filePath(QStringLiteral("triangulo-hazen-williams.KRV")), QStringLiteral("-o"), saida});
  EXPECT_EQ(SaidaUso, repetida.codigo);
  EXPECT_TRUE(repetida.erros.contains(QStringLiteral("dois projetos teriam o mesmo relatório")));

  const Execucao semPasta =
      Executa({teste::Fixture("triangulo-hazen-williams.KRV"), teste::Fixture("quadrado-universal.KRV")});
  EXPECT_EQ(SaidaUso, semPasta.codigo);
  EXPECT_TRUE(semPasta.saida.isEmpty());
}

TEST_F(LoteTest, VerificarEExportar) {
  const Execucao limpa = Executa({QStringLiteral("--verificar"), teste::Fixture("triangulo-hazen-williams.KRV")});
  EXPECT_EQ(SaidaSucesso, limpa.codigo);
  EXPECT_TRUE(limpa.saida.startsWith("Nenhum problema encontrado.\n")) << limpa.saida.toStdString();

  const Execucao achados = Executa({QStringLiteral("--verificar"), teste::Fixture("trecho_fora_de_ordem.KRV")});
  EXPECT_EQ(SaidaAchados, achados.codigo) << achados.saida.toStdString();
  EXPECT_FALSE(achados.saida.startsWith("Nenhum problema"));

  const QString inp = Caminho("rede.inp");
  const Execucao exportada = Executa({QStringLiteral("--universal"), QStringLiteral("--epanet"), inp,
                                      teste::Fixture("quadrado-universal.KRV")});
  EXPECT_EQ(SaidaSucesso, exportada.codigo) << exportada.erros.toStdString();
  const QByteArray conteudo = teste::BytesDoArquivo(inp);
  EXPECT_TRUE(conteudo.contains("D-W")) << "the law just calculated";
  EXPECT_TRUE(conteudo.contains("[PIPES]"));

  EXPECT_EQ(SaidaFalhaCalculo,
            Executa({QStringLiteral("--epanet"), inp, teste::Fixture("diametro-zero.KRV")}).codigo);

  const QString svg = Caminho("rede.svg");
  EXPECT_EQ(SaidaSucesso, Executa({QStringLiteral("--esquema"), svg, teste::Fixture("triangulo-hazen-williams.KRV")}).codigo);
  const QByteArray desenho = teste::BytesDoArquivo(svg);
  EXPECT_TRUE(desenho.contains("<svg"));
  EXPECT_EQ(3, desenho.count("id=\"trecho-")) << "one element per pipe";
  EXPECT_EQ(3, desenho.count("data-de=")) << "drawn after calculating: the flows' arrows";
  EXPECT_EQ(SaidaUso, Executa({QStringLiteral("--esquema"), svg, QStringLiteral("--verificar"),
                               teste::Fixture("triangulo-hazen-williams.KRV")})
                          .codigo);
  EXPECT_EQ(SaidaUso, Executa({QStringLiteral("--verificar"), teste::Fixture("truncado.KRV"),
                               teste::Fixture("diametro-zero.KRV")})
                          .codigo);
}

TEST_F(LoteTest, AjudaEVersao) {
  const Execucao ajuda = Executa({QStringLiteral("--help")});
  EXPECT_EQ(SaidaSucesso, ajuda.codigo);
  EXPECT_TRUE(ajuda.saida.startsWith("Uso: korva-calc"));
  EXPECT_TRUE(QString::fromUtf8(ajuda.saida).contains(QStringLiteral("fórmula universal")));
  const Execucao versao = Executa({QStringLiteral("--version")});
  EXPECT_EQ(SaidaSucesso, versao.codigo);
  EXPECT_TRUE(versao.saida.startsWith("korva-calc "));
}

TEST(LoteCodigosTest, OMaisGraveVence) {
  const int ordem[] = {SaidaSucesso, SaidaAchados, SaidaFalhaCalculo, SaidaArquivo,
                       SaidaInterrompida, SaidaUso};
  for (std::size_t i = 0; i < std::size(ordem); ++i)
    for (std::size_t j = 0; j < std::size(ordem); ++j)
      EXPECT_EQ(ordem[std::max(i, j)], MaisGrave(ordem[i], ordem[j])) << ordem[i] << " " << ordem[j];
}

// The batch command has no Qt, yet takes the separator the window takes, from
// the same locale names, whether or not the locale is installed.
TEST(SeparadorTest, ODaJanelaParaCadaLocale) {
  int vistos = 0;
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    const QString nome = locale.name();
    for (const QString& variante : {nome, nome + QStringLiteral(".UTF-8"),
                                    nome.section(u'_', 0, 0), nome + QStringLiteral("@euro")}) {
      ++vistos;
      EXPECT_EQ(QLocale(variante).decimalPoint().toStdString(),
                SeparadorDoLocale(variante.toStdString()))
          << variante.toStdString();
    }
  }
  EXPECT_GT(vistos, 1000);
  for (const char* ponto : {"C", "POSIX", "C.UTF-8", "", "xx_YY"})
    EXPECT_EQ(".", SeparadorDoLocale(ponto)) << ponto;
}

TEST(SeparadorTest, LcAllDepoisLcNumericDepoisLang) {
  const struct Caso {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    const char* separador;
  } casos[] = {
      {"pt_BR.UTF-8", "en_US.UTF-8", "en_US.UTF-8", ","},
      {nullptr, "de_DE.UTF-8", "en_US.UTF-8", ","},
      {"", "en_US.UTF-8", "pt_BR.UTF-8", "."},
      {nullptr, nullptr, "pt_PT.UTF-8", ","},
      {nullptr, "", "", "."},
      {nullptr, nullptr, nullptr, "."},
  };
  for (const Caso& caso : casos) {
    auto ambiente = [&](const char* variavel) -> const char* {
      const std::string_view v = variavel;
      return v == "LC_ALL" ? caso.lcAll : v == "LC_NUMERIC" ? caso.lcNumeric : caso.lang;
    };
    EXPECT_EQ(caso.separador, SeparadorDoAmbiente(ambiente));
  }
}

} // namespace
} // namespace korva
