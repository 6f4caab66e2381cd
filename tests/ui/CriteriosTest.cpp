// The design criteria in the main window: their dialog and its refusals, the
// defaults of new projects, the file beside the project on open and save,
// the changed flag, the results marks, the picture and the check's list.
#include "files/ArquivoCriterios.h"
#include "files/ArquivoTexto.h"
#include "tests/Arquivos.h"
#include "tests/ui/RedeNaJanela.h"
#include "tests/ui/ServicosFalsos.h"
#include "ui/KORVAForm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace korva {
namespace {

namespace fs = std::filesystem;

const QString Preferencia = QStringLiteral("CriteriosDeProjeto");

class CriteriosTest : public ::testing::Test {
protected:
  CriteriosTest() {
    servicos.separador = u',';
    Recarrega();
  }

  // The main window loaded afresh, as at start-up and after "Novo".
  void Recarrega() {
    form.reset();
    form = std::make_unique<KORVAForm>(estado, servicos);
    teste::DigitaDuasMalhas(form->controles);
    form->Alterado = false;
  }

  ControlesCriterios& Dialogo() {
    form->ferramentas.CRITERIOS_Click();
    EXPECT_NE(nullptr, form->ferramentas.dialogoCriterios());
    return form->ferramentas.dialogoCriterios()->controles;
  }

  // The dialog opened, `edita` applied to it and OK pressed.
  template <class F>
  void Aceita(F edita) {
    ControlesCriterios& d = Dialogo();
    edita(d);
    d.okbotao.clicar();
    ASSERT_EQ(nullptr, form->ferramentas.dialogoCriterios()) << "OK closes the dialog";
  }

  QString Projeto(const char* nome) const { return pasta.filePath(QString::fromUtf8(nome)); }
  static QString AoLado(const QString& projeto) {
    return QTexto(CaminhoCriterios(Utf8(projeto)));
  }
  void SalvaComo(const QString& caminho) {
    servicos.arquivos.push_back(caminho);
    form->arquivo.salvacomo_Click();
  }

