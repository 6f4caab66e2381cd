// Grid state: cells that outlive a smaller row or column count, the current
// cell kept inside the non-fixed area, and the block it anchors.
#include "controles/Grade.h"

#include <algorithm>

namespace korva {

Grade::Grade(QString nome, Geometria geometria, int tabIndex, Controle* container, int linhas,
             int colunas)
    : Controle(Tipo::Grade, std::move(nome), geometria, tabIndex, container), linhas_(linhas),
      colunas_(colunas) {}

// A new element takes the template's shape and widths, not its cells.
Grade::Grade(const Grade& modelo, int indice)
    : Controle(modelo, indice), linhas_(modelo.linhas_), colunas_(modelo.colunas_),
      larguras_(modelo.larguras_) {}

void Grade::defineLinhas(int linhas) {
  linhas = std::max(linhas, 1);
  if (linhas_ == linhas)
    return;
  linhas_ = linhas;
  MoveCursor(linha_, coluna_, linhaFim_, colunaFim_);
  emit formaMudou();
}

void Grade::defineColunas(int colunas) {
  colunas = std::max(colunas, 1);
  if (colunas_ == colunas)
    return;
  colunas_ = colunas;
  MoveCursor(linha_, coluna_, linhaFim_, colunaFim_);
  emit formaMudou();
}

int Grade::larguraColuna(int coluna) const {
  const auto c = static_cast<std::size_t>(coluna);
  return c < larguras_.size() ? larguras_[c] : LarguraPadrao;
}

void Grade::defineLarguraColuna(int coluna, int twips) {
  const auto c = static_cast<std::size_t>(coluna);
  if (c >= larguras_.size())
    larguras_.resize(c + 1, LarguraPadrao);
  if (larguras_[c] == twips)
    return;
  larguras_[c] = twips;
  emit formaMudou();
}

QString Grade::celula(int linha, int coluna) const {
  const auto l = static_cast<std::size_t>(linha);
  const auto c = static_cast<std::size_t>(coluna);
  if (l >= celulas_.size() || c >= celulas_[l].size())
    return {};
  return celulas_[l][c];
}

void Grade::defineCelula(int linha, int coluna, const QString& texto) {
  Q_ASSERT(linha >= 0 && coluna >= 0);
  const auto l = static_cast<std::size_t>(linha);
  const auto c = static_cast<std::size_t>(coluna);
  if (l >= celulas_.size())
    celulas_.resize(l + 1);
  if (c >= celulas_[l].size())
    celulas_[l].resize(c + 1);
  if (celulas_[l][c] == texto)
    return;
  celulas_[l][c] = texto;
  emit celulaMudou(linha, coluna);
}

void Grade::defineCelulaAtual(int linha, int coluna) { MoveCursor(linha, coluna, linha, coluna); }

Grade::Bloco Grade::selecao() const {
  return {std::min(linha_, linhaFim_), std::max(linha_, linhaFim_), std::min(coluna_, colunaFim_),
          std::max(coluna_, colunaFim_)};
}

void Grade::seleciona(int linha, int coluna, int linhaFim, int colunaFim) {
  const Bloco antes = selecao();
  if (MoveCursor(linha, coluna, linhaFim, colunaFim) && selecao() != antes)
    emit selecaoMudou();
}

int Grade::LimitaLinha(int linha) const {
  return std::clamp(linha, std::min(1, linhas_ - 1), linhas_ - 1);
}

int Grade::LimitaColuna(int coluna) const {
  return std::clamp(coluna, std::min(1, colunas_ - 1), colunas_ - 1);
}

bool Grade::MoveCursor(int linha, int coluna, int linhaFim, int colunaFim) {
  linha = LimitaLinha(linha);
  coluna = LimitaColuna(coluna);
  linhaFim = LimitaLinha(linhaFim);
  colunaFim = LimitaColuna(colunaFim);
  if (linha == linha_ && coluna == coluna_ && linhaFim == linhaFim_ && colunaFim == colunaFim_)
    return false;
  linha_ = linha;
  coluna_ = coluna;
  linhaFim_ = linhaFim;
  colunaFim_ = colunaFim;
  emit cursorMudou();
  return true;
}

} // namespace korva
