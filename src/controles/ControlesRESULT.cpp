// The results window's layout table.
#include "controles/ControlesRESULT.h"

#include "controles/TextoQt.h"

namespace korva {

ControlesRESULT::ControlesRESULT()
    : ConjuntoControles(QStringLiteral("RESULTForm"), QTexto(texto::Resultados), {876, 1524, 7644, 6348}),
      salvresp(QStringLiteral("salvresp"), QTexto(texto::SalvarResposta), {4800, 4920, 1212, 492}, 7),
      imprimibotao(QStringLiteral("imprimibotao"), QTexto(texto::Imprimir), {6120, 4920, 1212, 492}, 6),
      fecharbotao(QStringLiteral("fecharbotao"), QTexto(texto::Fechar), {6120, 5640, 1212, 492}, 5),
      pressaoplan(QStringLiteral("pressaoplan"), {4560, 1800, 2892, 2892}, 2, nullptr, 2, 3),
      vavelplan(QStringLiteral("vavelplan"), {480, 1800, 3972, 2892}, 1, nullptr, 2, 4),
      custoLabel(QStringLiteral("custoLabel"), QString(), {600, 5640, 3972, 492}, 4),
      compritotLabel(QStringLiteral("compritotLabel"), QString(), {600, 5040, 3852, 372}, 3),
      tipoformuLabel(QStringLiteral("tipoformuLabel"), QString(), {600, 360, 6612, 852}, 0) {
  for (Controle* controle : std::initializer_list<Controle*>{
           &salvresp, &imprimibotao, &fecharbotao, &pressaoplan, &vavelplan, &custoLabel,
           &compritotLabel, &tipoformuLabel})
    registra(*controle);
}

} // namespace korva