  QTemporaryDir pasta;
  EstadoPrograma estado;
  teste::ServicosFalsos servicos;
  std::unique_ptr<KORVAForm> form;
};

TEST_F(CriteriosTest, DialogoMostraOsCriteriosDoProjetoNoSeparadorDoUsuario) {
  const struct Caso {
    const char* nome;
    QString guardados; // the defaults kept between runs; empty: none
    const char* minima;
    const char* estatica;
    bool fixa;
    const char* maxima;
    bool comMinima;
    const char* velocidadeMinima;
  } casos[] = {
      {"built-in", QString(), "10", "40", false, "", false, ""},
      {"kept", QTexto(TextoCriterios({12.5, 45, 1.25, 0.3})), "12,5", "45", true, "1,25", true, "0,3"},
      {"kept but unreadable", QStringLiteral("pressao_minima=x\n"), "10", "40", false, "", false, ""},
  };
  for (const Caso& caso : casos) {
    servicos.preferenciasTexto.clear();
    if (!caso.guardados.isEmpty())
      servicos.preferenciasTexto[Preferencia] = caso.guardados;
    Recarrega();
    ControlesCriterios& d = Dialogo();
    EXPECT_TRUE(d.janela().visivel()) << caso.nome;
    EXPECT_TRUE(d.janela().modal()) << caso.nome;
    EXPECT_EQ(QString::fromUtf8(caso.minima), d.pressaominimatexto.texto()) << caso.nome;
    EXPECT_EQ(QString::fromUtf8(caso.estatica), d.pressaoestaticatexto.texto()) << caso.nome;
    EXPECT_EQ(!caso.fixa, d.vmaxmarca.marcada()) << caso.nome;
    EXPECT_EQ(caso.fixa, d.fixamarca.marcada()) << caso.nome;
    EXPECT_EQ(caso.fixa, d.velmaxtexto.habilitado()) << caso.nome;
    EXPECT_EQ(QString::fromUtf8(caso.maxima), d.velmaxtexto.texto()) << caso.nome;
    EXPECT_EQ(caso.comMinima, d.velminmarca.marcada()) << caso.nome;
    EXPECT_EQ(caso.comMinima, d.velmintexto.habilitado()) << caso.nome;
    EXPECT_EQ(QString::fromUtf8(caso.velocidadeMinima), d.velmintexto.texto()) << caso.nome;
    EXPECT_FALSE(d.padraomarca.marcada()) << caso.nome;
    d.cancelarbotao.clicar();
    EXPECT_EQ(nullptr, form->ferramentas.dialogoCriterios()) << caso.nome;
  }
  EXPECT_TRUE(servicos.avisos.empty());
}

TEST_F(CriteriosTest, OpcoesDaMaximaSeExcluemECaixasSeguemSuaMarca) {
  ControlesCriterios& d = Dialogo();
  d.fixamarca.clicar();
  EXPECT_TRUE(d.fixamarca.marcada());
  EXPECT_FALSE(d.vmaxmarca.marcada());
  EXPECT_TRUE(d.velmaxtexto.habilitado());
  d.fixamarca.clicar();
  EXPECT_TRUE(d.fixamarca.marcada()) << "an option clicked again stays marked";
  d.vmaxmarca.clicar();
  EXPECT_TRUE(d.vmaxmarca.marcada());
  EXPECT_FALSE(d.fixamarca.marcada());
  EXPECT_FALSE(d.velmaxtexto.habilitado());
  d.velminmarca.clicar();
  EXPECT_TRUE(d.velmintexto.habilitado());
  d.velminmarca.clicar();
  EXPECT_FALSE(d.velminmarca.marcada());
  EXPECT_FALSE(d.velmintexto.habilitado());
}

TEST_F(CriteriosTest, ValorRecusadoDeixaODialogoAbertoENadaMuda) {
  const struct Caso {
    const char* nome;
    Caixa ControlesCriterios::*caixa;
    const char* texto;
    const char* rotulo; // how the message names the value
  } casos[] = {
      {"letters", &ControlesCriterios::pressaominimatexto, "dez", "Pressão dinâmica mínima (m.c.a.):"},
      {"empty", &ControlesCriterios::pressaoestaticatexto, "", "Pressão estática máxima (m.c.a.):"},
      {"negative", &ControlesCriterios::pressaominimatexto, "-1", "Pressão dinâmica mínima (m.c.a.):"},
      {"a point under a comma separator", &ControlesCriterios::velmaxtexto, "1.5",
       "Velocidade máxima fixa (m/s):"},
      {"trailing text", &ControlesCriterios::velmintexto, "0,3 m/s", "Velocidade mínima (m/s):"},
      {"infinite", &ControlesCriterios::pressaoestaticatexto, "1e999", "Pressão estática máxima (m.c.a.):"},
  };
  for (const Caso& caso : casos) {
    servicos.avisos.clear();
    ControlesCriterios& d = Dialogo();
    d.fixamarca.clicar();
    d.velmaxtexto.defineTexto(QStringLiteral("2"));
    d.velminmarca.clicar();
    d.velmintexto.defineTexto(QStringLiteral("0,2"));
    (d.*caso.caixa).defineTexto(QString::fromUtf8(caso.texto));
    d.okbotao.clicar();
    ASSERT_NE(nullptr, form->ferramentas.dialogoCriterios()) << caso.nome << ": the dialog stays";
    ASSERT_EQ(1u, servicos.avisos.size()) << caso.nome;
    EXPECT_EQ(QStringLiteral("Critérios de projeto"), servicos.avisos[0].titulo);
    EXPECT_EQ(QString::fromUtf8(caso.rotulo) + QStringLiteral(" \"") + QString::fromUtf8(caso.texto) +
                  QStringLiteral("\" não serve: digite um número não negativo, com \",\" como "
                                 "separador decimal."),
              servicos.avisos[0].texto)
        << caso.nome;
    EXPECT_EQ(Criterios{}, estado.criterios) << caso.nome;
    EXPECT_FALSE(form->Alterado) << caso.nome;
    d.cancelarbotao.clicar();
  }
}

TEST_F(CriteriosTest, OkAplicaAoProjetoMarcaAlteradoEGuardaOPadraoSeMarcado) {
  // A box whose option is off is not read, whatever it holds.
  Aceita([](ControlesCriterios& d) {
    d.pressaominimatexto.defineTexto(QStringLiteral(" 12,5 "));
    d.fixamarca.clicar();
    d.velmaxtexto.defineTexto(QStringLiteral("1,2"));
    d.velmintexto.defineTexto(QStringLiteral("lixo"));
  });
  const Criterios projeto{12.5, 40, 1.2, {}};
  EXPECT_EQ(projeto, estado.criterios);
  EXPECT_TRUE(form->Alterado);
  EXPECT_TRUE(servicos.preferenciasTexto.empty()) << "the defaults only when asked";

  // The same values again change nothing; asked to, they become the defaults.
  form->Alterado = false;
  Aceita([](ControlesCriterios& d) { d.padraomarca.clicar(); });
  EXPECT_FALSE(form->Alterado);
  EXPECT_EQ(QTexto(TextoCriterios(projeto)), servicos.preferenciasTexto[Preferencia]);

  // Cancelar and the close box apply nothing.
  ControlesCriterios& d = Dialogo();
  d.pressaominimatexto.defineTexto(QStringLiteral("20"));
  d.janela().pedeFechamento();
  EXPECT_EQ(nullptr, form->ferramentas.dialogoCriterios());
  EXPECT_EQ(projeto, estado.criterios);

  // A new project starts from the kept defaults.
  estado.criterios = {};
  Recarrega();
  EXPECT_EQ(projeto, estado.criterios);
}

// Enter and Escape as in any dialog, and Enter in a refused value stays.
TEST_F(CriteriosTest, EnterAceitaEEscapeCancela) {
  using Tecla = ConjuntoControles::Tecla;
  ControlesCriterios& d = Dialogo();
  EXPECT_TRUE(d.janela().dialogo());
  d.pressaominimatexto.defineTexto(QStringLiteral("doze"));
  d.defineFoco(&d.pressaominimatexto);
  EXPECT_TRUE(d.teclaDaJanela(Tecla::Enter));
  ASSERT_NE(nullptr, form->ferramentas.dialogoCriterios());
  EXPECT_EQ(1u, servicos.avisos.size());
  d.pressaominimatexto.defineTexto(QStringLiteral("12"));
  EXPECT_TRUE(d.teclaDaJanela(Tecla::Enter));
  EXPECT_EQ(nullptr, form->ferramentas.dialogoCriterios());
  EXPECT_EQ(12, estado.criterios.pressaoMinima);

  ControlesCriterios& outro = Dialogo();
  outro.pressaominimatexto.defineTexto(QStringLiteral("20"));
  EXPECT_TRUE(outro.teclaDaJanela(Tecla::Escape));
  EXPECT_EQ(nullptr, form->ferramentas.dialogoCriterios());
  EXPECT_EQ(12, estado.criterios.pressaoMinima);
}

TEST_F(CriteriosTest, CriteriosAlteradosPerguntamAntesDeDeixarOProjeto) {
  Aceita([](ControlesCriterios& d) { d.pressaoestaticatexto.defineTexto(QStringLiteral("50")); });
  servicos.escolhas.push_back(Servicos::Resposta::Cancelar);
  form->arquivo.NOVO_Click();
  ASSERT_EQ(1u, servicos.perguntas.size());
  EXPECT_EQ(QStringLiteral("Você quer salvar o arquivo?ARQUIVO1?"), servicos.perguntas[0].texto);
  EXPECT_EQ(50, estado.criterios.pressaoEstaticaMaxima) << "cancelled: the project stays";
}

TEST_F(CriteriosTest, ArquivoAoLadoGravadoSoQuandoDifereDoPadraoOuJaExiste) {
  const QString krv = Projeto("rede.KRV");
  const QString criterios = AoLado(krv);
  EXPECT_EQ(QDir(pasta.path()).filePath(QStringLiteral("rede.criterios.txt")), criterios);

  SalvaComo(krv);
  ASSERT_TRUE(QFileInfo::exists(krv));
  EXPECT_FALSE(QFileInfo::exists(criterios)) << "the built-in criteria need no file";

  // Defaults of the user's that differ from the built-in ones are written.
  const Criterios meus{15, 40, {}, 0.2};
  servicos.preferenciasTexto[Preferencia] = QTexto(TextoCriterios(meus));
  Recarrega();
  const QString novo = Projeto("novo.KRV");
  SalvaComo(novo);
  EXPECT_EQ(TextoCriterios(meus), teste::BytesDe(Caminho(AoLado(novo))));

  Aceita([](ControlesCriterios& d) { d.pressaominimatexto.defineTexto(QStringLiteral("8")); });
  form->arquivo.SALVAR_Click();
  EXPECT_FALSE(form->Alterado);
  EXPECT_EQ(TextoCriterios({8, 40, {}, 0.2}), teste::BytesDe(Caminho(AoLado(novo))));

  // Back to the built-in ones: the file there is rewritten, not left to disagree.
  Aceita([](ControlesCriterios& d) {
    d.pressaominimatexto.defineTexto(QStringLiteral("10"));
    d.velminmarca.clicar();
  });
  form->arquivo.SALVAR_Click();
  EXPECT_EQ(TextoCriterios({}), teste::BytesDe(Caminho(AoLado(novo))));
  EXPECT_TRUE(servicos.avisos.empty());
}

TEST_F(CriteriosTest, GravacaoDosCriteriosQueFalhaEAvisadaENadaEGravado) {
  const QString krv = Projeto("rede.KRV");
  const QString legenda = form->controles.janela().legenda();
  ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("rede.criterios.txt"))); // a folder in the way
  Aceita([](ControlesCriterios& d) { d.pressaominimatexto.defineTexto(QStringLiteral("12")); });
  SalvaComo(krv);
  EXPECT_FALSE(QFileInfo::exists(krv)) << "the project goes with its criteria or not at all";
  ASSERT_EQ(1u, servicos.avisos.size());
  EXPECT_EQ(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(AoLado(krv)),
            servicos.avisos[0].texto);
  EXPECT_TRUE(form->Alterado);
  EXPECT_EQ(legenda, form->controles.janela().legenda());
  EXPECT_EQ((QStringList{"rede.criterios.txt"}),
            QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
      << "no temporary file left behind";
}

