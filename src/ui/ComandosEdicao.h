// The main window's menu "Editar": undo and redo of the cells and fields, one
// step per gesture, the clipboard, clearing and block fills.
#pragma once

#include "controles/Controle.h"
#include "controles/Grade.h"
#include "model/Projeto.h"
#include "ui/Historico.h"

#include <QString>

#include <functional>
#include <optional>

namespace korva {

class KORVAForm;

class ComandosEdicao {
public:
  // Over the controls of `form`, which owns it.
  explicit ComandosEdicao(KORVAForm& form);

  // Undo and redo, and the clipboard, clearing and filling for the control
  // that holds the focus.
  void DESFAZER_Click();
  void REFAZER_Click();
  void COPIAR_Click();
  void COLAR_Click();
  void LIMPAR_Click();
  void PREENCHERBLOCO_Click();
  // Whether selecting a block fills it, kept for the next runs.
  void PREENCHER_Click();

  // Runs one gesture of the user and records it as an undo step.
  void Gesto(const std::function<void()>& acao,
             std::optional<Historico::Lugar> lugar = std::nullopt);
  // The step being recorded ends: the next gesture is a step of its own.
  void Interrompe() { historico_.Interrompe(); }
  // A project shown whole (opened, imported): nothing to undo or redo.
  void Recomeca();
  // A text box's edits, from focus to focus, as one undo step each.
  void AcompanhaEdicao(Caixa& caixa);
  // A loop panel just created: its count box and its grid's copy and paste.
  void AcompanhaPainel(Caixa& nrt, Grade& anel);
  // The block selected, filled when the grid was clicked and the option is on.
  void PreencheAoSelecionar(Grade& grade, bool clicada);
  // Says, the first time only, that a text was cut to MaxCaracteresCampo.
  void AvisaCorte();

private:
  void Copia(const Grade& grade);
  void Cola(Grade& grade);
  void Restaura(const std::optional<Projeto>& projeto);
  void AtualizaMenuEditar();
  // The input grid or text box that holds the focus, or null.
  Grade* GradeComFoco() const;
  Caixa* CaixaComFoco() const;

  KORVAForm& form_;
  Historico historico_;
  Projeto antesDaEdicao_; // the input when the user began editing a text box
  QString textoAntesDaEdicao_;
  bool avisouCorte_ = false;
};

} // namespace korva
