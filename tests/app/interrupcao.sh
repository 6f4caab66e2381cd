#!/bin/sh
# Ctrl+C stops korva-calc with status 130: a report already written stays
# whole, the one whose network was still balancing is not written at all, and
# no temporary file is left. `sem_fim` never meets its tolerances within its
# IH of 2147483647; `rapido` is done in a moment.
set -eu
programa=$1
sem_fim=$2
rapido=$3
esperado=$4
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
mkdir "$pasta/projetos" "$pasta/sozinho" "$pasta/varios"
cp "$sem_fim" "$pasta/projetos/b_sem_fim.KRV"
cp "$rapido" "$pasta/projetos/a_rapido.KRV"

falha() {
  echo "$*" >&2
  exit 1
}

# Waits until process $1 catches SIGINT, so that the signal meets the
# program's own handler and not the default action.
espera_tratador() {
  tentativas=0
  while :; do
    capturados=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null || true)
    [ -n "$capturados" ] && [ $((0x$capturados & 2)) -ne 0 ] && break
    tentativas=$((tentativas + 1))
    [ "$tentativas" -lt 600 ] || falha "korva-calc never caught SIGINT"
    sleep 0.1
  done
}

# Starts korva-calc in the background with SIGINT at its default, as a shell
# with job control would, and leaves its pid in $pid.
inicia() {
  env --default-signal=INT "$programa" --ponto "$@" 2>"$pasta/erros" &
  pid=$!
}

termina() {
  kill -INT "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 130 ] || falha "status $status after SIGINT, not 130"
  grep -q 'interrompido' "$pasta/erros" || falha "no word of the interruption"
}

# One project, interrupted while it balances, for a report, a picture or a
# calculation record: nothing written.
for opcao in -o:DAT --esquema:svg --memoria:csv; do
  inicia "$pasta/projetos/b_sem_fim.KRV" "${opcao%:*}" "$pasta/sozinho/b.${opcao#*:}"
  espera_tratador "$pid"
  sleep 0.2
  termina
  [ -z "$(ls -A "$pasta/sozinho")" ] || falha "${opcao%:*} left behind: $(ls -A "$pasta/sozinho")"
done

# Two projects into a folder: the quick one's report stays, byte for byte.
inicia "$pasta/projetos/a_rapido.KRV" "$pasta/projetos/b_sem_fim.KRV" -o "$pasta/varios"
espera_tratador "$pid"
tentativas=0
until [ -e "$pasta/varios/a_rapido.DAT" ]; do
  tentativas=$((tentativas + 1))
  [ "$tentativas" -lt 600 ] || falha "the quick project's report never came"
  sleep 0.1
done
termina
cmp "$esperado" "$pasta/varios/a_rapido.DAT"
[ "$(ls -A "$pasta/varios")" = a_rapido.DAT ] || falha "left behind: $(ls -A "$pasta/varios")"

# A run that ends on its own is not taken for an interrupted one.
"$programa" --ponto "$rapido" -o "$pasta/sozinho/a.DAT"
cmp "$esperado" "$pasta/sozinho/a.DAT"
