// Number reading and writing with <charconv> only, so that neither the C locale
// nor QLocale can turn a point into a comma on the way in or out.
#include "model/Numeros.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace korva {

namespace {

// Saturation bound for a written exponent: far beyond any double, small enough
// that adding a digit count cannot overflow.
constexpr long long kExpoenteTeto = 1'000'000'000;

bool EhAlgarismo(char c) { return c >= '0' && c <= '9'; }

// What the scan of a field text recognised: the ASCII characters of the
// unsigned number, ready for from_chars, and where its first significant
// digit stands, which is what tells an overflow from an underflow.
struct Leitura {
  std::string texto;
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
    l.texto.push_back(c);
    l.temAlgarismo = true;
  };
  for (; EhAlgarismo(em(i)); ++i) {
    algarismo(em(i));
    ++inteiros;
  }
  if (em(i) == '.') {
    l.texto.push_back('.');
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
      l.texto.push_back('e');
      if (expNegativo)
        l.texto.push_back('-');
      for (; EhAlgarismo(em(j)); ++j) {
        l.texto.push_back(em(j));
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

// The shortest digits that read back as the same double: the decimal form a
// user typed, which is what picture rounding must see (2.675, not 2.67499…).
Digitos DigitosMinimos(double magnitude) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  return DeCientifico(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

// Rounded to 15 significant digits, trailing zeros dropped; the exponent is
// that of the rounded value, so 999999999999999.9 comes back as 1 × 10^15.
// For a normal double a shortest form of up to 15 digits is that rounding
// already: it lies on the 15-digit grid, and the double is within half an
// ulp (2^-53 relative) of it, far closer than any midpoint of the grid. A
// subnormal's ulp is no such small share of it.
Digitos Digitos15(double magnitude) {
  if (magnitude >= std::numeric_limits<double>::min()) {
    const Digitos minimos = DigitosMinimos(magnitude);
    if (minimos.n <= 15)
      return minimos;
  }
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
  Digitos d = DeCientifico(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
  while (d.n > 1 && d.algarismos[d.n - 1] == '0')
    --d.n;
  return d;
}

// A number text grows in one string reserved once, then moved out: a short
// one stays in the string's own buffer, a longer one costs one allocation.
class Texto {
public:
  Texto() { s_.reserve(32); }
  Texto& operator+=(char c) {
    s_ += c;
    return *this;
  }
  Texto& operator+=(std::string_view texto) {
    s_ += texto;
    return *this;
  }
  void append(std::size_t vezes, char c) { s_.append(vezes, c); }
  std::string ParaString() && { return std::move(s_); }

private:
  std::string s_;
};

// Appends the unsigned digit string of the unpatterned forms.
void Corpo(double valor, std::string_view separador, Texto& r) {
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

  const Digitos d = Digitos15(std::fabs(valor));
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
// leading zeros (empty below 1) and exactly `casas` fraction digits.
struct Arredondado {
  std::string inteiros;
  std::string fracao;

  bool Nulo() const {
    auto zero = [](char c) { return c == '0'; };
    return std::all_of(inteiros.begin(), inteiros.end(), zero) &&
           std::all_of(fracao.begin(), fracao.end(), zero);
  }
};

// Rounds half away from zero on the shortest decimal digits. Builds the
// digits from the units place (or the leading digit, if higher) down to
// 10^-casas, then lets the next digit decide the carry.
Arredondado ArredondaDecimal(double magnitude, long long casas) {
  const auto total = static_cast<std::size_t>(casas + 1);
  if (magnitude == 0)
    return {std::string(), std::string(total - 1, '0')};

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
  Arredondado a{s.substr(0, corte), s.substr(corte)};
  a.inteiros.erase(0, a.inteiros.find_first_not_of('0'));
  return a;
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

} // namespace

double LeNumero(std::string_view texto) {
  const Leitura l = Escaneia(texto);
  if (!l.temAlgarismo)
    return 0;

  double valor = 0;
  const char* fim = l.texto.data() + l.texto.size();
  const auto r = std::from_chars(l.texto.data(), fim, valor, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // libstdc++ reports overflow and underflow alike and leaves `valor` alone.
    valor = l.temSignificativo && l.casaPrimeiro >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (r.ec != std::errc()) {
    valor = 0;
  }
  return l.negativo ? -valor : valor;
}

std::string FormaImpressao(double valor) { return Forma(valor, Negativo(valor) ? "-" : " ", ".", " "); }

std::string TextoNumero(double valor) { return Forma(valor, Negativo(valor) ? "-" : " ", ".", ""); }

std::string TextoNumeroSimples(double valor, std::string_view separador) {
  return Forma(valor, Negativo(valor) ? "-" : "", separador, "");
}

std::string FormataPadrao(double valor, std::string_view padrao, std::string_view separador) {
  if (!std::isfinite(valor))
    return TextoNumeroSimples(valor, separador);

  const std::size_t ponto = padrao.find('.');
  const bool temPonto = ponto != std::string_view::npos;
  const std::string_view parteInteira = padrao.substr(0, ponto);
  const std::string_view parteFracao = temPonto ? padrao.substr(ponto + 1) : std::string_view();
  const auto casas = static_cast<long long>(std::count_if(parteFracao.begin(), parteFracao.end(), EhLugar));

  const Arredondado a = ArredondaDecimal(std::fabs(valor), casas);
  Texto r;
  if (Negativo(valor) && !a.Nulo())
    r += '-';
  MontaInteira(parteInteira, a.inteiros, r);
  if (temPonto) {
    r += separador;
    MontaFracao(parteFracao, a.fracao, r);
  }
  return std::move(r).ParaString();
}

} // namespace korva
