#!/usr/bin/env bash
# Two runs on one fresh data folder: the first start signs the player up once, the attribution
# kit hears the registration once, every start of the app starts one analytics session, and the
# level's consent step passes under the stand-in's default outcome. The autoplay's day is cut to
# a minute or so of each of its starts.
# Arguments: the runner's command (an emulator first when cross-built).
set -euo pipefail
runner=("$@")
out=$(mktemp -d)
# The caches lie under the data folder's own name, so the name is the run's own.
data="$out/quorvex-analytics-$$"
cleanup() {
  local cache
  cache=$(sed -n 's/^cache: //p' "$out/first.out" 2>/dev/null | head -1)
  [ -n "$cache" ] && rm -rf "$cache"
  rm -rf "$out"
}
trap cleanup EXIT
sink="$data/analytics/ingestion.jsonl"
fail() {
  echo "analytics: $*" >&2
  exit 1
}
events() { grep -c "\"event\":\"$1\"" "$sink" || true; }

"${runner[@]}" --data "$data" --frames 4000 >"$out/first.out" 2>/dev/null || fail "the first run failed with status $?"
starts=$(grep -c '^start [0-9]*:' "$out/first.out")
grep -q '^attribution kit: .*sng_complete_registration 1' "$out/first.out" || fail "the registration did not reach the attribution kit once"
[ "$(events 'signup completed')" = 1 ] || fail "the first start did not sign up once"
[ "$(events 'session start')" = "$starts" ] || fail "the first run's $starts starts did not start a session each"
[ "$(events 'ump_success')" = 1 ] || fail "the level's consent step did not pass"

# Without the autoplay the run lasts past the reporter's ten-second flush.
"${runner[@]}" --data "$data" --no-autoplay --frames 900 >"$out/second.out" 2>/dev/null || fail "the second run failed"
grep -q '^summary: returning start' "$out/second.out" || fail "the second run was no returning start"
grep -q '^attribution kit: 0 events$' "$out/second.out" || fail "a returning start reported attribution events"
[ "$(events 'signup completed')" = 1 ] || fail "a returning start signed up again"
[ "$(events 'session start')" = $((starts + 1)) ] || fail "the second run did not start its own session"
echo "analytics: sign-up once, one session per start"
