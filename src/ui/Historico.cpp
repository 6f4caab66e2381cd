// The undo and redo stacks of whole projects.
#include "ui/Historico.h"

namespace korva {

void Historico::Registra(Projeto antes, const Projeto& depois, std::optional<Lugar> lugar) {
  if (antes == depois) {
    if (lugar != ultimo_)
      ultimo_.reset(); // moved elsewhere: typing here again is a new step
    return;
  }
  refazer_.clear();
  const bool continua = lugar && ultimo_ == lugar && !desfazer_.empty();
  ultimo_ = lugar;
  if (continua)
    return; // the step already holds the input before the first of these gestures
  desfazer_.push_back(std::move(antes));
  if (desfazer_.size() > MaxPassos)
    desfazer_.pop_front();
}

std::optional<Projeto> Historico::Desfaz(Projeto agora) {
  ultimo_.reset();
  if (desfazer_.empty())
    return std::nullopt;
  Projeto anterior = std::move(desfazer_.back());
  desfazer_.pop_back();
  refazer_.push_back(std::move(agora));
  return anterior;
}

std::optional<Projeto> Historico::Refaz(Projeto agora) {
  ultimo_.reset();
  if (refazer_.empty())
    return std::nullopt;
  Projeto seguinte = std::move(refazer_.back());
  refazer_.pop_back();
  desfazer_.push_back(std::move(agora));
  return seguinte;
}

void Historico::Limpa() {
  desfazer_.clear();
  refazer_.clear();
  ultimo_.reset();
}

} // namespace korva
