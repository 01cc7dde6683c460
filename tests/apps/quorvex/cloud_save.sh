#!/usr/bin/env bash
# Cloud saves under the games-service stand-in, signed in as its scripts say by default. A fresh
# folder signs in on its own at loading and has the profile in the embedded cloud storage under the
# stand-in's player id within 60 s of simulated time. A second device of the same account, whose
# settings name another download file, downloads that save to the named file and offers the choice
# between the two saves; killed on that screen at any moment, it offers the choice again at the next
# start and the account's cloud save stays as it was.
# Arguments: the repository's root, then the runner's command (an emulator first when cross-built).
set -euo pipefail
root=$1
shift
runner=("$@")
out=$(mktemp -d)
# The caches lie under the data folder's own name, so each name is the run's own.
first="$out/quorvex-cloud-first-$$"
second="$out/quorvex-cloud-second-$$"
cleanup() {
  local run cache
  for run in first second; do
    cache=$(sed -n 's/^cache: //p' "$out/$run.out" 2>/dev/null | head -1)
    [ -n "$cache" ] && rm -rf "$cache"
  done
  rm -rf "$out"
}
trap cleanup EXIT
fail() {
  echo "cloud_save: $*" >&2
  for f in "$out"/*.out "$out"/*.err; do
    [ -f "$f" ] && { echo "--- $f" >&2; sed -n '1,40p' "$f" >&2; }
  done
  exit 1
}

"${runner[@]}" --data "$first" --no-autoplay --frames 3600 >"$out/first.out" 2>"$out/first.err" || fail "the first run failed with status $?"
object="$first/cloud/storage/objects/FileSavesV2/local-player"
[ -s "$object" ] || fail "no profile under the stand-in's player id after 60 s"
grep -q '"app_secret"' "$first/cloud/storage/metadata/FileSavesV2/local-player.json" || fail "the upload carries no app_secret"

content="$out/content"
cp -r "$root/content" "$content"
python3 - "$content/Settings/kits.json" <<'PY'
import json, sys
path = sys.argv[1]
kits = json.load(open(path))
kits["cloudStorage"]["downloadFileName"] = "second_device_download.psv"
json.dump(kits, open(path, "w"), indent=2)
PY
mkdir -p "$second/cloud"
cp -r "$first/cloud/storage" "$second/cloud/storage"
"${runner[@]}" --content "$content" --data "$second" --no-autoplay --frames 600 >"$out/second.out" 2>"$out/second.err" \
  || fail "the second run failed with status $?"
[ -s "$second/second_device_download.psv" ] || fail "the cloud save did not land in the download file the settings name"
[ ! -e "$second/_playerServerDownloaded.psv" ] || fail "a download went to the default file name"
grep -q '^game state: GameStateChooseFileSave$' "$out/second.out" || fail "the start-up did not offer the save choice"
echo "cloud_save: signed in and uploaded within 60 s; the second device read the named download"

# Killed on the choice screen, at several moments of it (the last one well past the 60 s profile
# upload of simulated time): the account's save in the cloud stays the other device's, byte for
# byte, and the next start offers the choice again on the profile the device had.
# The frame budget is the largest there is: an idle choice screen runs so many frames a second
# that a smaller one can end the start before the kill.
saved=$(sha256sum <"$second/cloud/storage/objects/FileSavesV2/local-player")
for delay in 0 0.3 1 3; do
  run="$out/kill-$delay.out"
  "${runner[@]}" --content "$content" --data "$second" --no-autoplay --frames 100000000 >"$run" 2>"$out/kill-$delay.err" &
  pid=$!
  for _ in $(seq 1200); do
    grep -q '^game state: GameStateChooseFileSave$' "$run" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q '^game state: GameStateChooseFileSave$' "$run" || { kill -9 "$pid" 2>/dev/null || true; fail "a start before the kill at ${delay}s did not offer the choice"; }
  sleep "$delay"
  kill -0 "$pid" 2>/dev/null || fail "the start ended before the kill at ${delay}s"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  [ "$(sha256sum <"$second/cloud/storage/objects/FileSavesV2/local-player")" = "$saved" ] ||
    fail "a kill ${delay}s into the choice screen left the account's cloud save overwritten"
done
"${runner[@]}" --content "$content" --data "$second" --no-autoplay --frames 600 >"$out/after-kills.out" 2>"$out/after-kills.err" \
  || fail "the start after the kills failed with status $?"
grep -q '^summary: returning start' "$out/after-kills.out" || fail "the device's own profile was lost to the kills"
grep -q '^game state: GameStateChooseFileSave$' "$out/after-kills.out" || fail "the start after the kills did not offer the choice again"
[ "$(sha256sum <"$second/cloud/storage/objects/FileSavesV2/local-player")" = "$saved" ] || fail "the cloud save changed after the kills"
echo "cloud_save: four kills on the choice screen kept the cloud save, and the choice was offered again"