// A file that is there but cannot be taken is said in the words the batch
// command refuses the project with.
TEST_F(CriteriosTest, AbrirLeOArquivoAoLadoOuTomaOsPadraoEmbutidos) {
  const QString krv = Projeto("rede.KRV");
  SalvaComo(krv);
  servicos.preferenciasTexto[Preferencia] = QTexto(TextoCriterios({20, 60, {}, {}}));
  const fs::path aoLado = Caminho(AoLado(krv));
  const struct Caso {
    const char* nome;
    std::function<void()> prepara; // nothing: no file beside the project
    Criterios esperados;
    const char* motivo; // why the file was not taken, or nullptr for no message
  } casos[] = {
      {"no file: the project was saved under the built-in ones", nullptr, {}, nullptr},
      {"the file's",
       [&] { ASSERT_TRUE(GravaBytes(aoLado, "pressao_minima=12,5\nvelocidade_maxima=1.5\n")); },
       {12.5, 40, 1.5, {}},
       nullptr},
      {"malformed", [&] { ASSERT_TRUE(GravaBytes(aoLado, "pressao_minima=12\nvelocidade=2\n")); }, {},
       "linha 2: a chave \"velocidade\" não é "},
      {"a folder", [&] { ASSERT_TRUE(fs::create_directory(aoLado)); }, {}, "não foi possível lê-lo."},
      {"a link to nowhere", [&] { fs::create_symlink("nenhum.txt", aoLado); }, {},
       "o arquivo não existe."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    fs::remove(aoLado);
    if (caso.prepara)
      caso.prepara();
    servicos.avisos.clear();
    Recarrega();
    ASSERT_TRUE(form->arquivo.Abre(krv));
    EXPECT_EQ(caso.esperados, estado.criterios);
    EXPECT_FALSE(form->Alterado);
    if (caso.motivo == nullptr) {
      EXPECT_TRUE(servicos.avisos.empty());
      continue;
    }
    ASSERT_EQ(1u, servicos.avisos.size());
    const QString aviso = servicos.avisos[0].texto;
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("Os critérios de projeto em %1 não puderam ser lidos: ")
                                     .arg(AoLado(krv)) +
                                 QString::fromUtf8(caso.motivo)))
        << aviso.toStdString();
    EXPECT_TRUE(aviso.endsWith(QStringLiteral("\nValem os critérios padrão."))) << aviso.toStdString();
  }
  fs::remove(aoLado);
}

