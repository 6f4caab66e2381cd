// The formulas' constants, in SI units, with the program's own roundings:
// every result and every stored report depends on these exact values.
#pragma once

namespace korva::constante {

// Hazen-Williams: hf = 10.64·L·Q^1.85 / (C^1.85·D^4.87).
inline constexpr double HazenWilliams = 10.64;
inline constexpr double ExpoenteVazaoHW = 1.85;
inline constexpr double ExpoenteDerivadaHW = 0.85; // 1.85 − 1, as its own literal
inline constexpr double ExpoenteDiametroHW = 4.87;

// The same law in EPANET's constants, hf = 10.667·L·Q^1.852 / (C^1.852·D^4.871),
// for results that agree with EPANET's.
inline constexpr double HazenWilliamsEpanet = 10.667;
inline constexpr double ExpoenteVazaoHWEpanet = 1.852;
inline constexpr double ExpoenteDerivadaHWEpanet = 0.852; // 1.852 − 1, as its own literal
inline constexpr double ExpoenteDiametroHWEpanet = 4.871;

// The universal formula: Darcy-Weisbach with the Swamee-Jain friction factor,
// f = 0.25 / log10(E/(3.7·D) + 5.74/Re^0.9)², hf = 8·f·L·Q² / (π²·g·D^5).
inline constexpr double Pi = 3.1416;
inline constexpr double Viscosidade = 1e-6; // m²/s, water at about 20 °C
inline constexpr double Gravidade = 9.806;  // m/s²
inline constexpr double FatorDarcy = 0.203; // 8·0.25/π²
inline constexpr double SwameeJainRugosidade = 3.7;
inline constexpr double SwameeJainReynolds = 5.74;
inline constexpr double ExpoenteReynolds = 0.9;
inline constexpr double Log10DeE = 0.434343; // log10(x) = 0.434343·ln(x)

// Velocity from flow, V = 1.273·Q/D² (1.273 ≈ 4/π), and the velocity limit
// 0.6 + 1.5·D (m/s, D in m).
inline constexpr double QuatroSobrePi = 1.273;
inline constexpr double VelocidadeLimiteBase = 0.6;
inline constexpr double VelocidadeLimitePorDiametro = 1.5;

// Pipe cost, 632.37·L·D^1.4 (R$, L and D in m).
inline constexpr double CustoPorMetro = 632.37;
inline constexpr double ExpoenteCusto = 1.4;

} // namespace korva::constante
