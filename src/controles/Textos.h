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
inline const QString MenuFerramentas = QStringLiteral("Ferramentas");
inline const QString VerificarRede = QStringLiteral("Verificar rede");
inline const QString ExportarEpanet = QStringLiteral("Exportar para EPANET (.inp)...");
inline const QString ArquivosEpanet = QStringLiteral("ARQUIVOS EPANET");
inline const QString EpanetImpedido = QStringLiteral("A rede não pode ser exportada para o EPANET:");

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

// Network check and export to EPANET: findings name their loop, pipe or node;
// %n are filled with numbers or the texts below.
inline const QString NenhumProblema = QStringLiteral("Nenhum problema encontrado.");
inline const QString TotalDeTrechos = QStringLiteral("O total de trechos");
inline const QString NumeroDeNos = QStringLiteral("O número de nós");
inline const QString NumeroDeAneis = QStringLiteral("O número de anéis");
inline const QString NumeroDeTrechosDoAnel = QStringLiteral("Anel %1: o número de trechos");
inline const QString ContagemAlemDaCapacidade =
    QStringLiteral("%1 (%2) passa da capacidade de %3.");
inline const QString ContagemNegativa = QStringLiteral("%1 (%2) é negativo.");
inline const QString TrechoNoInvalido =
    QStringLiteral("Trecho %1: %2 não é um número de nó (uma célula vazia conta como 0).");
inline const QString TrechoNoAcimaDoNumero =
    QStringLiteral("Trecho %1: o nó %2 passa do número de nós (%3).");
inline const QString TrechoEmLaco = QStringLiteral("Trecho %1: liga o nó %2 a ele mesmo.");
inline const QString NoSemTrecho = QStringLiteral("Nó %1: nenhum trecho chega a ele.");
inline const QString NoFixoForaDosNos =
    QStringLiteral("O nó de pressão fixa (%1) não está entre os nós 1 a %2.");
inline const QString NoFixoSemTrecho =
    QStringLiteral("O nó de pressão fixa (%1) não é tocado por nenhum trecho.");
inline const QString TrechoSemLigacao =
    QStringLiteral("Trecho %1: não está ligado ao nó de pressão fixa (%2).");
inline const QString NoSemLigacao =
    QStringLiteral("Nó %1: não está ligado ao nó de pressão fixa (%2).");
inline const QString AnelTrechoInexistente =
    QStringLiteral("Anel %1: o trecho %2 não está entre os trechos 1 a %3.");
inline const QString AnelVazio = QStringLiteral("Anel %1: não tem trechos.");
inline const QString AnelSemNoComum =
    QStringLiteral("Anel %1: os trechos %2 e %3 não têm nó em comum.");
inline const QString AnelNaoVolta =
    QStringLiteral("Anel %1: o último trecho (%2) não volta ao primeiro (%3).");
inline const QString AnelNaoFecha =
    QStringLiteral("Anel %1: os trechos não formam um caminho fechado.");
inline const QString AnelSinalContrario = QStringLiteral(
    "Anel %1: a entrada %2 contraria o sentido do anel (o trecho %3 vai do nó %4 ao nó %5).");
inline const QString AnelDependente =
    QStringLiteral("Anel %1: não é independente, é combinação dos anéis %2.");
inline const QString AnelRepetido =
    QStringLiteral("Anel %1: não é independente, repete o anel %2.");
inline const QString AnelSeAnula =
    QStringLiteral("Anel %1: as entradas se anulam e não formam um anel.");
inline const QString ListaE = QStringLiteral(" e "); // before the last item of a list
inline const QString FaltamAneis = QStringLiteral(
    "A rede tem %1 circuitos independentes (trechos - nós usados + partes ligadas) e %2 "
    "anéis: um circuito sem anel nunca é equilibrado.");
inline const QString SobramAneis = QStringLiteral(
    "A rede tem %1 circuitos independentes (trechos - nós usados + partes ligadas) e %2 "
    "anéis: há anéis demais.");
inline const QString TrechoForaDosAneis =
    QStringLiteral("Trecho %1: está num circuito, mas em nenhum anel.");
