#!/usr/bin/env bash
# Kills the runner (SIGKILL) at random moments of a day's play and starts it again on the same
# data folder each time, as a phone's system ends an app: every start must read the profile the
# last one saved (never a first start again, never a profile kept aside), a level that was
# running must resume at the wave it was saved at, the player's level and open chapter must
# never go back, no run may end a start on the game waiting on a state that nothing moves on, and
# a last run must play the rest of the day out to its summary.
# Arguments: the runner's command. QUORVEX_KILLS (100) and QUORVEX_KILL_SEED (1) set how many
# kills and where they fall.
set -euo pipefail
runner=("$@")
kills=${QUORVEX_KILLS:-100}
RANDOM=${QUORVEX_KILL_SEED:-1}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
data="$out/data"
export XDG_CACHE_HOME="$out/cache"
fail() {
  echo "kill: $*" >&2
  sed -n '1,80p' "$out/run.out" >&2 || true
  exit 1
}

# The figures of a start line ("player level 3, chapter 1-2 open"), as numbers that only grow.
progress() { sed -nE 's/^start [0-9]+: .*player level ([0-9]+), chapter ([0-9]+)-([0-9]+) open.*/\1 \2 \3/p' | head -n 1; }

level=0 map=0 chapter=0 found=0 inlevel=0 resumed=0
for ((k = 1; k <= kills; k++)); do
  # Somewhere in the first two seconds of this run: the boot, the hub or a level.
  delay=$(printf '0.%03d' $((RANDOM % 1000)))
  [ $((RANDOM % 2)) -eq 0 ] && delay="1${delay#0}"
  # Whether a profile was there before this run: the run may save the first one itself.
  saved=0
  [ -e "$data/_player.psv" ] && saved=1
  "${runner[@]}" --data "$data" --days 1 --seed 5 >"$out/run.out" 2>"$out/run.err" </dev/null &
  pid=$!
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  if stall=$(bash "$(dirname "$0")/stall.sh" 5 <"$out/run.out"); then fail "run $k: $stall"; fi
  start=$(grep -m1 '^start [0-9]*:' "$out/run.out" || true)
  [ -n "$start" ] || continue
  if grep -q '^profile: unreadable' "$out/run.out"; then fail "run $k found the profile unreadable"; fi
  case "$start" in *"does not read"*) fail "run $k: $start" ;; esac
  if [ "$saved" -eq 1 ]; then
    case "$start" in *"returning start"*) found=$((found + 1)) ;; *) fail "run $k started as a first start on a saved profile: $start" ;; esac
  fi
  if [[ "$start" =~ a\ level\ in\ progress:\ (chapter\ [0-9]+-[0-9]+\ at\ wave\ [0-9]+) ]]; then
    inlevel=$((inlevel + 1))
    stored=${BASH_REMATCH[1]}
    # Once the run got past its start-up, the stored level must have come back first.
    if grep -qE '^(level|trial|hub): ' "$out/run.out"; then
      grep -qx "resume: $stored" "$out/run.out" || fail "run $k did not resume the stored level ($stored)"
      resumed=$((resumed + 1))
    fi
  fi
  read -r l m c <<<"$(progress <"$out/run.out") " || true
  if [ -n "${l:-}" ]; then
    if [ "$l" -lt "$level" ] || [ $((m * 10 + c)) -lt $((map * 10 + chapter)) ]; then
      fail "run $k went back from player level $level, chapter $map-$chapter: $start"
    fi
    level=$l map=$m chapter=$c
  fi
done

"${runner[@]}" --data "$data" --days 1 --seed 5 >"$out/run.out" 2>"$out/run.err" </dev/null || fail "the last run failed with status $?"
if stall=$(bash "$(dirname "$0")/stall.sh" 5 <"$out/run.out"); then fail "the last run: $stall"; fi
grep -q '^summary: ' "$out/run.out" || fail "the last run did not play the day out"
echo "kill: $kills kills; $found starts found the saved profile, $inlevel found a level in progress and $resumed of them resumed it at its wave; the day ended at player level $level, chapter $map-$chapter open"
