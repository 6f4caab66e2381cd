// Number reading and writing with <charconv> only, so that neither the C locale
// nor QLocale can turn a point into a comma on the way in or out.
#include "model/Numeros.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace korva {

namespace {

// Saturation bound for a written exponent: far beyond any double, small enough
// that adding a digit count cannot overflow.
constexpr long long kExpoenteTeto = 1'000'000'000;

bool EhAlgarismo(char c) { return c >= '0' && c <= '9'; }

// The powers of ten a double holds exactly.
constexpr std::array<double, 23> Potencias10{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr auto MaiorPotenciaExata = static_cast<long long>(Potencias10.size() - 1);

// Below 2^53 every integer is a double.
constexpr std::uint64_t InteiroExato = std::uint64_t{1} << 53;

// A number text grows in a buffer of its own and becomes a string once; only
// a text longer than the buffer (a huge magnitude in a picture) moves to the heap.
class Texto {
public:
  // Number texts are short: a loop over their few characters, no call.
  Texto& operator+=(char c) {
    if (Livre() > 0)
      curto_[n_++] = c;
    else
      Alonga(std::string_view(&c, 1));
    return *this;
  }
  Texto& operator+=(std::string_view texto) {
    if (texto.size() <= Livre()) {
      for (char c : texto)
        curto_[n_++] = c;
    } else {
      Alonga(texto);
    }
    return *this;
  }
  void append(std::size_t vezes, char c) {
    for (std::size_t i = 0; i < vezes; ++i)
      *this += c;
  }
  std::string_view Vista() const {
    return longo_ ? std::string_view(resto_) : std::string_view(curto_.data(), n_);
  }
  std::string ParaString() && {
    return longo_ ? std::move(resto_) : std::string(curto_.data(), n_);
  }

private:
  std::size_t Livre() const { return longo_ ? 0 : curto_.size() - n_; }
  void Alonga(std::string_view texto);

  std::array<char, 48> curto_;
  std::size_t n_ = 0;
  bool longo_ = false;
  std::string resto_;
};

void Texto::Alonga(std::string_view texto) {
  if (!longo_)
    resto_.assign(curto_.data(), n_);
  longo_ = true;
  resto_ += texto;
}

// What the scan of a field text recognised: the ASCII characters of the
// unsigned number, ready for from_chars, and where its first significant
// digit stands, which is what tells an overflow from an underflow. A
// 17-digit value typed in full outgrows a string's own buffer, not a Texto's.
struct Leitura {
  Texto texto;
  bool negativo = false;
  bool temAlgarismo = false;
  bool temSignificativo = false;
  long long casaPrimeiro = 0; // decimal exponent of the first non-zero digit
};

Leitura Escaneia(std::string_view entrada) {
  Leitura l;
  const std::size_t n = entrada.size();
  std::size_t i = 0;
  auto em = [&](std::size_t k) -> char { return k < n ? entrada[k] : '\0'; };

  while (em(i) == ' ' || em(i) == '\t')
    ++i;
  if (em(i) == '+' || em(i) == '-') {
    l.negativo = em(i) == '-';
    ++i;
  }

  // Places are counted relative to the units digit; the integer digits shift
  // the first significant one up as more of them follow it.
  long long inteiros = 0;
  long long fracionarios = 0;
  long long indicePrimeiro = -1; // among integer and fraction digits together
  auto algarismo = [&](char c) {
    if (c != '0' && indicePrimeiro < 0)
      indicePrimeiro = inteiros + fracionarios;
    l.texto += c;
    l.temAlgarismo = true;
  };
  for (; EhAlgarismo(em(i)); ++i) {
    algarismo(em(i));
    ++inteiros;
  }
  if (em(i) == '.') {
    l.texto += '.';
    for (++i; EhAlgarismo(em(i)); ++i) {
      algarismo(em(i));
      ++fracionarios;
    }
  }
  if (!l.temAlgarismo)
    return l;

  // The exponent belongs to the number only when a digit follows "e" or its sign.
  long long expoente = 0;
  if (em(i) == 'e' || em(i) == 'E') {
    std::size_t j = i + 1;
    const bool expNegativo = em(j) == '-';
    if (em(j) == '+' || em(j) == '-')
      ++j;
    if (EhAlgarismo(em(j))) {
      l.texto += 'e';
      if (expNegativo)
        l.texto += '-';
      for (; EhAlgarismo(em(j)); ++j) {
        l.texto += em(j);
        expoente = std::min(expoente * 10 + (em(j) - '0'), kExpoenteTeto);
      }
      if (expNegativo)
        expoente = -expoente;
    }
  }

  if (indicePrimeiro >= 0) {
    l.temSignificativo = true;
    l.casaPrimeiro = inteiros - 1 - indicePrimeiro + expoente;
  }
  return l;
}

// The common field text in one pass: when its digits make an integer w below
// 2^53 and its decimal exponent e lies within the exact powers of ten, w and
// 10^|e| are exact doubles and one multiplication or division rounds their
// value correctly, as from_chars would. Anything else is left to Escaneia.
std::optional<double> LeituraDireta(std::string_view entrada) {
  const char* p = entrada.data();
  const char* const fim = p + entrada.size();
  while (p != fim && (*p == ' ' || *p == '\t'))
    ++p;
  bool negativo = false;
  if (p != fim && (*p == '+' || *p == '-'))
    negativo = *p++ == '-';

  std::uint64_t w = 0;
  long long expoente = 0;
  bool temAlgarismo = false;
  auto algarismo = [&](char c) {
    w = w * 10 + static_cast<std::uint64_t>(c - '0');
    temAlgarismo = true;
    return w < InteiroExato;
  };
  for (; p != fim && EhAlgarismo(*p); ++p)
    if (!algarismo(*p))
      return std::nullopt;
  if (p != fim && *p == '.')
    for (++p; p != fim && EhAlgarismo(*p); ++p, --expoente)
      if (!algarismo(*p))
        return std::nullopt;
  if (!temAlgarismo)
    return 0.0;
  if (p != fim && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    const bool expNegativo = q != fim && *q == '-';
    if (q != fim && (*q == '+' || *q == '-'))
      ++q;
    long long lido = 0;
    for (; q != fim && EhAlgarismo(*q); ++q)
      lido = std::min(lido * 10 + (*q - '0'), kExpoenteTeto);
    expoente += expNegativo ? -lido : lido;
  }
  if (expoente < -MaiorPotenciaExata || expoente > MaiorPotenciaExata)
    return std::nullopt;
  const auto mantissa = static_cast<double>(w);
  const double valor = expoente >= 0 ? mantissa * Potencias10[static_cast<std::size_t>(expoente)]
                                     : mantissa / Potencias10[static_cast<std::size_t>(-expoente)];
  return negativo ? -valor : valor;
}

// A double's decimal digits, value = d.ddd × 10^expoente, no sign; at most
// the 17 a double's shortest form needs, kept without a heap allocation.
struct Digitos {
  std::array<char, 24> algarismos{};
  std::size_t n = 0;
  int expoente = 0;

  std::string_view Algarismos() const { return {algarismos.data(), n}; }
};

// Splits to_chars' scientific output ("d.ddde+XX") of a positive finite value.
Digitos DeCientifico(std::string_view t) {
  Digitos d;
  const std::size_t e = t.find('e');
  for (char c : t.substr(0, e))
    if (c != '.' && d.n < d.algarismos.size())
      d.algarismos[d.n++] = c;
  std::string_view exp = t.substr(e + 1);
  if (!exp.empty() && exp.front() == '+')
    exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), d.expoente);
  return d;
}

