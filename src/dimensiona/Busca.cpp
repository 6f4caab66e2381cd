// The design search's chain. Every candidate is balanced once per chain: a
// memo keyed by the design answers the repeats, which local improvement
// around a perturbed design meets often.
#include "dimensiona/Busca.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace korva {
namespace {

// SplitMix64: a good 64-bit mix for seeding and for hashing designs.
std::uint64_t Mistura(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// xoshiro256**: small, fast, and the same sequence on every platform.
class Gerador {
public:
  explicit Gerador(std::uint64_t semente) {
    for (std::uint64_t& s : s_)
      s = semente = Mistura(semente);
  }

  std::uint64_t operator()() {
    const std::uint64_t resultado = Gira(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Gira(s_[3], 45);
    return resultado;
  }

  // 0 .. n − 1; the slight bias of a modulus is of no matter here.
  std::size_t Abaixo(std::size_t n) { return static_cast<std::size_t>((*this)() % n); }
  double Uniforme() { return static_cast<double>((*this)() >> 11) * 0x1.0p-53; }

  template <class T> void Embaralha(std::vector<T>& itens) {
    for (std::size_t i = itens.size(); i > 1; --i)
      std::swap(itens[i - 1], itens[Abaixo(i)]);
  }

private:
  static std::uint64_t Gira(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t s_[4];
};

// Thrown when the chain's budget is spent or the search is stopped; the
// chain keeps the best design it found.
struct FimDaCota {};

// A memo this size is far above what local improvement revisits; beyond
// it the memo starts again rather than grow without bound.
constexpr std::size_t MaxMemo = std::size_t{1} << 16;

// Local improvement asks this many designs per balanced one at the most,
// answered by the memo; past it the chain has seen its neighbourhood.
constexpr long long PropostasPorAvaliacao = 50;

// The threshold of accepting a worse restart, as a fraction of its cost,
// falling to zero over the budget.
constexpr double LimiarInicial = 0.01;

// Restarts from the chain's best after this many restarts without a better design.
constexpr int RecomecosSemMelhora = 30;

class Cadeia {
public:
  Cadeia(const EspacoBusca& espaco, Avaliador& avaliador, std::uint64_t semente, long long cota,
         PlacarBusca& placar)
      : e_(espaco), avaliador_(avaliador), gerador_(semente), cota_(cota), placar_(placar),
        n_(espaco.livres.size()), maior_(static_cast<int>(espaco.metros.size()) - 1),
        diametros_(espaco.diametrosBase) {}

  FimCadeia Executa(bool ordemExata) {
    try {
      std::vector<int> escolha(n_, maior_);
      if (!Viavel(escolha))
        return Fim();
      Guloso(escolha, ordemExata);
      Melhora(escolha);
      Recomeca(std::move(escolha));
    } catch (const FimDaCota&) {
    }
    return Fim();
  }

private:
  FimCadeia Fim() const {
    return {!melhor_.empty(), melhor_, melhorAvaliacao_, melhorCusto_, avaliacoes_};
  }

  std::uint64_t Chave(const std::vector<int>& escolha) const {
    std::uint64_t h = 0x2545F4914F6CDD1DULL;
    for (int k : escolha)
      h = Mistura(h ^ static_cast<std::uint64_t>(k));
    return h;
  }

  struct Juizo {
    bool viavel;
    double deficit; // as Avaliacao has it
  };

  bool Viavel(const std::vector<int>& escolha) { return Julga(escolha).viavel; }

  Juizo Julga(const std::vector<int>& escolha) {
    if (++propostas_ > PropostasPorAvaliacao * cota_ ||
        placar_.parar.load(std::memory_order_relaxed))
      throw FimDaCota();
    const std::uint64_t chave = Chave(escolha);
    if (const auto achada = memo_.find(chave); achada != memo_.end())
      return achada->second;
    if (avaliacoes_ >= cota_)
      throw FimDaCota();
    for (std::size_t p = 0; p < n_; ++p)
      diametros_[static_cast<std::size_t>(e_.livres[p])] =
          e_.metros[static_cast<std::size_t>(escolha[p])];
    Avaliacao avaliacao;
    try {
      avaliacao = avaliador_.Avalia(diametros_);
    } catch (const CalculoInterrompido&) {
      throw FimDaCota(); // a balance cut short judges nothing
    }
    const Juizo juizo{avaliacao.viavel, avaliacao.deficit};
    ++avaliacoes_;
    placar_.avaliacoes.fetch_add(1, std::memory_order_relaxed);
    if (memo_.size() >= MaxMemo)
      memo_.clear();
    memo_.emplace(chave, juizo);
    if (juizo.viavel) {
      GuardaPerdas(chave);
      const double custo = e_.Custo(escolha);
      if (melhor_.empty() || custo < melhorCusto_) {
        melhor_ = escolha;
        melhorAvaliacao_ = avaliacao;
        melhorCusto_ = custo;
        Anuncia(custo);
      }
    }
    return juizo;
  }

  void Anuncia(double custo) {
    double atual = placar_.melhorCusto.load(std::memory_order_relaxed);
    while (custo < atual &&
           !placar_.melhorCusto.compare_exchange_weak(atual, custo, std::memory_order_relaxed)) {
    }
  }

  // The unit head loss of each free pipe in the design just balanced.
  void GuardaPerdas(std::uint64_t chave) {
    chavePerdas_ = chave;
    perdas_.resize(n_);
    const Rede& rede = avaliador_.rede();
    for (std::size_t p = 0; p < n_; ++p)
      perdas_[p] = std::abs(rede.trechos[e_.livres[p]].HF) / std::max(e_.comprimentos[p], 1e-9);
  }

  // From the largest pipes down: the pipe with the least head loss per metre
  // goes one size smaller first, as long as the design stays viable. Chains
  // but the first weigh the losses by a random factor, to start apart.
  void Guloso(std::vector<int>& escolha, bool ordemExata) {
    std::vector<std::size_t> ordem(n_);
    for (;;) {
      if (chavePerdas_ != Chave(escolha))
        return; // the memo answered for this design; local improvement goes on from it
      std::vector<double> peso = perdas_;
      if (!ordemExata)
        for (double& p : peso)
          p *= std::exp(1.4 * (gerador_.Uniforme() - 0.5));
      std::iota(ordem.begin(), ordem.end(), 0);
      std::stable_sort(ordem.begin(), ordem.end(),
                       [&](std::size_t a, std::size_t b) { return peso[a] < peso[b]; });
      bool reduziu = false;
      for (std::size_t p : ordem) {
        if (escolha[p] == 0)
          continue;
        --escolha[p];
        if (Viavel(escolha)) {
          reduziu = true;
          break;
        }
        ++escolha[p];
      }
      if (!reduziu)
        return;
    }
  }

  double Passo(std::size_t p, int de, int para) const {
    return e_.comprimentos[p] *
           (e_.precos[static_cast<std::size_t>(para)] - e_.precos[static_cast<std::size_t>(de)]);
  }

  // One size smaller for one pipe, in a random order, until none stays viable.
  bool ReduzUm(std::vector<int>& escolha) {
    std::vector<std::size_t> ordem(n_);
    std::iota(ordem.begin(), ordem.end(), 0);
    gerador_.Embaralha(ordem);
    bool reduziu = false;
    for (std::size_t p : ordem) {
      if (escolha[p] == 0)
        continue;
      --escolha[p];
      if (Viavel(escolha))
        reduziu = true;
      else
        ++escolha[p];
    }
    return reduziu;
  }

  // One pipe a size larger and another one or two smaller, the pair that
  // saves most first; the first viable pair is taken.
  bool Troca(std::vector<int>& escolha) {
    struct Par {
      std::size_t maior, menor;
      int passos;
      double economia;
    };
    std::vector<Par> pares;
    for (std::size_t i = 0; i < n_; ++i) {
      if (escolha[i] == maior_)
        continue;
      const double acrescimo = Passo(i, escolha[i], escolha[i] + 1);
      for (std::size_t j = 0; j < n_; ++j) {
        for (int passos = 1; j != i && passos <= 2 && escolha[j] - passos >= 0; ++passos) {
          const double economia = -Passo(j, escolha[j], escolha[j] - passos) - acrescimo;
          if (economia > 0)
            pares.push_back({i, j, passos, economia});
        }
      }
    }
    gerador_.Embaralha(pares);
    std::stable_sort(pares.begin(), pares.end(),
                     [](const Par& a, const Par& b) { return a.economia > b.economia; });
    for (const Par& par : pares) {
      ++escolha[par.maior];
      escolha[par.menor] -= par.passos;
      if (Viavel(escolha))
        return true;
      --escolha[par.maior];
      escolha[par.menor] += par.passos;
    }
    return false;
  }

  // Down to a design no single reduction or pair exchange makes cheaper.
  void Melhora(std::vector<int>& escolha) {
    do {
      while (ReduzUm(escolha)) {
      }
    } while (Troca(escolha));
  }

  // A few pipes larger by a size or two, viable as the design was almost
  // always; or a pipe or two at any size, repaired when that breaks a criterion.
  bool Perturba(std::vector<int>& escolha) {
    const std::size_t quantos = 1 + gerador_.Abaixo(std::min<std::size_t>(3, n_));
    if (gerador_.Abaixo(2) == 0) {
      for (std::size_t k = 0; k < quantos; ++k) {
        const std::size_t p = gerador_.Abaixo(n_);
        escolha[p] = std::min(maior_, escolha[p] + 1 + static_cast<int>(gerador_.Abaixo(2)));
      }
      return Viavel(escolha);
    }
    for (std::size_t k = 0; k < std::min<std::size_t>(quantos, 2); ++k)
      escolha[gerador_.Abaixo(n_)] =
          static_cast<int>(gerador_.Abaixo(static_cast<std::size_t>(maior_) + 1));
    return Repara(escolha);
  }

  // One size larger at a time for the pipe that closes most of the deficit
  // per unit of cost, until the design is viable; false when no single
  // step brings it closer.
  bool Repara(std::vector<int>& escolha) {
    Juizo atual = Julga(escolha);
    while (!atual.viavel) {
      std::size_t escolhido = n_;
      Juizo melhor{false, atual.deficit};
      double melhorRazao = 0;
      for (std::size_t p = 0; p < n_; ++p) {
        if (escolha[p] == maior_)
          continue;
        ++escolha[p];
        const Juizo juizo = Julga(escolha);
        --escolha[p];
        const double ganho = atual.deficit - juizo.deficit;
        if (juizo.viavel && !melhor.viavel) {
          melhorRazao = 0; // a viable step wins over any closer one
        } else if (!(ganho > 0) || (melhor.viavel && !juizo.viavel)) {
          continue;
        }
        const double razao = std::isfinite(ganho) ? ganho / Passo(p, escolha[p], escolha[p] + 1)
                                                  : std::numeric_limits<double>::max();
        if (razao > melhorRazao || (juizo.viavel && !melhor.viavel)) {
          melhorRazao = razao;
          melhor = juizo;
          escolhido = p;
        }
      }
      if (escolhido == n_)
        return false;
      ++escolha[escolhido];
      atual = melhor;
    }
    return true;
  }

  // Iterated local search: perturb the current design, improve it, keep it
  // when it costs less or no more than a threshold that shrinks to nothing.
  [[noreturn]] void Recomeca(std::vector<int> atual) {
    if (n_ == 0)
      throw FimDaCota();
    double custoAtual = e_.Custo(atual);
    int semMelhora = 0;
    for (;;) {
      std::vector<int> candidata = atual;
      if (!Perturba(candidata))
        continue;
      Melhora(candidata);
      const double custo = e_.Custo(candidata);
      const double limiar =
          LimiarInicial * (1 - static_cast<double>(avaliacoes_) / static_cast<double>(cota_));
      const double antes = melhorCusto_;
      if (custo <= custoAtual * (1 + limiar)) {
        atual = std::move(candidata);
        custoAtual = custo;
      }
      semMelhora = melhorCusto_ < antes ? 0 : semMelhora + 1;
      if (semMelhora >= RecomecosSemMelhora) {
        atual = melhor_;
        custoAtual = melhorCusto_;
        semMelhora = 0;
      }
    }
  }

  const EspacoBusca& e_;
  Avaliador& avaliador_;
  Gerador gerador_;
  long long cota_;
  PlacarBusca& placar_;
  std::size_t n_;
  int maior_;
  long long avaliacoes_ = 0;
  long long propostas_ = 0;
  std::unordered_map<std::uint64_t, Juizo> memo_;
  std::uint64_t chavePerdas_ = 0;
  std::vector<double> perdas_;
  std::vector<double> diametros_; // the candidate's, reused
  std::vector<int> melhor_;
  Avaliacao melhorAvaliacao_;
  double melhorCusto_ = 0;
};

} // namespace

double EspacoBusca::Custo(const std::vector<int>& escolha) const {
  double custo = custoFixo;
  for (std::size_t p = 0; p < escolha.size(); ++p)
    custo += comprimentos[p] * precos[static_cast<std::size_t>(escolha[p])];
  return custo;
}

std::vector<double> EspacoBusca::Diametros(const std::vector<int>& escolha) const {
  std::vector<double> diametros = diametrosBase;
  for (std::size_t p = 0; p < escolha.size(); ++p)
    diametros[static_cast<std::size_t>(livres[p])] = metros[static_cast<std::size_t>(escolha[p])];
  return diametros;
}

FimCadeia ExecutaCadeia(const EspacoBusca& espaco, Avaliador& avaliador, std::uint64_t semente,
                        int cadeia, long long cota, PlacarBusca& placar) {
  const std::uint64_t propria = Mistura(semente ^ Mistura(static_cast<std::uint64_t>(cadeia)));
  return Cadeia(espaco, avaliador, propria, cota, placar).Executa(cadeia == 0);
}

} // namespace korva
