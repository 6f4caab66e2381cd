#!/bin/sh
# Runs the command given and passes when it exits with 1 after one line that
# says there is no display.
saida=$("$@" 2>&1)
codigo=$?
printf '%s\n' "$saida"
[ "$codigo" -eq 1 ] || exit 1
[ "$(printf '%s\n' "$saida" | wc -l)" -eq 1 ] || exit 1
printf '%s\n' "$saida" | grep -q '^KORVA: nenhuma tela disponível para abrir a janela'
