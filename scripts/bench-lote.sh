#!/usr/bin/env bash
# Times korva-calc as a whole process on a 100-pipe network: the median wall
# time of repeated runs, the peak memory (GNU time), and the time per network
# when one process calculates 100 files.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$raiz/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKORVA_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$raiz/build/bench" --target korva-calc >/dev/null
programa="$raiz/build/bench/src/app/korva-calc"
rede="$raiz/bench/dados/malha100.KRV"
repeticoes=${REPETICOES:-51}

agora() { date +%s%N; }
mediana() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

"$programa" "$rede" >/dev/null # warm the file cache
for _ in $(seq "$repeticoes"); do
  inicio=$(agora)
  "$programa" "$rede" >/dev/null
  echo $(( ($(agora) - inicio) / 1000 ))
done | mediana | awk -v n="$repeticoes" '{ printf "uma rede de 100 trechos: %.2f ms (mediana de %d execuções)\n", $1 / 1000, n }'

pico=$(/usr/bin/time -v "$programa" "$rede" 2>&1 >/dev/null | awk -F': ' '/Maximum resident/ { print $2 }')
echo "pico de memória: $(awk -v k="$pico" 'BEGIN { printf "%.1f", k / 1024 }') MB"

pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
mkdir "$pasta/saida"
for i in $(seq -w 1 100); do cp "$rede" "$pasta/rede$i.KRV"; done
for _ in $(seq 5); do
  inicio=$(agora)
  "$programa" "$pasta"/rede*.KRV -o "$pasta/saida"
  echo $(( ($(agora) - inicio) / 1000 ))
done | mediana | awk '{ printf "100 arquivos num processo: %.1f ms, %.3f ms por rede (mediana de 5)\n", $1 / 1000, $1 / 100000 }'
