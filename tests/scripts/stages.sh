#!/usr/bin/env bash
# scripts/stages, the stage runner of scripts/test, on fake stages: passing stages tell their wall
# time; a stage that fails, beside others or alone, is named, the stages still running are stopped
# with everything they started (a process that ignores SIGTERM included) and the script ends with
# status 1; SIGTERM to the script stops a stage alone with its children.
# Arguments: the repository's root.
set -euo pipefail
root=$1
dir=$(mktemp -d)
# A failed case may leave the slow stage's processes behind: they are ended by their ids.
cleanup() {
  if [ -f "$dir/pids" ]; then xargs kill -KILL <"$dir/pids" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT
fail() {
  echo "stages: $*" >&2
  [ -f "$dir/out" ] && sed -n '1,40p' "$dir/out" >&2
  exit 1
}

cat >"$dir/driver" <<'DRIVER'
set -euo pipefail
stage_logs=$DIR/logs
stage_grace=1
source "$ROOT/scripts/stages"
pids=$DIR/pids
# Runs until stopped: a child, and a grandchild that ignores SIGTERM; every pid goes to $pids.
slow() {
  echo "$BASHPID" >>"$pids"
  sleep 300 &
  echo $! >>"$pids"
  bash -c 'trap "" TERM; echo $$ >>"$0"; exec sleep 300' "$pids" &
  wait
}
# Fails once slow has started all of its processes.
bad() {
  until [ "$({ wc -l <"$pids"; } 2>/dev/null || echo 0)" -ge 3 ]; do sleep 0.05; done
  echo "bad's own line"
  return 3
}
case $1 in
  pass)
    stage one true
    stage_bg two sleep 0.2
    stage_bg three echo "three's own line"
    stage_wait two
    stage_wait three
    ;;
  beside)
    stage_bg slow slow
    stage_bg bad bad
    stage_wait slow
    ;;
  foreground)
    stage_bg bad bad
    stage slow slow
    ;;
  alone)
    stage alone false
    ;;
  signal)
    stage slow slow
    ;;
esac
echo "driver: went on"
DRIVER

# Runs the driver on a case, bounded so that a stage left running fails the test instead of
# hanging it; the status lands in $status.
drive() {
  rm -rf "$dir/pids" "$dir/logs"
  status=0
  DIR=$dir ROOT=$root timeout 60 bash "$dir/driver" "$1" >"$dir/out" 2>&1 || status=$?
  [ "$status" -ne 124 ] || fail "$1: the driver did not end"
}
# Every process the slow stage started has ended (a zombie left to init counts as ended).
all_gone() {
  local pid state
  [ -s "$dir/pids" ] || fail "$1: the slow stage did not start"
  while read -r pid; do
    state=$(sed -E 's/.*\) ([A-Z]).*/\1/' "/proc/$pid/stat" 2>/dev/null) || continue
    [ "$state" = Z ] || fail "$1: process $pid of the slow stage is still running"
  done <"$dir/pids"
}
has() { grep -qxF -- "$2" "$dir/out" || fail "$1: no line '$2'"; }

drive pass
[ "$status" -eq 0 ] || fail "pass: status $status"
for name in one two three; do
  grep -qE "^scripts/test: stage $name took [0-9]+s$" "$dir/out" || fail "pass: no wall time of $name"
done
has pass "three's own line"
has pass "driver: went on"
# The times again at the end, since a log cut to its tail loses the lines above.
tail -n 1 "$dir/out" | grep -qE '^scripts/test: stage times \(s\), in the order they ended: one [0-9]+, (two|three) [0-9]+, (two|three) [0-9]+$' ||
  fail "pass: no summary of the stage times at the end"

# A failure beside a running stage is seen while another is waited on; so is one beside a stage
# run in the foreground.
for case in beside foreground; do
  drive "$case"
  [ "$status" -eq 1 ] || fail "$case: status $status, not 1"
  has "$case" "scripts/test: stage bad failed (status 3)"
  has "$case" "bad's own line"
  has "$case" "scripts/test: stopping the stages still running: slow"
  if grep -q 'driver: went on\|stage slow took' "$dir/out"; then fail "$case: the script went on past the failure"; fi
  all_gone "$case"
done

drive alone
[ "$status" -eq 1 ] || fail "alone: status $status, not 1"
has alone "scripts/test: stage alone failed (status 1)"

# SIGTERM to the script while a stage alone, in the script's own process group, runs.
rm -rf "$dir/pids"
DIR=$dir ROOT=$root bash "$dir/driver" signal >"$dir/out" 2>&1 &
driver=$!
for _ in $(seq 200); do [ "$({ wc -l <"$dir/pids"; } 2>/dev/null || echo 0)" -ge 3 ] && break; sleep 0.05; done
kill -TERM "$driver"
status=0
wait "$driver" || status=$?
[ "$status" -eq 143 ] || fail "signal: status $status, not 143"
has signal "scripts/test: stopped by SIGTERM"
all_gone signal
echo "stages: passing stages timed and summed up; a failed one named and the others stopped, beside, in the foreground and by a signal"
