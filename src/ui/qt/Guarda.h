// The one guard around every reaction to the user's input: whatever escapes
// a reaction is shown in a message box and the program, with the data typed
// so far, goes on.
#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace korva {

// Tells the user what escaped: a message box titled with the program's name.
void MostraFalhaInesperada(const QString& motivo);

template <class Reacao>
void Protege(Reacao&& reacao) noexcept {
  try {
    std::forward<Reacao>(reacao)();
  } catch (const std::exception& falha) {
    MostraFalhaInesperada(QString::fromUtf8(falha.what()));
  } catch (...) {
    MostraFalhaInesperada(QString());
  }
}

} // namespace korva
