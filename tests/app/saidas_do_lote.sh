#!/bin/sh
# Runs korva-calc as a process against outputs and inputs that are not plain
# files: a standard output that takes no more bytes gives status 2 and says
# so, a report to a FIFO, named or through a link, goes through it and leaves
# it as it was, and /dev/zero is refused as too large instead of being read
# without end.
set -u
programa=$1
projeto=$2
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
erros=$pasta/erros
mkfifo "$pasta/erros.fifo"
falhou=0

# Standard output on a plain file that may not grow (its limit 0, the signal
# of going past it ignored), so each write fails as on a full disk; standard
# error through a FIFO, which the limit does not reach.
espera() { # status, text expected on standard error, then the arguments
  esperado=$1
  texto=$2
  shift 2
  cat "$pasta/erros.fifo" >"$erros" &
  (trap '' XFSZ; ulimit -f 0; exec "$programa" "$@" >"$pasta/saida" 2>"$pasta/erros.fifo")
  codigo=$?
  wait $!
  if [ "$codigo" -ne "$esperado" ] || ! grep -q -F "$texto" "$erros"; then
    echo "korva-calc $* on a standard output that takes no more: status $codigo, expected $esperado with \"$texto\":" >&2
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

# The full device once, as standard output only: no path reaches it.
"$programa" "$projeto" >/dev/full 2>"$erros"
codigo=$?
if [ "$codigo" -ne 2 ] || ! grep -q -F "$cheia" "$erros"; then
  echo "korva-calc >/dev/full: status $codigo, expected 2 with \"$cheia\"" >&2
  falhou=1
fi

# The FIFO held open both ways first, so that no open below waits, and read
# once korva-calc is done and that hold is let go: the report, far smaller
# than a pipe holds, then ends where korva-calc stopped writing.
"$programa" "$projeto" >"$pasta/esperado"
mkfifo "$pasta/relatorio.DAT"
ln -s relatorio.DAT "$pasta/link.DAT"
for alvo in relatorio.DAT link.DAT; do
  exec 4<>"$pasta/relatorio.DAT"
  exec 5<"$pasta/relatorio.DAT"
  "$programa" "$projeto" -o "$pasta/$alvo" 4>&- 5<&-
  codigo=$?
  exec 4>&-
  cat <&5 >"$pasta/recebido"
  exec 5<&-
  if [ "$codigo" -ne 0 ] || ! cmp -s "$pasta/esperado" "$pasta/recebido" ||
    [ ! -p "$pasta/relatorio.DAT" ] || [ "$(readlink "$pasta/link.DAT")" != relatorio.DAT ]; then
    echo "korva-calc -o $alvo: status $codigo, or the FIFO did not get the report or did not stay" >&2
    falhou=1
  fi
done
exit $falhou
