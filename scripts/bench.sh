#!/usr/bin/env bash
# Builds the solver and network picture benchmarks with optimisation and runs
# them; extra arguments go to both programs (for example --benchmark_filter=Piso).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$raiz/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKORVA_BENCHMARKS=ON -DBUILD_TESTING=OFF
cmake --build "$raiz/build/bench" --target SolucaoBench EsquemaBench
"$raiz/build/bench/bench/SolucaoBench" "$@"
"$raiz/build/bench/bench/EsquemaBench" "$@"
