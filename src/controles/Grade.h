// A grid control: one fixed heading row and one fixed first column, no cell
// editor, a current cell and a selected block that starts at it.
#pragma once

#include "controles/Controle.h"

#include <vector>

namespace korva {

class Grade : public Controle {
  Q_OBJECT

public:
  // The selected block, rows and columns in ascending order.
  struct Bloco {
    int linhaInicial = 1;
    int linhaFinal = 1;
    int colunaInicial = 1;
    int colunaFinal = 1;

    friend bool operator==(const Bloco&, const Bloco&) = default;
  };

  static constexpr int LarguraPadrao = 660; // twips, a column nobody sized

  Grade(QString nome, Geometria geometria, int tabIndex, Controle* container, int linhas,
        int colunas);
  Grade(const Grade& modelo, int indice);

  // Rows and columns shown, the fixed ones included. Cells beyond them keep
  // their text, hidden, and show it again when the grid grows back.
  int linhas() const { return linhas_; }
  void defineLinhas(int linhas);
  int colunas() const { return colunas_; }
  void defineColunas(int colunas);

  int larguraColuna(int coluna) const; // twips
  void defineLarguraColuna(int coluna, int twips);

  // Any cell, shown or hidden, fixed ones included; reading and writing a
  // cell this way leaves the current cell where it is.
  QString celula(int linha, int coluna) const;
  void defineCelula(int linha, int coluna, const QString& texto);

  // The current cell: always one outside the fixed row and column while the
  // grid has such a cell.
  int linha() const { return linha_; }
  int coluna() const { return coluna_; }
  bool temCelulaAtual() const { return linhas_ > 1 && colunas_ > 1; }
  QString texto() const { return celula(linha_, coluna_); }
  void defineTexto(const QString& texto) { defineCelula(linha_, coluna_, texto); }

  // Moves the current cell from code; the selection shrinks to it and no
  // selection event fires.
  void defineCelulaAtual(int linha, int coluna);

  Bloco selecao() const;
  // The block's corner opposite the current cell, where extending moves it.
  int linhaFim() const { return linhaFim_; }
  int colunaFim() const { return colunaFim_; }

  // Events raised by the user.
  void clicar() { emit clique(); }
  void digitar(int codigo) { emit teclaDigitada(codigo); }
  // The user made (linha, coluna) current and dragged or extended the
  // selection to (linhaFim, colunaFim); fires the selection event when the
  // block changed.
  void seleciona(int linha, int coluna, int linhaFim, int colunaFim);

signals:
  void formaMudou();                          // rows, columns or widths
  void celulaMudou(int linha, int coluna);
  void cursorMudou();                         // current cell or selection
  void clique();
  void teclaDigitada(int codigo);
  void selecaoMudou();

private:
  // A position clamped into the non-fixed cells shown.
  int LimitaLinha(int linha) const;
  int LimitaColuna(int coluna) const;
  // Puts the current cell and the block end, clamped; false if nothing moved.
  bool MoveCursor(int linha, int coluna, int linhaFim, int colunaFim);

  int linhas_;
  int colunas_;
  std::vector<std::vector<QString>> celulas_; // grows, never shrinks
  std::vector<int> larguras_;
  int linha_ = 1;
  int coluna_ = 1;
  int linhaFim_ = 1;
  int colunaFim_ = 1;
};

} // namespace korva