inline const QString ConsumosImplicitos =
    QStringLiteral("Consumos que as vazões iniciais implicam (entrada menos saída, L/s):");
inline const QString ConsumoNo = QStringLiteral("Nó %1: %2");
inline const QString AbastecimentoNoFixo =
    QStringLiteral("Nó %1 (pressão fixa): abastecimento de %2");
inline const QString EpanetSemTrechos = QStringLiteral("A rede não tem trechos.");
inline const QString EpanetValorPositivo =
    QStringLiteral("Trecho %1: %2 precisa ser um número positivo para o EPANET.");
inline const QString EpanetValorGrande =
    QStringLiteral("Nó %1: valor grande demais para o EPANET.");

// File commands and dialogs.
inline const QString AbrirArquivo = QStringLiteral("ABRIR ARQUIVO");
inline const QString SalvarComoTitulo = QStringLiteral("Salvar como ...");
inline const QString ArquivosKorva = QStringLiteral("ARQUIVOS KORVA");
inline const QString ArquivosDados = QStringLiteral("ARQUIVOS DE DADOS");
inline const QString GravarSobre = QStringLiteral("Gravar sobre arquivo já existente?");
inline const QString QuerSalvar = QStringLiteral("Você quer salvar o arquivo?"); // + name + "?"
inline const QString LegendaArquivo = QStringLiteral("KORVA(%1)"); // the project file's path
inline const QString NaoGravou = QStringLiteral("Não foi possível gravar o arquivo %1.");
inline const QString NaoAbriu = QStringLiteral("O arquivo %1 não pôde ser aberto: %2");
inline const QString ArquivoInexistente = QStringLiteral("o arquivo não existe.");
inline const QString ArquivoSemPermissao = QStringLiteral("não há permissão para lê-lo.");
inline const QString ArquivoIlegivel = QStringLiteral("não foi possível lê-lo.");
inline const QString ArquivoNaoTexto = QStringLiteral("não é um arquivo de texto.");
inline const QString ArquivoIncompleto =
    QStringLiteral("termina antes de todos os dados que o cabeçalho anuncia.");

// Pasting a block into a grid.
inline const QString ValorDeixado = QStringLiteral("1 valor ficou fora da grade e não foi colado.");
inline const QString ValoresDeixados =
    QStringLiteral("%1 valores ficaram fora da grade e não foram colados.");

// Printing.
inline const QString SemImpressora = QStringLiteral(
    "Nenhuma impressora está disponível. Deseja salvar a impressão como um arquivo PDF?");
inline const QString ArquivosPdf = QStringLiteral("ARQUIVOS PDF");
inline const QString ImpressoraNaoIniciou = QStringLiteral("A impressão não pôde ser iniciada.");
inline const QString ImpressoraFalhou = QStringLiteral("A impressora informou um erro.");

// The batch command.
inline const QString UsoLote = QStringLiteral(
    "Uso: korva-calc [--hazen-williams | --universal] [--ponto] ARQUIVO.KRV... [-o SAÍDA]\n"
    "\n"
    "Calcula cada projeto como o menu \"Calcular\" do KORVA e escreve o relatório que\n"
    "\"Salvar resp.\" gravaria (Windows-1252, CR LF), na saída padrão ou em SAÍDA.\n"
    "\n"
    "  --hazen-williams  fórmula de Hazen-Williams para a perda de carga (padrão)\n"
    "  --universal       fórmula universal para a perda de carga\n"
    "  --ponto           ponto como separador decimal, qualquer que seja o idioma\n"
    "  -o SAÍDA          o arquivo do relatório; com vários projetos, uma pasta onde\n"
    "                    cada relatório recebe o nome do seu projeto com .DAT\n"
    "  --verificar       verifica a rede de um projeto em vez de calculá-la\n"
    "  --epanet SAÍDA.inp  calcula um projeto e o exporta para o EPANET\n"
    "  --esquema SAÍDA.svg calcula um projeto e desenha o esquema da rede\n"
    "  --help            mostra esta ajuda\n"
    "  --version         mostra a versão\n"
    "\n"
    "Código de saída: 0 sucesso; 1 falha no cálculo; 2 projeto ilegível ou recusado,\n"
    "ou saída que não pôde ser gravada; 3 a verificação achou problemas; 64 argumentos\n"
    "inválidos. Com vários projetos os demais seguem, e o código é o pior deles.\n");
