#!/usr/bin/env bash
# Two runs on one fresh data folder: the first start signs the player up once, the attribution
# kit hears the registration once, every start of the app starts one analytics session, and the
# level's consent step passes under the stand-in's default outcome. The autoplay's day is cut to
# a minute or so of each of its starts. A start cut short before the reporter's first flush keeps
# what it had not sent for the next start, the first session goes under the one identity of the
# profile, and a start without a connection sends nothing and keeps it all for later.
# Arguments: the runner's command (an emulator first when cross-built).
set -euo pipefail
runner=("$@")
out=$(mktemp -d)
# The caches lie under the data folder's own name, so the name is the run's own.
data="$out/quorvex-analytics-$$"
cleanup() {
  local cache run
  for run in "$out"/*.out; do
    cache=$(sed -n 's/^cache: //p' "$run" 2>/dev/null | head -1)
    [ -n "$cache" ] && rm -rf "$cache"
  done
  rm -rf "$out"
}
trap cleanup EXIT
sink="$data/analytics/ingestion.jsonl"
fail() {
  echo "analytics: $*" >&2
  exit 1
}
events() { grep -c "\"event\":\"$1\"" "${2:-$sink}" 2>/dev/null || true; }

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

# Two seconds, far short of the first ten-second flush, then a start long enough to send.
short="$out/quorvex-analytics-short-$$"
"${runner[@]}" --data "$short" --no-autoplay --frames 120 >"$out/short-1.out" 2>/dev/null || fail "the short start failed"
[ -s "$short/analytics_unsent.json" ] || fail "a short start kept nothing of what it had not sent"
cp "$short/analytics_unsent.json" "$out/short-unsent.json"
"${runner[@]}" --data "$short" --no-autoplay --frames 900 >"$out/short-2.out" 2>/dev/null || fail "the start after the short one failed"
# Its "session end" among them. A record that was already on the wire at the close may arrive a
# second time, under its own id.
python3 - "$out/short-unsent.json" "$short/analytics/ingestion.jsonl" <<'PY' || fail "the short start's unsent records did not follow"
import json, sys
kept = [(b["endpoint"], r["id"]) for b in json.load(open(sys.argv[1])) for r in b["records"]]
events = [r.get("event") for b in json.load(open(sys.argv[1])) for r in b["records"]]
sent = [(l["path"], l["record"]["id"]) for l in map(json.loads, open(sys.argv[2])) if l["path"] != "integration"]
missing = [k for k in kept if sent.count(k) not in (1, 2)]
if "session end" not in events or missing:
    sys.exit(f"kept {len(kept)} records ({events}), not sent: {missing}")
PY
[ "$(events 'signup completed' "$short/analytics/ingestion.jsonl")" = 1 ] || fail "the short start's sign-up was lost"
# Every record of the first session is the profile's: the identity its "user_id" names.
python3 - "$short/analytics/ingestion.jsonl" <<'PY' || fail "the first session was not reported under one identity"
import json, sys
records = [json.loads(line) for line in open(sys.argv[1])]
tracks = [r["record"] for r in records if r["path"] == "track"]
signup = next(t for t in tracks if t["event"] == "signup completed")
session = signup["properties"]["session_id"]
ids = {t["properties"]["distinct_id"] for t in tracks if t["properties"].get("session_id") == session}
ids |= {t["properties"]["distinct_id"] for t in tracks[:1]}
profiles = {r["record"]["$distinct_id"] for r in records if r["path"] == "engage"
            and r["record"].get("$set", {}).get("session_id") == session}
if ids != {signup["properties"]["user_id"]} or not profiles <= ids:
    sys.exit(f"identities of the first session: {sorted(ids)}, profile records under {sorted(profiles)}")
PY

# Without a connection nothing leaves the device; the next start with one sends it.
offline="$out/quorvex-analytics-offline-$$"
"${runner[@]}" --data "$offline" --no-autoplay --offline --frames 900 >"$out/offline-1.out" 2>/dev/null || fail "the offline start failed"
[ ! -s "$offline/analytics/ingestion.jsonl" ] || fail "an offline start delivered analytics"
[ -s "$offline/analytics_unsent.json" ] || fail "an offline start kept nothing for later"
"${runner[@]}" --data "$offline" --no-autoplay --frames 900 >"$out/offline-2.out" 2>/dev/null || fail "the start after the offline one failed"
[ "$(events 'session start' "$offline/analytics/ingestion.jsonl")" = 2 ] || fail "the offline start's records did not follow at the next start"
grep -q 'Integration 1' "$out/offline-2.out" || fail "the integration request did not follow at the next start"
echo "analytics: a short start's and an offline start's records follow at the next start, one identity for the first session"
