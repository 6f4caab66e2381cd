// What the forms need from the platform beyond their own controls: message
// boxes, the busy pointer, the regional decimal separator, and real windows.
#pragma once

#include <QChar>
#include <QString>

namespace korva {

class ConjuntoControles;

class Servicos {
public:
  virtual ~Servicos() = default;

  // A message box with the exclamation icon and a single OK button.
  virtual void Avisa(const QString& titulo, const QString& texto) = 0;

  // The busy (hourglass) mouse pointer on or off.
  virtual void PonteiroOcupado(bool ocupado) = 0;

  // The decimal separator of the user's regional settings.
  virtual QChar SeparadorDecimal() const = 0;

  // Gives a form's controls a window on screen. The window follows the
  // controls' state and goes away when they are destroyed.
  virtual void CriaJanela(ConjuntoControles& controles) = 0;
};

} // namespace korva
