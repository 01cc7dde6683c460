#!/usr/bin/env bash
# The stall check of the runner's day tests, on a fake runner: a day that closes a start on the
# game waiting on a state fails tests/apps/quorvex/day_seeds.sh with the seed, the state and the
# time; clean days pass with one line per seed.
# Arguments: the repository's root.
set -euo pipefail
root=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() {
  echo "stall-check: $*" >&2
  [ -f "$dir/err" ] && sed -n '1,20p' "$dir/err" >&2
  exit 1
}

# Plays a day in no time; the seed in STALL_SEED stalls at its first start.
cat >"$dir/runner" <<'RUNNER'
#!/usr/bin/env bash
seed=$2
echo "start 1: day 1 08:00, first start"
if [ "$seed" = "${STALL_SEED:-}" ]; then
  echo "close: the game waits on GameStateMetagame and nothing the autoplay does moves it on (60 s without progress), day 1 08:14"
fi
echo "close: the player is out of energy, day 1 20:40"
echo "summary: 4 starts, 6 levels won"
echo "profile: 3 chapters won, player level 5, 9 gear owned, coins 100, gems 5"
RUNNER
chmod +x "$dir/runner"

QUORVEX_DAY_SEEDS="1 2 3" bash "$root/tests/apps/quorvex/day_seeds.sh" "$dir/runner" >"$dir/out" 2>"$dir/err" || fail "clean days failed"
[ "$(grep -c '^day-seeds: seed [123]: profile: ' "$dir/out")" = 3 ] || fail "no line per seed"

if STALL_SEED=2 QUORVEX_DAY_SEEDS="1 2 3" QUORVEX_DAY_JOBS=2 bash "$root/tests/apps/quorvex/day_seeds.sh" "$dir/runner" >"$dir/out" 2>"$dir/err"; then
  fail "a stalled day passed"
fi
grep -q '^day-seeds: seed 2 stalls on GameStateMetagame at day 1 08:14: ' "$dir/err" || fail "the stall is not named with its seed, state and time"
echo "stall-check: a stall fails the day with its seed, state and time"