// The two-loop network's static heads are 130 m less each elevation: nodes
// 5 and 6, at 96 and 95 m, stand 34 and 35 m below NN's level.
TEST_F(CriteriosTest, ResultadosEEsquemaSeguemOsCriterios) {
  form->FORMULACAO_Click(1);
  ASSERT_NE(nullptr, form->resultados());
  const ControlesRESULT& r = form->resultados()->controles;
  form->ferramentas.ESQUEMA_Click();
  ASSERT_TRUE(servicos.esquemaAberto);

  Aceita([](ControlesCriterios& d) {
    d.pressaominimatexto.defineTexto(QStringLiteral("0"));
    d.pressaoestaticatexto.defineTexto(QStringLiteral("33,5"));
    d.fixamarca.clicar();
    d.velmaxtexto.defineTexto(QStringLiteral("10"));
  });
  EXPECT_EQ(QStringLiteral("2 nós fora dos critérios de projeto."), r.criteriosLabel.legenda());
  for (int j = 1; j <= 6; ++j) {
    EXPECT_EQ(j >= 5, !r.pressaoplan.alerta(j, 0).isEmpty()) << "node " << j;
    EXPECT_TRUE(r.pressaoplan.alerta(j, 2).isEmpty()) << "static, not the dynamic head, node " << j;
  }
  EXPECT_EQ(QStringLiteral(",9"), r.vavelplan.celula(1, 3)) << "pipe 1's VMAX, 0,6 + 1,5·0,20";
  EXPECT_TRUE(r.situacaoLabel.legenda().startsWith(
      QStringLiteral("Velocidade máxima de projeto: 10,00 m/s")));
  const QString legendaPressao = QStringLiteral("Pressão fora dos limites de projeto");
  EXPECT_FALSE(servicos.esquemas.back().contains(legendaPressao));
  ASSERT_EQ(1u, servicos.esquemasAtualizados.size()) << "the picture follows the change";
  EXPECT_TRUE(servicos.esquemasAtualizados[0].contains(legendaPressao));

  Aceita([](ControlesCriterios& d) { d.pressaoestaticatexto.defineTexto(QStringLiteral("40")); });
  EXPECT_EQ(QStringLiteral("Todos os critérios de projeto foram atendidos."), r.criteriosLabel.legenda());
  for (int j = 1; j <= 6; ++j)
    EXPECT_TRUE(r.pressaoplan.alerta(j, 0).isEmpty()) << "node " << j;
  ASSERT_EQ(2u, servicos.esquemasAtualizados.size());
  EXPECT_FALSE(servicos.esquemasAtualizados[1].contains(legendaPressao));
}

