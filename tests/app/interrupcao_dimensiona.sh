#!/bin/sh
# Ctrl+C (or SIGTERM) stops korva-calc --dimensionar with status 130 and
# writes no project: between balances, with a budget this large that it never
# runs out, and inside one, on a network whose loops never close within its
# IH of 2147483647; there --tempo ends the search too. The search's threads
# are as many as the process may run on.
set -eu
programa=$1
projeto=$2
sem_fim=$3
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
printf 'diametro_mm;custo_m\n75;21,3\n100;30,1\n150;47,9\n200;68,2\n250;91,7\n300;117,4\n' \
  >"$pasta/tubos.csv"

falha() {
  echo "$*" >&2
  exit 1
}

# Starts the sizing of project $1 in the background with SIGINT at its
# default, as a shell with job control would, and waits until it catches
# SIGINT; its pid in $pid.
inicia() {
  alvo=$1
  shift
  env --default-signal=INT "$@" "$programa" --dimensionar "$pasta/tubos.csv" --pressao-minima 20 \
    --avaliacoes 1000000000000 -o "$pasta/proposto.KRV" "$alvo" 2>"$pasta/erros" &
  pid=$!
  tentativas=0
  while :; do
    capturados=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$capturados" ] && [ $((0x$capturados & 2)) -ne 0 ] && break
    tentativas=$((tentativas + 1))
    [ "$tentativas" -lt 600 ] || falha "korva-calc never caught SIGINT"
    sleep 0.1
  done
  sleep 0.3
}

# Waits for $pid to end, a minute at the most, and leaves its status in $status.
espera() {
  tentativas=0
  while kill -0 "$pid" 2>/dev/null && [ "$(sed -n 's/^State:[[:space:]]*\(.\).*/\1/p' \
    "/proc/$pid/status" 2>/dev/null)" != Z ]; do
    tentativas=$((tentativas + 1))
    [ "$tentativas" -lt 600 ] || { kill -KILL "$pid"; falha "$1: still running a minute later"; }
    sleep 0.1
  done
  status=0
  wait "$pid" || status=$?
}

for sinal in INT TERM; do
  for alvo in "$projeto" "$sem_fim"; do
    inicia "$alvo"
    kill -"$sinal" "$pid"
    espera "SIG$sinal on $(basename "$alvo")"
    [ "$status" -eq 130 ] || falha "status $status after SIG$sinal on $alvo, not 130"
    grep -q 'interrompido' "$pasta/erros" || falha "no word of the interruption"
    [ ! -e "$pasta/proposto.KRV" ] || falha "a project was written"
  done
done

# The time limit inside one balance: no design balanced, nothing written.
status=0
"$programa" --dimensionar "$pasta/tubos.csv" --tempo 0.5 -o "$pasta/proposto.KRV" "$sem_fim" \
  2>"$pasta/erros" || status=$?
[ "$status" -eq 3 ] || falha "status $status at the time limit, not 3"
grep -q 'tempo máximo acabou' "$pasta/erros" ||
  falha "no word of the time limit: $(cat "$pasta/erros")"
[ ! -e "$pasta/proposto.KRV" ] || falha "a project was written at the time limit"

# On one processor the search runs on one thread beside the coordinating one.
if command -v taskset >/dev/null 2>&1; then
  cpu=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status | cut -d, -f1 | cut -d- -f1)
  inicia "$projeto" taskset -c "$cpu"
  linhas=$(ls "/proc/$pid/task" | wc -l)
  kill -INT "$pid"
  espera "SIGINT on one processor"
  [ "$linhas" -le 2 ] || falha "$linhas threads on one processor"
fi
