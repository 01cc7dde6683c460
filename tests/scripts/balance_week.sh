#!/usr/bin/env bash
# scripts/balance-week on fake runners: a week that plays through prints its table and exits 0; a
# run that fails names its seed, status and log and keeps the logs; a start that closed on a
# screen nothing moved on fails the week with its state, seed and time; a missing --runner or a
# bad argument is an error with status 2 before anything runs or builds.
# Arguments: the repository's root.
set -euo pipefail
root=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export TMPDIR="$dir/tmp"
mkdir -p "$TMPDIR" "$dir/bin"
fail() {
  echo "balance_week: $*" >&2
  for f in "$dir/out" "$dir/err"; do [ -f "$f" ] && { echo "--- $f" >&2; sed -n '1,30p' "$f" >&2; }; done
  exit 1
}
# A cmake that must never run: the script builds only when no --runner was named.
printf '#!/usr/bin/env bash\necho "cmake $*" >>"%s/cmake.calls"\nexit 1\n' "$dir" >"$dir/bin/cmake"
chmod +x "$dir/bin/cmake"
export PATH="$dir/bin:$PATH"

# A runner that plays a short day: seed 2 ends with status 3 when FAIL_SEED=2; seed 3 closes a
# start on a screen when STUCK_SEED=3.
cat >"$dir/runner" <<'RUNNER'
#!/usr/bin/env bash
seed=$2
echo "start 1: day 1 08:00, first start"
echo "power: attack 25, health 300"
echo "level: chapter 1-1, win, score 10, 5 kills"
[ "$seed" = "${STUCK_SEED:-}" ] && echo "close: the game waits on GameStateRewards and nothing the autoplay does moves it on (60 s without progress), day 1 08:42"
echo "level: chapter 1-2, loss, score 3, 1 kill"
if [ "$seed" = "${FAIL_SEED:-}" ]; then echo "quorvex: it broke" >&2; exit 3; fi
echo "summary: 1 start, 1 level won, 1 lost"
echo "profile: 1 chapter won, player level 1"
RUNNER
chmod +x "$dir/runner"

run() {
  status=0
  env "$@" bash "$root/scripts/balance-week" --days 1 --runner "$dir/runner" 1 2 3 >"$dir/out" 2>"$dir/err" || status=$?
}

run
[ "$status" -eq 0 ] || fail "a week that played through ended with status $status"
grep -q '^1-1 .* 1/0  try 1$' "$dir/out" || fail "the table does not show 1-1 won on day 1"
[ "$(grep -c '^summary: ' "$dir/out")" -eq 3 ] || fail "not one summary per seed"
[ -z "$(ls -A "$TMPDIR")" ] || fail "a week that played through left its logs behind"

run FAIL_SEED=2
[ "$status" -eq 1 ] || fail "a failed run ended the week with status $status, not 1"
line=$(grep '^balance-week: seed 2: ' "$dir/err" || true)
[[ "$line" == *"status 3"* ]] || fail "the failed run's seed and status are not named: $line"
log=$(sed -n 's/.*; see \(.*\)$/\1/p' <<<"$line")
[ -f "$log" ] && grep -q 'it broke' "$log" || fail "the failed run's log $log was not kept"
grep -q "^balance-week: the logs are kept in " "$dir/err" || fail "where the logs are kept is not told"
rm -rf "${TMPDIR:?}"/*

run STUCK_SEED=3
[ "$status" -eq 1 ] || fail "a start closed on a screen ended the week with status $status, not 1"
grep -q '^balance-week: seed 3: the game waits on GameStateRewards .*, day 1 08:42$' "$dir/err" ||
  fail "the stuck start's state, seed and time are not named"
rm -rf "${TMPDIR:?}"/*

# Bad arguments: status 2, one line, nothing run or built.
bad() {
  local needle=$1
  shift
  status=0
  bash "$root/scripts/balance-week" "$@" >"$dir/out" 2>"$dir/err" || status=$?
  [ "$status" -eq 2 ] || fail "$* ended with status $status, not 2"
  [ "$(wc -l <"$dir/err")" -eq 1 ] && grep -qF -- "$needle" "$dir/err" || fail "$*: not one line telling $needle"
  [ ! -e "$dir/cmake.calls" ] || fail "$*: started a build"
  [ -z "$(ls -A "$TMPDIR")" ] || fail "$*: wrote logs"
}
bad "--runner $dir/missing is not an executable" --runner "$dir/missing" 1
bad "--runner $dir is not an executable" --runner "$dir" 1
bad "--days takes a value" --days
bad "x is not a whole number" --runner "$dir/runner" --jobs x
bad "--days and --jobs take 1 or more" --runner "$dir/runner" --days 0
bad "unknown option --weeks" --weeks 2
echo "balance_week: all handled"
