// Every text the user sees, typed once: captions, headings, menu items and
// messages of both windows, and the pieces of the results heading.
#pragma once

#include <QString>

namespace korva::texto {

inline const QString Programa = QStringLiteral("KORVA");
inline const QString SemTela = QStringLiteral(
    "KORVA: nenhuma tela disponível para abrir a janela (verifique DISPLAY ou WAYLAND_DISPLAY).");

// Main window.
inline const QString TotalTrechos = QStringLiteral("Total de trechos:");
inline const QString CaracteristicasTrecho = QStringLiteral("Características do trecho:");
inline const QString CotasNos = QStringLiteral("Cotas dos nós (m)");
inline const QString CargaPressao = QStringLiteral("Carga de pressão no nó escolhido(m.c.a.):");
inline const QString NoPressao = QStringLiteral("Nó escolhido para fixar a pressão incial:");
inline const QString ToleranciaPerda = QStringLiteral("Tolerância na perda de carga: (m)");
inline const QString ToleranciaVazao = QStringLiteral("Tolerância na vazão: (m3/s)");
inline const QString MaximoIteracoes = QStringLiteral("Número máximo de iterações:");
inline const QString NumeroAneis = QStringLiteral("Número de anéis:");
inline const QString NumeroNos = QStringLiteral("Número de nós:");
inline const QString NumeroTrechosAnel = QStringLiteral("Número de trechos:");
inline const QString Anel = QStringLiteral("Anel "); // followed by the loop number
inline const QString Anterior = QStringLiteral("anterior");
inline const QString Proximo = QStringLiteral("próximo");

inline const QString MenuArquivo = QStringLiteral("Arquivo");
inline const QString Novo = QStringLiteral("Novo");
inline const QString Abrir = QStringLiteral("Abrir...");
inline const QString Salvar = QStringLiteral("Salvar");
inline const QString SalvarComo = QStringLiteral("Salvar como...");
inline const QString Imprimir = QStringLiteral("Imprimir");
inline const QString Sair = QStringLiteral("Sair");
inline const QString MenuCalcular = QStringLiteral("Calcular");
inline const QString HazenWilliams = QStringLiteral("Hazen Williams");
inline const QString FormulaUniversal = QStringLiteral("Fórmula Universal");

inline const QString Trecho = QStringLiteral("Trecho");
inline const QString NoMontante = QStringLiteral("NóMon");
inline const QString NoJusante = QStringLiteral("NóJus");
inline const QString Comprimento = QStringLiteral("L(m)");
inline const QString Diametro = QStringLiteral("D(m)");
inline const QString Vazao = QStringLiteral("Q(l/s)");
inline const QString CoeficienteC = QStringLiteral("Coef C");
inline const QString Rugosidade = QStringLiteral("E(mm)");
inline const QString No = QStringLiteral("Nó");
inline const QString Cota = QStringLiteral("Cota");
inline const QString ComSinal = QStringLiteral("c/sinal");

// The main window's caption when it is loaded, before any file is opened or saved.
inline const QString LegendaInicial = QStringLiteral("KORVA (ARQUIVO1)");

// Calculation.
inline const QString EntradaDados = QStringLiteral("Entrada de dados");
inline const QString VerifiqueDados = QStringLiteral(
    "Verifique se os dados são todos valores numéricos ou se formatação numérica dos "
    "decimais está correta (, ou .)");
inline const QString PressoesSemLigacao = QStringLiteral(
    "Não foi possível calcular as pressões: há trechos sem ligação com o nó escolhido para "
    "fixar a pressão inicial.");
// The law's sentence is padded with blanks to a fixed width.
inline const QString CabecalhoHazenWilliams =
    QStringLiteral("PELA FÓRMULA DE HAZEN WILLIAMS PARA A PERDA DE CARGA").leftJustified(68);
inline const QString CabecalhoUniversal =
    QStringLiteral("PELA FÓRMULA UNIVERSAL PARA A PERDA DE CARGA").leftJustified(80);
inline const QString CabecalhoVazoesApos = QStringLiteral(" AS VAZÕES E VELOCIDADES APÓS ");
inline const QString CabecalhoIteracoes = QStringLiteral(" ITERAÇÕES SÃO: ");

// File commands and dialogs.
inline const QString AbrirArquivo = QStringLiteral("ABRIR ARQUIVO");
inline const QString SalvarComoTitulo = QStringLiteral("Salvar como ...");
inline const QString ArquivosKorva = QStringLiteral("ARQUIVOS KORVA");
inline const QString ArquivosDados = QStringLiteral("ARQUIVOS DE DADOS");
inline const QString GravarSobre = QStringLiteral("Gravar sobre arquivo já existente?");
inline const QString QuerSalvar = QStringLiteral("Você quer salvar o arquivo?"); // + name + "?"
inline const QString LegendaArquivo = QStringLiteral("KORVA("); // + path + ")"
inline const QString NaoGravou = QStringLiteral("Não foi possível gravar o arquivo "); // + path + "."
inline const QString NaoAbriu = QStringLiteral("O arquivo %1 não pôde ser aberto: %2");
inline const QString ArquivoInexistente = QStringLiteral("o arquivo não existe.");
inline const QString ArquivoSemPermissao = QStringLiteral("não há permissão para lê-lo.");
inline const QString ArquivoIlegivel = QStringLiteral("não foi possível lê-lo.");
inline const QString ArquivoNaoTexto = QStringLiteral("não é um arquivo de texto.");
inline const QString ArquivoIncompleto =
    QStringLiteral("termina antes de todos os dados que o cabeçalho anuncia.");

// Printing.
inline const QString SemImpressora = QStringLiteral(
    "Nenhuma impressora está disponível. Deseja salvar a impressão como um arquivo PDF?");
inline const QString ArquivosPdf = QStringLiteral("ARQUIVOS PDF");
inline const QString ImpressoraNaoIniciou = QStringLiteral("A impressão não pôde ser iniciada.");
inline const QString ImpressoraFalhou = QStringLiteral("A impressora informou um erro.");

// A fault that escaped a reaction; the program goes on.
inline const QString FalhaInesperada = QStringLiteral(
    "Ocorreu um erro inesperado (%1). O programa continua e os dados digitados foram mantidos.");

// Results window.
inline const QString Resultados = QStringLiteral("RESULTADOS(ARQUIVO1)");
inline const QString SalvarResposta = QStringLiteral("Salvar resp.");
inline const QString Fechar = QStringLiteral("Fechar");
inline const QString VelocidadeTitulo = QStringLiteral("Vel(m/s)");
inline const QString VelocidadeMaxima = QStringLiteral("Vmax(m/s)");
inline const QString Juncao = QStringLiteral("Junção");
inline const QString CotaPiezometrica = QStringLiteral("Cota Piez");
inline const QString Pressao = QStringLiteral("Pressão");
inline const QString ComprimentoTotal = QStringLiteral("COMPRIMENTO TOTAL DA REDE = ");
inline const QString Metros = QStringLiteral("m");
inline const QString CustoTubulacoes = QStringLiteral("CUSTO DAS TUBULAÇÕES = R$");

// Network picture ("Esquema da rede") and its window.
inline const QString EsquemaRede = QStringLiteral("Esquema da rede");
inline const QString EsquemaComResultados =
    QStringLiteral("Vazões (L/s) e cargas de pressão (m) do último cálculo");
inline const QString EsquemaSemResultados =
    QStringLiteral("Antes do cálculo: só os números dos trechos e dos nós");
inline const QString LitrosPorSegundo = QStringLiteral("L/s");
inline const QString MetrosPorSegundo = QStringLiteral("m/s");
inline const QString Velocidade = QStringLiteral("V = %1 m/s");
inline const QString PressaoNaoCalculada = QStringLiteral("indeterminada");
inline const QString DicaTrecho = QStringLiteral("Trecho %1: nó %2 → nó %3, L = %4 m");
inline const QString DicaResultadoTrecho =
    QStringLiteral("Q = %1 L/s, V = %2 m/s, Vmax = %3 m/s");
inline const QString DicaNo = QStringLiteral("Nó %1");
inline const QString DicaPressao = QStringLiteral("carga de pressão %1 m");
inline const QString LegendaNo = QStringLiteral("Nó");
inline const QString LegendaNoPressao = QStringLiteral("Nó e sua carga de pressão (m)");
inline const QString LegendaNoFixo = QStringLiteral("Nó de pressão fixada");
inline const QString LegendaMenorPressao = QStringLiteral("Menor carga de pressão");
inline const QString LegendaTrecho = QStringLiteral("Trecho");
inline const QString LegendaTrechoVazao = QStringLiteral("Trecho e sua vazão (L/s)");
inline const QString LegendaSentido = QStringLiteral("Sentido do escoamento");
inline const QString LegendaAcimaVmax = QStringLiteral("Velocidade acima da máxima (V > Vmax)");
inline const QString Ampliar = QStringLiteral("Ampliar");
inline const QString Reduzir = QStringLiteral("Reduzir");
inline const QString AjustarJanela = QStringLiteral("Ajustar à janela");
inline const QString SalvarImagem = QStringLiteral("Salvar imagem...");
inline const QString SalvarImagemTitulo = QStringLiteral("Salvar imagem");
inline const QString ImagemSvg = QStringLiteral("Imagem SVG");
inline const QString ImagemPng = QStringLiteral("Imagem PNG");
inline const QString NaoGravouImagem = QStringLiteral("Não foi possível gravar a imagem %1.");
inline const QString FalhaLayout = QStringLiteral("o Graphviz não conseguiu dispor a rede");

} // namespace korva::texto