// Divides the trailing zeros of `m` off by 10^Zeros at a time, as long as they
// go; a constant divisor costs a multiplication, not a division. How many went.
template <int Zeros>
int TiraZeros(std::uint64_t& m) {
  constexpr auto potencia = static_cast<std::uint64_t>(Potencias10[Zeros]);
  int tirados = 0;
  while (m % potencia == 0) {
    m /= potencia;
    tirados += Zeros;
  }
  return tirados;
}

// The digits of a whole number above zero, trailing zeros dropped, value =
// d.ddd × 10^(expoente) with `casas` decimals moved off. The zeros go first,
// in steps of eight, four, two and one, so only the digits left are written.
Digitos DeInteiro(std::uint64_t m, int casas) {
  int zeros = TiraZeros<8>(m);
  zeros += TiraZeros<4>(m);
  zeros += TiraZeros<2>(m);
  zeros += TiraZeros<1>(m);
  Digitos d;
  const auto fim = std::to_chars(d.algarismos.data(), d.algarismos.data() + d.algarismos.size(), m).ptr;
  d.n = static_cast<std::size_t>(fim - d.algarismos.data());
  d.expoente = static_cast<int>(d.n) + zeros - 1 - casas;
  return d;
}

// Below 2^50, the nearest integer to y = v × 10^k is within y × 2^-52 of any
// k-decimal that reads back as v (which lies within half an ulp of v), and it
// is the only integer that close. A decimal of fewer places reads back as v
// only if it is also a k-place one, so one test at the largest k below 2^50
// decides: the integer there, its trailing zeros dropped, is the shortest
// form, and no other decimal of as many digits reads back as v. None for a
// value of more digits than that, or beyond the exact powers of ten.
struct Curtos {
  std::optional<Digitos> digitos;
  // Without digits: the largest k kept y above 10^14, so the shortest form
  // has more than k places and at least 16 significant digits.
  bool longos = false;
};

