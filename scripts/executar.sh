#!/usr/bin/env bash
# Builds KORVA with optimisation and starts it (a display is needed).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$raiz/build/programa" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$raiz/build/programa" --target korva
exec "$raiz/build/programa/src/app/korva" "$@"
