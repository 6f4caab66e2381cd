#!/bin/sh
# Runs korva-calc with no display on a project and passes when its report is
# the expected file byte for byte, the program links no Qt library at all,
# and the decimal comma of pt_BR (generated here) and of de_DE (not
# generated) comes from the environment as the window takes it.
set -eu
programa=$1
projeto=$2
esperado=$3
saida=$(mktemp)
trap 'rm -f "$saida"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programa" --ponto "$projeto" >"$saida"
cmp "$esperado" "$saida"
if ldd "$programa" | grep -q 'libQt'; then
  echo "korva-calc links Qt:" >&2
  ldd "$programa" | grep 'libQt' >&2
  exit 1
fi
for locale in pt_BR.UTF-8 de_DE.UTF-8; do
  env -u LC_NUMERIC -u LANG LC_ALL=$locale "$programa" "$projeto" >"$saida"
  if ! LC_ALL=C grep -a -q 'CUSTO DAS TUBULA.*= R\$ *[0-9]*,[0-9][0-9]' "$saida"; then
    echo "korva-calc under LC_ALL=$locale did not write a decimal comma" >&2
    exit 1
  fi
done
env -u LC_ALL -u LC_NUMERIC LANG=en_US.UTF-8 "$programa" "$projeto" | cmp "$esperado" -
