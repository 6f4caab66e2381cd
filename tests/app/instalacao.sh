#!/bin/sh
# Installs the build into a temporary prefix and passes when the binaries, a
# valid desktop entry, the icon and the MIME type of .KRV files are there, and
# no binary, built or installed, asks the loader to search a folder of its own
# (an empty entry would be the current folder, searched at every start).
set -eu
build=$1
prefixo=$(mktemp -d)
trap 'rm -rf "$prefixo"' EXIT
cmake --install "$build" --prefix "$prefixo" >/dev/null
for arquivo in bin/korva bin/korva-calc share/applications/korva.desktop \
  share/icons/hicolor/scalable/apps/korva.svg share/mime/packages/korva-projeto.xml; do
  [ -f "$prefixo/$arquivo" ] || { echo "falta $arquivo" >&2; exit 1; }
done
[ -x "$prefixo/bin/korva-calc" ]
desktop-file-validate "$prefixo/share/applications/korva.desktop"
grep -q 'MimeType=application/x-korva-projeto;' "$prefixo/share/applications/korva.desktop"
grep -q 'pattern="\*.KRV"' "$prefixo/share/mime/packages/korva-projeto.xml"
"$prefixo/bin/korva-calc" --version | grep -q '^korva-calc '
for binario in "$build/src/app/korva" "$build/src/app/korva-calc" \
  "$prefixo/bin/korva" "$prefixo/bin/korva-calc"; do
  if readelf -d "$binario" | grep -E '\((RUNPATH|RPATH)\)'; then
    echo "$binario pede pastas ao carregador" >&2
    exit 1
  fi
done