inline const QString ArgumentoInvalido = QStringLiteral("korva-calc: %1\n");
inline const QString OpcaoDesconhecida = QStringLiteral("opção desconhecida: %1");
inline const QString FaltaValor = QStringLiteral("a opção %1 precisa de um valor");
inline const QString SemProjetos = QStringLiteral("nenhum projeto indicado");
inline const QString VariosSemPasta =
    QStringLiteral("com vários projetos, -o deve indicar uma pasta existente");
inline const QString LeiDupla = QStringLiteral("escolha só uma fórmula");
inline const QString MesmoRelatorio =
    QStringLiteral("dois projetos teriam o mesmo relatório %1; dê-lhes nomes diferentes");
inline const QString ModoDuplo =
    QStringLiteral("escolha só um entre --verificar, --epanet e --esquema");
inline const QString ModoComUmProjeto =
    QStringLiteral("--verificar, --epanet e --esquema tratam um projeto só, sem -o");
inline const QString AvisoNaoConvergiu = QStringLiteral(
    "aviso: %1: o equilíbrio parou após %2 iterações (IH) sem que todos os anéis "
    "atingissem uma tolerância\n");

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

// Report: the results text file and the printout. Runs of blanks and the
// trailing blanks are part of the texts.
inline const QString TituloDadosProblema = QStringLiteral(" D A D O S   D O   P R O B L E M A");
inline const QString RotuloNRS = QStringLiteral("NÚMERO DE TRECHOS (NRS)=");
inline const QString RotuloNSS = QStringLiteral("NÚMERO DE NOS (NSS)=");
inline const QString RotuloLLOPS = QStringLiteral("NÚMERO DE ANÉIS (LLOPS)=");
inline const QString RotuloIH = QStringLiteral("NÚMERO MÁXIMO DE ITERAÇÕES (IH)=");
inline const QString RotuloT = QStringLiteral("TOLERÂNCIA NA VAZÃO (T)=");
inline const QString UnidadeT = QStringLiteral("(m3/s)");
inline const QString RotuloTPC = QStringLiteral("TOLERÂNCIA NA PERDA DE CARGA (TPC)=");
inline const QString UnidadeTPC = QStringLiteral("(m)");
inline const QString RotuloNN = QStringLiteral("NÓ ESCOLHIDO PARA FIXAR A PRESSÃO INICIAL=");
inline const QString RotuloPC = QStringLiteral("CARGA DE PRESSÃO NO NÓ ESCOLHIDO(m.c.a.)=");
inline const QString TituloDadosTrechos = QStringLiteral(" D A D O S  D O S   T R E C H O S");
inline const QString ColunasDadosTrechos =
    QStringLiteral("TRECHO     JUNM   JUNJ  L(m)   D(m)    Q(L/s)    C     E(mm)");
inline const QString ColunasDadosNos = QStringLiteral("JUNCAO       ELEVACAO");
inline const QString RelatorioHazenWilliams =
    QStringLiteral("PELA FÓRMULA DE HAZEN-WILLIAMS PARA A PERDA DE CARGA ");
inline const QString RelatorioUniversal = QStringLiteral("PELA FÓRMULA UNIVERSAL DA PERDA DE CARGA ");
inline const QString VazoesApos = QStringLiteral("AS VAZÕES E VELOCIDADES APÓS "); // + IT
inline const QString IteracoesSao = QStringLiteral(" ITERAÇÕES SÃO");
inline const QString ColunasResultadosTrechos = QStringLiteral("TRECHO     Q(L/s)   VEL(m/s)  VMAX(m/s)");
inline const QString ColunasResultadosNos = QStringLiteral("JUNCAO     COTA PIEZ     PRESSAO");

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
inline const QString EsquemaFalhou = QStringLiteral("Não foi possível desenhar o esquema da rede: %1.");

} // namespace korva::texto
