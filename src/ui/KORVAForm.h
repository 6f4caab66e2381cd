// The main window: data entry into the grids, the count rules that size them
// and create the loop panels, loop navigation, and the commands of its menus.
// One reaction per event.
#pragma once

#include "analise/ImportaEpanet.h"
#include "controles/ControlesKORVA.h"
#include "controles/Servicos.h"
#include "ui/CriteriosForm.h"
#include "ui/DimensionaForm.h"
#include "ui/EstadoPrograma.h"
#include "ui/Historico.h"
#include "ui/MemoriaForm.h"
#include "ui/RESULTForm.h"

#include <functional>
#include <optional>
#include <memory>
#include <vector>

namespace korva {

// What the form asks of whoever owns it: to be closed and loaded again
// ("Novo"), and to end the program ("Sair", closing the window).
struct PedidosAoDono {
  std::function<void()> recarrega;
  std::function<void()> termina;
};

class KORVAForm {
public:
  // Loads the window: headings, loop panel 1, every field empty, and a
  // window on screen for the controls (shown by Mostra).
  KORVAForm(EstadoPrograma& estado, Servicos& servicos, PedidosAoDono dono = {});

  void Mostra() { controles.janela().mostra(); }

  ControlesKORVA controles;

  int AnelAtual = 1;       // the loop whose panel is shown
  int PaineisCriados = 1;  // the highest loop number with a panel
  bool TrechoClicado = false;
  bool CotaClicada = false;
  // A field, cell or count changed since the window was loaded, opened or saved.
  bool Alterado = false;

  void ntretexto_Change();
  void nsstexto_Change();
  void llopstexto_Change();
  void nrtTexto_Change(int indice);
  void proxbotao_Click();
  void antebotao_Click();
  void trechoplan_Click();
  void trechoplan_KeyPress(int codigo);
  void trechoplan_SelChange();
  void cotaplan_Click();
  void cotaplan_KeyPress(int codigo);
  void cotaplan_SelChange();
  void anelplan_KeyPress(int codigo);
  // Copy and paste of blocks, in all three kinds of grid.
  void trechoplan_Copia();
  void trechoplan_Cola();
  void cotaplan_Copia();
  void cotaplan_Cola();
  void anelplan_Copia();
  void anelplan_Cola();
  // The menu "Editar": undo and redo of the cells and fields, and the
  // clipboard, clearing and filling for the control that holds the focus.
  void DESFAZER_Click();
  void REFAZER_Click();
  void COPIAR_Click();
  void COLAR_Click();
  void LIMPAR_Click();
  void PREENCHERBLOCO_Click();
  // Whether selecting a block fills it, kept for the next runs.
  void PREENCHER_Click();
  // Calculates under the law of menu element `indice` (1 or 2) and shows the
  // results, or tells the user why it could not.
  void FORMULACAO_Click(int indice);
  // The file commands of the menu "Arquivo".
  void NOVO_Click();
  void ABRIR_Click();
  // Reads an EPANET file into a new, unsaved project with its loops
  // generated, and lists the law to calculate with and the EPANET IDs.
  void IMPORTAR_Click();
  void SALVAR_Click();
  void salvacomo_Click();
  // Prints the report, with the results part of the latest calculation when
  // the window holds that calculation's input.
  void IMPRIMIR_Click();
  void SAIR_Click();
  // The menu "Ferramentas": the network check in a list window, and the
  // network as an EPANET input file.
  void VERIFICAR_Click();
  // Loops generated from the pipe table as the calculation reads it, after
  // asking when loop entries are typed; one step for "Desfazer".
  void GERARANEIS_Click();
  void EXPORTAR_Click();
  // The network picture: the latest successful calculation's results, or
  // without one the typed network with its numbers only.
  void ESQUEMA_Click();
  // The latest successful calculation's record, in a window that follows
  // every new calculation while it is open.
  void MEMORIA_Click();
  // The latest successful calculation's flows as the initial flows, one step
  // for "Desfazer"; refused, saying why, when the input changed since.
  void VAZOESINICIAIS_Click();
  // The project's design criteria in their dialog; what the latest
  // successful calculation breaks of them in a list window.
  void CRITERIOS_Click();
  void VERIFICARCRITERIOS_Click();
  // The sizing window, on the project this window holds; its design comes
  // back into the pipe grid as one undo step.
  void DIMENSIONAR_Click();
  // The search that window runs; tests put a stand-in here.
  Dimensionador dimensionador = Dimensiona;
  // Opens a project file as "Abrir..." does once its dialog has chosen it;
  // also the start with a file named on the command line. False when the
  // file was refused, which the user has been told.
  bool Abre(const QString& caminho);
  // The EPANET file as IMPORTAR_Click imports it once chosen; false when it
  // was refused, which the user has been told.
  bool Importa(const QString& caminho);
  // The window is closing: the results and the record close with it.
  void Form_Unload();

