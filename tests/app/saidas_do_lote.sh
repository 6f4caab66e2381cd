#!/bin/sh
# Runs korva-calc as a process against outputs and inputs that are not plain
# files: standard output on a full device gives status 2 and says so, a
# report to /dev/null leaves the device as it was, and /dev/zero is refused
# as too large instead of being read without end.
set -u
programa=$1
projeto=$2
erros=$(mktemp)
trap 'rm -f "$erros"' EXIT
falhou=0

espera() { # status, text expected on standard error, then the arguments
  esperado=$1
  texto=$2
  shift 2
  "$programa" "$@" >/dev/full 2>"$erros"
  codigo=$?
  if [ "$codigo" -ne "$esperado" ] || ! grep -q -F "$texto" "$erros"; then
    echo "korva-calc $* >/dev/full: status $codigo, expected $esperado with \"$texto\":" >&2
    cat "$erros" >&2
    falhou=1
  fi
}

cheia="não foi possível escrever na saída padrão"
espera 2 "$cheia" "$projeto"
espera 2 "$cheia" "$projeto" -o -
espera 2 "$cheia" --verificar "$projeto"
espera 2 "$cheia" --esquema - "$projeto"
espera 2 "$cheia" --help
espera 2 "$cheia" --version
espera 2 "tem mais de 16 MiB" /dev/zero

antes=$(stat -c '%F %t:%T %i' /dev/null)
if ! "$programa" "$projeto" -o /dev/null || [ "$(stat -c '%F %t:%T %i' /dev/null)" != "$antes" ]; then
  echo "korva-calc -o /dev/null failed or changed the device" >&2
  falhou=1
fi
exit $falhou
