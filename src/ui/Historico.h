// Undo and redo over the window's input: each step is the project as it
// stood before one gesture of the user (typing into a cell or field, a block
// filled, a paste, cells cleared), taken whole.
#pragma once

#include "model/Projeto.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace korva {

class Historico {
public:
  // Where a gesture happened: its control and cell. Consecutive gestures at
  // the same place and of the same kind are one step: the characters typed
  // into one cell or field, the fills of one drag from the same anchor.
  struct Lugar {
    enum class Tipo { Digitacao, Preenchimento };
    Tipo tipo = Tipo::Digitacao;
    const void* controle = nullptr;
    int linha = 0;
    int coluna = 0;

    friend bool operator==(const Lugar&, const Lugar&) = default;
  };

  // The oldest steps go beyond this many.
  static constexpr std::size_t MaxPassos = 200;

  // One gesture took the input from `antes` to `depois`; a gesture that
  // changed nothing records nothing. Anything recorded drops what was undone.
  void Registra(Projeto antes, const Projeto& depois, std::optional<Lugar> lugar = std::nullopt);
  // The next gesture starts a step of its own, wherever it happens.
  void Interrompe() { ultimo_.reset(); }

  bool podeDesfazer() const { return !desfazer_.empty(); }
  bool podeRefazer() const { return !refazer_.empty(); }
  // The input to show instead of `agora`, which becomes the step to redo
  // (or to undo again); nothing when there is no step.
  std::optional<Projeto> Desfaz(Projeto agora);
  std::optional<Projeto> Refaz(Projeto agora);

  // Another project in the window: nothing before it can be undone.
  void Limpa();

private:
  std::deque<Projeto> desfazer_;
  std::vector<Projeto> refazer_;
  std::optional<Lugar> ultimo_;
};

} // namespace korva