  // The results window while it is open, or null.
  RESULTForm* resultados() const { return resultados_.get(); }
  // The record's window while it is open, or null.
  MemoriaForm* memoria() const { return memoria_.get(); }
  // The criteria dialog while it is open, or null.
  CriteriosForm* dialogoCriterios() const { return dialogoCriterios_.get(); }
  // The sizing window while it is open, or null.
  DimensionaForm* dimensionamento() const { return dimensionamento_.get(); }

private:
  // The menu "Editar" and the undo steps of the text boxes.
  void LigaEdicao();
  // Runs one gesture of the user and records it as an undo step.
  void Gesto(const std::function<void()>& acao,
             std::optional<Historico::Lugar> lugar = std::nullopt);
  void AcompanhaEdicao(Caixa& caixa);
  void DigitaEm(Grade& grade, int codigo);
  // Says so when the user's edit takes a count beyond its table.
  void AvisaContagemAlem(const Caixa& caixa, const QString& antes);
  // Says, the first time only, that a text was cut to MaxCaracteresCampo.
  void AvisaCorte();
  void PreencheAoSelecionar(Grade& grade, bool clicada);
  void Restaura(const std::optional<Projeto>& projeto);
  void MostraAnelAlterado(const Projeto& antes, const Projeto& depois);
  void AtualizaMenuEditar();
  // The input grid or text box that holds the focus, or null.
  Grade* GradeComFoco() const;
  Caixa* CaixaComFoco() const;
  void CriaPainel();
  // Every change of a text box or of a grid's data cell marks the project changed.
  void VigiaAlteracoes(Controle& controle);
  // Whether the project shown may be left: unchanged, saved now, or its
  // changes declined; false when the user cancelled or the save did not happen.
  bool PodeDeixar(const QString& pergunta);
  void Fecha();
  void MostraPainel(int k);
  void EscondePainel(int k);
  void Copia(const Grade& grade);
  void Cola(Grade& grade);
  // "Salvar" and "Salvar como...": true when the project was written.
  bool Salva();
  bool SalvaComo();
  bool Grava(const QString& caminho);
  void DefineArquivoAtual(const QString& caminho);
  // The window as a calculation would read it now, or nothing when that
  // reading fails, which the user has been told.
  std::optional<Rede> LeSemAlterar();
  // The picture's SVG as ESQUEMA_Click shows it, or nothing when it cannot
  // be drawn, which the user has been told.
  std::optional<std::string> DesenhaEsquema();
  // The picture, while it is open, drawn again from the program state.
  void AtualizaEsquemaAberto();
  // A project opened or a new one: the results and the picture of the
  // previous one close, and no view or report shows that calculation again.
  void EsqueceCalculo();
  // The project's criteria, which an open sizing window follows.
  void DefineCriterios(const Criterios& criterios);
  // Criteria accepted in their dialog: the project's, marked changed when
  // they differ, and the views that mark them drawn again.
  void AplicaCriterios(const Criterios& novos, bool comoPadrao);
  // The criteria beside a project file as it opens.
  Criterios CriteriosAoLado(const QString& caminhoProjeto);

  EstadoPrograma& estado_;
  Servicos& servicos_;
  PedidosAoDono dono_;
  std::unique_ptr<RESULTForm> resultados_;
  std::unique_ptr<MemoriaForm> memoria_;
  std::unique_ptr<CriteriosForm> dialogoCriterios_;
  std::unique_ptr<DimensionaForm> dimensionamento_;
  Historico historico_;
  Projeto antesDaEdicao_; // the input when the user began editing a text box
  QString textoAntesDaEdicao_;
  bool avisouCorte_ = false;
  // The EPANET IDs of an imported project, written beside it at each save.
  std::vector<IdEpanet> idsEpanet_;
  // Where the imported file placed the nodes, for the picture.
  std::optional<Disposicao> posicoesEpanet_;
  // The values of the file opened that its reader took in part ("45O"),
  // which the check names while their cells hold what the reader put there.
  TextosDoArquivo textosDoArquivo_;
};

} // namespace korva