TEST_F(CriteriosTest, VerificarCriteriosListaOCalculoGuardado) {
  const auto habilitado = [this] { return form->controles.VERIFICARCRITERIOS.habilitado(); };
  EXPECT_FALSE(habilitado()) << "before any calculation";
  form->ferramentas.VERIFICARCRITERIOS_Click();
  EXPECT_TRUE(servicos.listas.empty());

  estado.criterios = {0, 33.5, 10.0, {}};
  form->FORMULACAO_Click(1);
  EXPECT_TRUE(habilitado());
  form->ferramentas.VERIFICARCRITERIOS_Click();
  ASSERT_EQ(1u, servicos.listas.size());
  EXPECT_EQ(QStringLiteral("Verificar critérios"), servicos.listas[0].first);
  const QStringList& linhas = servicos.listas[0].second;
  ASSERT_EQ(3, linhas.size());
  EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("Critérios de projeto: pressão dinâmica mínima de "
                                                  "0,00 m.c.a., pressão estática máxima de 33,50")))
      << linhas[0].toStdString();
  EXPECT_EQ(QStringLiteral("Nó 5: pressão estática 34,00 m.c.a. acima da máxima de 33,50 m.c.a."), linhas[1]);
  EXPECT_EQ(QStringLiteral("Nó 6: pressão estática 35,00 m.c.a. acima da máxima de 33,50 m.c.a."), linhas[2]);

  // A failed calculation keeps the one before, and the list says so.
  form->controles.totexto.defineTexto(QStringLiteral("1e400"));
  form->FORMULACAO_Click(1);
  form->ferramentas.VERIFICARCRITERIOS_Click();
  ASSERT_EQ(2u, servicos.listas.size());
  EXPECT_EQ(QStringLiteral("O último cálculo falhou; estes são os resultados do anterior."),
            servicos.listas[1].second.front());
  EXPECT_EQ(4, servicos.listas[1].second.size());

  // Another project forgets the calculation.
  const QString krv = Projeto("rede.KRV");
  form->controles.totexto.defineTexto(QStringLiteral("0"));
  SalvaComo(krv);
  Recarrega();
  form->FORMULACAO_Click(1);
  ASSERT_TRUE(habilitado());
  ASSERT_TRUE(form->arquivo.Abre(krv));
  EXPECT_FALSE(habilitado());
}

} // namespace
} // namespace korva
