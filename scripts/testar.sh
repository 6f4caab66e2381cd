#!/usr/bin/env bash
# Builds KORVA with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as
# errors, and runs every test.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/dependencias.sh" testes
cmake -S "$raiz" -B "$raiz/build/testes" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DKORVA_SANITIZERS=ON -DKORVA_WERROR=ON
cmake --build "$raiz/build/testes"
cd "$raiz/build/testes"
ctest --output-on-failure -j "$(nproc)"
