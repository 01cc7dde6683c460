#!/usr/bin/env bash
# Plays day 1 of seeds 1 to 10 on the runner, as many side by side as there are cores (at most
# QUORVEX_DAY_JOBS when set), each on a fresh profile, and fails when a run fails, does not play its
# day out, or closes a start because the game waited on a state that nothing the autoplay did
# moved on; the failure names the seed, the state and the simulated time. Prints one line per seed.
# QUORVEX_DAY_SEEDS ("1 2 ... 10") sets the seeds.
# Arguments: the runner's command (an emulator first when cross-built).
set -euo pipefail
runner=("$@")
seeds=(${QUORVEX_DAY_SEEDS:-1 2 3 4 5 6 7 8 9 10})
jobs=${QUORVEX_DAY_JOBS:-$(nproc)}
[ "$jobs" -ge 1 ] || jobs=1
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

play() {
  local seed=$1 started=$SECONDS status=0
  nice "${runner[@]}" --seed "$seed" --days 1 >"$out/$seed.out" 2>"$out/$seed.err" </dev/null || status=$?
  echo "$status $((SECONDS - started))" >"$out/$seed.done"
}

running=0
for seed in "${seeds[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  play "$seed" &
  running=$((running + 1))
done
wait

failed=0
for seed in "${seeds[@]}"; do
  read -r status seconds <"$out/$seed.done"
  if stall=$(bash "$here/stall.sh" "$seed" <"$out/$seed.out"); then
    echo "day-seeds: $stall" >&2
    failed=1
  elif [ "$status" -ne 0 ]; then
    echo "day-seeds: seed $seed: the runner failed with status $status" >&2
    sed -n '1,20p' "$out/$seed.err" >&2
    failed=1
  elif ! grep -q '^summary: ' "$out/$seed.out"; then
    echo "day-seeds: seed $seed did not play its day out" >&2
    failed=1
  else
    echo "day-seeds: seed $seed: $(grep -E '^profile: [0-9]+ chapters? won' "$out/$seed.out" | tail -n 1) (${seconds} s)"
  fi
done
exit "$failed"
