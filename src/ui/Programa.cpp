// Loading and reloading the main form.
#include "ui/Programa.h"

namespace korva {

Programa::Programa(EstadoPrograma& estado, Servicos& servicos, std::function<void()> termina)
    : estado_(estado), servicos_(servicos), termina_(std::move(termina)) {}

void Programa::Inicia(const QString& arquivo) {
  Carrega();
  form_->Mostra();
  if (!arquivo.isEmpty())
    form_->arquivo.Abre(arquivo);
}

void Programa::Carrega() {
  PedidosAoDono pedidos;
  pedidos.termina = termina_;
  // The form asking is inside its own reaction: it is replaced afterwards.
  pedidos.recarrega = [this] {
    servicos_.AposReacao([this] {
      form_->Form_Unload();
      form_.reset();
      Inicia();
    });
  };
  form_ = std::make_unique<KORVAForm>(estado_, servicos_, std::move(pedidos));
}

} // namespace korva
