#!/bin/sh
# Runs korva-calc with no display on a project and passes when its report is
# the expected file byte for byte and the program links no QtWidgets.
set -eu
programa=$1
projeto=$2
esperado=$3
saida=$(mktemp)
trap 'rm -f "$saida"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programa" --ponto "$projeto" >"$saida"
cmp "$esperado" "$saida"
if ldd "$programa" | grep -q 'libQt6Widgets'; then
  echo "korva-calc links QtWidgets" >&2
  exit 1
fi