Curtos DigitosCurtos(double magnitude) {
  constexpr double Limite = 0x1p50;
  // v < 2^(e+1) for its binary exponent e, so 10^k <= 2^(49-e) keeps y below
  // 2^50: k = floor((49 - e) log10 2), from 78913 / 2^18 just under log10 2,
  // then raised while the next power still fits.
  const auto e = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
  const int estimado = std::clamp(((49 - e) * 78913) >> 18, 0, static_cast<int>(MaiorPotenciaExata));
  auto k = static_cast<std::size_t>(estimado);
  while (k + 1 < Potencias10.size() && magnitude * Potencias10[k + 1] < Limite)
    ++k;
  const double y = magnitude * Potencias10[k];
  if (!(y < Limite))
    return {};
  // y + 0.5 is exact below 2^50, so truncating it rounds y to the nearest integer.
  const auto m = static_cast<std::uint64_t>(y + 0.5);
  const auto inteiro = static_cast<double>(m);
  if (m == 0 || std::fabs(y - inteiro) > y * 0x1p-50 || inteiro / Potencias10[k] != magnitude)
    return {.digitos = std::nullopt, .longos = k + 1 < Potencias10.size()};
  return {.digitos = DeInteiro(m, static_cast<int>(k))};
}

// The shortest digits from the library's shortest scientific form.
Digitos DigitosPorExtenso(double magnitude) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  return DeCientifico(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

// The shortest digits that read back as the same double: the decimal form a
// user typed, which is what picture rounding must see (2.675, not 2.67499…).
Digitos DigitosMinimos(double magnitude) {
  if (const Curtos curtos = DigitosCurtos(magnitude); curtos.digitos)
    return *curtos.digitos;
  return DigitosPorExtenso(magnitude);
}

// Rounded to 15 significant digits, trailing zeros dropped; the exponent is
// that of the rounded value, so 999999999999999.9 comes back as 1 × 10^15.
// For a normal double a shortest form of up to 15 digits is that rounding
// already: it lies on the 15-digit grid, and the double is within half an
// ulp (2^-53 relative) of it, far closer than any midpoint of the grid. A
// subnormal's ulp is no such small share of it. A shortest form known to be
// longer is not looked for.
Digitos Digitos15(double magnitude) {
  if (magnitude >= std::numeric_limits<double>::min()) {
    const Curtos curtos = DigitosCurtos(magnitude);
    if (curtos.digitos && curtos.digitos->n <= 15)
      return *curtos.digitos;
    if (!curtos.digitos && !curtos.longos) {
      const Digitos minimos = DigitosPorExtenso(magnitude);
      if (minimos.n <= 15)
        return minimos;
    }
  }
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
  Digitos d = DeCientifico(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
  while (d.n > 1 && d.algarismos[d.n - 1] == '0')
    --d.n;
  return d;
}

// Appends the unsigned digit string of the unpatterned forms, of the
// digits `digitos` gives.
void Corpo(double valor, std::string_view separador, Texto& r,
           Digitos (*digitos)(double) = Digitos15) {
  if (std::isnan(valor)) {
    r += "nan";
    return;
  }
  if (std::isinf(valor)) {
    r += "inf";
    return;
  }
  if (valor == 0) {
    r += '0';
    return;
  }

  const Digitos d = digitos(std::fabs(valor));
  const std::string_view alg = d.Algarismos();
  const auto n = static_cast<int>(alg.size());
  if (d.expoente >= -5 && d.expoente < 15) {
    if (d.expoente < 0) {
      r += separador;
      r.append(static_cast<std::size_t>(-d.expoente - 1), '0');
      r += alg;
    } else {
      const int inteiros = d.expoente + 1;
      r += alg.substr(0, static_cast<std::size_t>(std::min(inteiros, n)));
      if (inteiros >= n) {
        r.append(static_cast<std::size_t>(inteiros - n), '0');
      } else {
        r += separador;
        r += alg.substr(static_cast<std::size_t>(inteiros));
      }
    }
    return;
  }

  r += alg.substr(0, 1);
  if (n > 1) {
    r += separador;
    r += alg.substr(1);
  }
  r += d.expoente < 0 ? "E-" : "E+";
  const int absExp = std::abs(d.expoente);
  if (absExp < 10)
    r += '0';
  char exp[8];
  const auto fim = std::to_chars(exp, exp + sizeof exp, absExp).ptr;
  r += std::string_view(exp, static_cast<std::size_t>(fim - exp));
}

// A sign (or none), then the digit string: the three unpatterned forms.
std::string Forma(double valor, std::string_view antes, std::string_view separador,
                  std::string_view depois) {
  Texto r;
  r += antes;
  Corpo(valor, separador, r);
  r += depois;
  return std::move(r).ParaString();
}

// Whether the written number carries a "-"; -0 and nan do not.
bool Negativo(double valor) { return valor < 0; }

// A magnitude rounded to a number of decimals: the integer digits without
// leading zeros (none below 1), then exactly `casas` fraction digits.
struct Arredondado {
  Texto algarismos;
  std::size_t inteiros = 0;

  std::string_view Inteiros() const { return algarismos.Vista().substr(0, inteiros); }
  std::string_view Fracao() const { return algarismos.Vista().substr(inteiros); }
  bool Nulo() const {
    const std::string_view v = algarismos.Vista();
    return std::all_of(v.begin(), v.end(), [](char c) { return c == '0'; });
  }
};

// The rounding in double arithmetic where it cannot differ from the rounding
// of the shortest digits: below 2^32, v × 10^casas is within 2^-20 of both
// the exact product and the shortest form's, so a fraction farther than
// 2^-18 from one half rounds all three alike. A value near a midpoint (2.675
// in "0.00") is left to the digits.
bool ArredondaDireto(double magnitude, long long casas, Arredondado& a) {
  constexpr long long MaxCasas = 9;
  if (casas > MaxCasas)
    return false;
  const double y = magnitude * Potencias10[static_cast<std::size_t>(casas)];
  if (!(y < 0x1p32))
    return false;
  // Truncation is the floor of a magnitude.
  const auto inteira = static_cast<std::uint64_t>(y);
  const double fracao = y - static_cast<double>(inteira);
  if (std::fabs(fracao - 0.5) <= 0x1p-18)
    return false;
  const std::uint64_t n = inteira + (fracao > 0.5 ? 1 : 0);

  const auto c = static_cast<std::size_t>(casas);
  if (n == 0) {
    a.algarismos.append(c, '0');
    return true;
  }
  char buf[24];
  const auto fim = std::to_chars(buf, buf + sizeof buf, n).ptr;
  const auto len = static_cast<std::size_t>(fim - buf);
  if (len <= c)
    a.algarismos.append(c - len, '0');
  else
    a.inteiros = len - c;
  a.algarismos += std::string_view(buf, len);
  return true;
}

// Rounds half away from zero on the shortest decimal digits. Builds the
// digits from the units place (or the leading digit, if higher) down to
// 10^-casas, then lets the next digit decide the carry.
void ArredondaDecimal(double magnitude, long long casas, Arredondado& a) {
  if (ArredondaDireto(magnitude, casas, a))
    return;
  if (magnitude == 0) {
    a.algarismos.append(static_cast<std::size_t>(casas), '0');
    return;
  }

  const Digitos d = DigitosMinimos(magnitude);
  const auto n = static_cast<long long>(d.n);
  auto algarismoNa = [&](long long casa) {
    const long long k = d.expoente - casa;
    return k >= 0 && k < n ? d.algarismos[static_cast<std::size_t>(k)] : '0';
  };

  const long long topo = std::max(d.expoente, 0);
  std::string s;
  s.reserve(static_cast<std::size_t>(topo + casas + 2));
  for (long long casa = topo; casa >= -casas; --casa)
    s.push_back(algarismoNa(casa));

  if (algarismoNa(-casas - 1) >= '5') {
    auto it = s.rbegin();
    for (; it != s.rend() && *it == '9'; ++it)
      *it = '0';
    if (it == s.rend())
      s.insert(s.begin(), '1');
    else
      ++*it;
  }

  const std::size_t corte = s.size() - static_cast<std::size_t>(casas);
  const std::size_t zeros = std::min(s.find_first_not_of('0'), corte);
  a.algarismos += std::string_view(s).substr(zeros);
  a.inteiros = corte - zeros;
}

bool EhLugar(char c) { return c == '#' || c == '0'; }

// Integer part of a picture: digits fill the places from the right, a place
// left over shows '0' when it lies within the leftmost '0' place's reach, and
// digits beyond the places all go at the leftmost one so nothing is lost.
void MontaInteira(std::string_view padrao, std::string_view algarismos, Texto& r) {
  std::ptrdiff_t lugares = 0;
  std::ptrdiff_t minimo = 0;
  for (char c : padrao) {
    if (!EhLugar(c))
      continue;
    ++lugares;
    if (c == '0' && minimo == 0)
      minimo = 1;
    else if (minimo > 0)
      ++minimo;
  }

  const auto len = static_cast<std::ptrdiff_t>(algarismos.size());
  if (lugares == 0) {
    // No place to put them: the digits follow the picture's literals.
    r += padrao;
    r += algarismos;
    return;
  }

  std::ptrdiff_t daDireita = lugares; // places from the right, counting this one
  for (char c : padrao) {
    if (!EhLugar(c)) {
      r += c;
      continue;
    }
    --daDireita;
    if (daDireita == lugares - 1 && len > lugares)
      r += algarismos.substr(0, static_cast<std::size_t>(len - lugares + 1));
    else if (daDireita < len)
      r += algarismos[static_cast<std::size_t>(len - 1 - daDireita)];
    else if (daDireita < minimo)
      r += '0';
  }
}

// Fraction part of a picture: digits run up to the last '0' place or the last
// non-zero digit, whichever comes later; '#' places after that stay empty.
void MontaFracao(std::string_view padrao, std::string_view fracao, Texto& r) {
  long long ultimo = -1;
  long long lugar = 0;
  for (char c : padrao) {
    if (!EhLugar(c))
      continue;
    if (c == '0' || fracao[static_cast<std::size_t>(lugar)] != '0')
      ultimo = lugar;
    ++lugar;
  }

  lugar = 0;
  for (char c : padrao) {
    if (!EhLugar(c)) {
      r += c;
      continue;
    }
    if (lugar <= ultimo)
      r += fracao[static_cast<std::size_t>(lugar)];
    ++lugar;
  }
}

// A picture read in one pass. Where its literals all stand before the first
// digit place (every report column's shape), the integer digits go out whole,
// padded with zeros to the places from the leftmost '0' on, and the fraction
// runs to the last '0' place or the last non-zero digit: what MontaInteira
// and MontaFracao make of such a picture, without their walks per place.
struct LeituraPadrao {
  std::string_view parteInteira;
  std::string_view parteFracao;
  bool temPonto = false;
  long long casas = 0;
  bool simples = true;
  std::size_t prefixo = 0; // literals before the first place
  std::size_t minimo = 0;  // places from the leftmost integer '0' on
  long long ultimoZero = -1; // the last '0' place of the fraction
};

LeituraPadrao LePadrao(std::string_view padrao) {
  LeituraPadrao p;
  bool antesDoLugar = true;
  std::size_t i = 0;
  for (; i < padrao.size() && padrao[i] != '.'; ++i) {
    const char c = padrao[i];
    if (!EhLugar(c)) {
      p.simples = p.simples && antesDoLugar;
      continue;
    }
    if (antesDoLugar)
      p.prefixo = i;
    antesDoLugar = false;
    if (c == '0' && p.minimo == 0)
      p.minimo = 1;
    else if (p.minimo > 0)
      ++p.minimo;
  }
  if (antesDoLugar)
    p.prefixo = i;
  p.parteInteira = padrao.substr(0, i);
  p.temPonto = i < padrao.size();
  if (!p.temPonto)
    return p;
  p.parteFracao = padrao.substr(i + 1);
  for (char c : p.parteFracao) {
    if (!EhLugar(c)) {
      p.simples = false;
      continue;
    }
    if (c == '0')
      p.ultimoZero = p.casas;
    ++p.casas;
  }
  return p;
}

void MontaSimples(const LeituraPadrao& p, std::string_view separador, const Arredondado& a, Texto& r) {
  r += p.parteInteira.substr(0, p.prefixo);
  const std::string_view inteiros = a.Inteiros();
  if (inteiros.size() < p.minimo)
    r.append(p.minimo - inteiros.size(), '0');
  r += inteiros;
  if (!p.temPonto)
    return;
  r += separador;
  const std::string_view fracao = a.Fracao();
  long long ultimo = static_cast<long long>(fracao.size()) - 1;
  while (ultimo > p.ultimoZero && fracao[static_cast<std::size_t>(ultimo)] == '0')
    --ultimo;
  r += fracao.substr(0, static_cast<std::size_t>(ultimo + 1));
}

// The reading LeituraDireta leaves over, through from_chars. Kept out of
// line, so the common reading does not set up its scan's buffers.
[[gnu::noinline]] double LeituraCompleta(std::string_view texto) {
  const Leitura l = Escaneia(texto);
  if (!l.temAlgarismo)
    return 0;

  double valor = 0;
  const std::string_view numero = l.texto.Vista();
  const auto r = std::from_chars(numero.data(), numero.data() + numero.size(), valor, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // libstdc++ reports overflow and underflow alike and leaves `valor` alone.
    valor = l.temSignificativo && l.casaPrimeiro >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (r.ec != std::errc()) {
    valor = 0;
  }
  return l.negativo ? -valor : valor;
}

} // namespace

double LeNumero(std::string_view texto) {
  if (const std::optional<double> direto = LeituraDireta(texto))
    return *direto;
  return LeituraCompleta(texto);
}

bool NumeroPorInteiro(std::string_view texto) {
  std::size_t i = 0;
  auto brancos = [&] {
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t'))
      ++i;
  };
  auto algarismos = [&] {
    const std::size_t inicio = i;
    while (i < texto.size() && EhAlgarismo(texto[i]))
      ++i;
    return i > inicio;
  };
  auto sinal = [&] {
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-'))
      ++i;
  };
  brancos();
  sinal();
  bool temAlgarismo = algarismos();
  if (i < texto.size() && texto[i] == '.') {
    ++i;
    temAlgarismo = algarismos() || temAlgarismo;
  }
  if (!temAlgarismo)
    return false;
  if (i < texto.size() && (texto[i] == 'e' || texto[i] == 'E')) {
    ++i;
    sinal();
    if (!algarismos())
      return false;
  }
  brancos();
  return i == texto.size();
}

std::string FormaImpressao(double valor) { return Forma(valor, Negativo(valor) ? "-" : " ", ".", " "); }

std::string TextoNumero(double valor) { return Forma(valor, Negativo(valor) ? "-" : " ", ".", ""); }

std::string TextoNumeroSimples(double valor, std::string_view separador) {
  return Forma(valor, Negativo(valor) ? "-" : "", separador, "");
}

std::string TextoNumeroExato(double valor) {
  Texto r;
  if (Negativo(valor))
    r += '-';
  Corpo(valor, ".", r, DigitosMinimos);
  return std::move(r).ParaString();
}

double DecimalMaisCurto(double valor, double margem) {
  if (!std::isfinite(valor) || std::fabs(valor) <= margem)
    return std::isfinite(valor) ? 0.0 : valor;
  char buf[64];
  for (int casas = 0; casas < 17; ++casas) {
    const auto r =
        std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, casas);
    double decimal = 0;
    std::from_chars(buf, r.ptr, decimal);
    if (std::fabs(decimal - valor) <= margem)
      return decimal;
  }
  return valor;
}

std::string FormataPadrao(double valor, std::string_view padrao, std::string_view separador) {
  if (!std::isfinite(valor))
    return TextoNumeroSimples(valor, separador);

  const LeituraPadrao p = LePadrao(padrao);
  Arredondado a;
  ArredondaDecimal(std::fabs(valor), p.casas, a);
  Texto r;
  if (Negativo(valor) && !a.Nulo())
    r += '-';
  if (p.simples) {
    MontaSimples(p, separador, a, r);
  } else {
    MontaInteira(p.parteInteira, a.Inteiros(), r);
    if (p.temPonto) {
      r += separador;
      MontaFracao(p.parteFracao, a.Fracao(), r);
    }
  }
  return std::move(r).ParaString();
}

} // namespace korva
