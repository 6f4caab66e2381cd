// A plot control: the convergence of a balance, iteration by iteration, as
// plain data the platform draws on a logarithmic axis.
#pragma once

#include "controles/Controle.h"

#include <optional>
#include <vector>

namespace korva {

struct PontoConvergencia {
  int iteracao = 0;
  double valor = 0; // > 0: a logarithmic axis shows no zero

  friend bool operator==(const PontoConvergencia&, const PontoConvergencia&) = default;
};

struct Convergencia {
  int iteracoes = 0;
  std::vector<PontoConvergencia> dQ;     // max |ΔQ| of the loops, L/s
  std::vector<PontoConvergencia> somaHf; // max |Σhf| of the loops, m
  std::optional<double> T;               // L/s; none when it is not above zero
  std::optional<double> TPC;             // m
  // The y axis from 10^decadaMin to 10^decadaMax, every point and line inside.
  int decadaMin = 0;
  int decadaMax = 1;

  friend bool operator==(const Convergencia&, const Convergencia&) = default;
};

class Grafico : public Controle {
  Q_OBJECT

public:
  Grafico(QString nome, Geometria geometria, Controle* container = nullptr);

  const Convergencia& convergencia() const { return convergencia_; }
  void defineConvergencia(Convergencia convergencia);

signals:
  void convergenciaMudou();

private:
  Convergencia convergencia_;
};

} // namespace korva
