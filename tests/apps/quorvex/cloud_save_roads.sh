#!/usr/bin/env bash
# Two devices of one account, each with its data folder, on one cloud storage (the embedded one,
# in a folder both name): device A uploads its profile, then device B takes each road that once
# put B's profile over A's without a choice. On every road A's object must stay as it was, byte for byte, and no upload may reach it:
# - guest: B plays a first start signed out, then signs in at its next start;
# - storage 500: the storage (a local server answering 500) fails all through B's first start and
#   works at the next;
# - slow: the storage answers after 15 s, longer than B's start-up waits for the sign-in's
#   download, and B's next start resumes the level the first one left;
# - cut, zeroed, newer: the cloud copy is one B cannot read (cut short, zero-filled, written by a
#   newer version), and B's next start resumes a level.
# The first two roads end on the choice between the two saves.
# Arguments: the repository's root, then the runner's command (an emulator first when cross-built).
# QUORVEX_ROADS names the roads to take (all by default).
set -euo pipefail
root=$1
shift
runner=("$@")
out=$(mktemp -d)
server_pid=
run_pid=
cleanup() {
  [ -n "$run_pid" ] && kill -9 "$run_pid" 2>/dev/null || true
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  [ -n "${QUORVEX_KEEP:-}" ] || rm -rf "$out"
}
trap cleanup EXIT
export XDG_CACHE_HOME="$out/cache"
storage="$out/storage"
object="$storage/objects/FileSavesV2/local-player"
fail() {
  echo "cloud_save_roads: $*" >&2
  for f in "$out"/*.out "$out"/*.err; do
    [ -f "$f" ] && { echo "--- $f" >&2; sed -n '1,40p' "$f" >&2; }
  done
  exit 1
}

# A storage that answers 500 to every request.
cat >"$out/failing.py" <<'PY'
import http.server, sys
class Handler(http.server.BaseHTTPRequestHandler):
    def answer(self):
        self.rfile.read(int(self.headers.get("Content-Length") or 0))
        body = b'{"error": "The storage is down."}' if self.command != "HEAD" else b""
        self.send_response(500)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    do_GET = do_PUT = do_HEAD = do_POST = answer
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
open(sys.argv[1], "w").write(str(server.server_address[1]))
server.serve_forever()
PY
python3 "$out/failing.py" "$out/port" &
server_pid=$!
for _ in $(seq 100); do [ -s "$out/port" ] && break; sleep 0.1; done
[ -s "$out/port" ] || fail "the failing storage did not start"

# The shipped content with the shared storage, signed in or not, slow, or at the failing server.
for kind in success canceled slow failing; do
  cp -r "$root/content" "$out/content-$kind"
  python3 - "$out/content-$kind/Settings/kits.json" "$kind" "$storage" "http://127.0.0.1:$(cat "$out/port")" <<'PY'
import json, sys
path, kind, folder, failing = sys.argv[1:]
kits = json.load(open(path))
kits["cloudStorage"]["folder"] = folder
if kind == "canceled":
    kits["gamesService"]["silent"] = kits["gamesService"]["interactive"] = "canceled"
if kind == "slow":
    kits["cloudStorage"]["latencyFrames"] = 900
if kind == "failing":
    kits["cloudStorage"]["address"] = failing
json.dump(kits, open(path, "w"), indent=2)
PY
done

# Runs B with the arguments; the run's output lands in $out/$1.out.
run() {
  local name=$1
  shift
  "${runner[@]}" "$@" >"$out/$name.out" 2>"$out/$name.err" </dev/null || fail "$name ended with status $?"
}
# Runs B's autoplay on a fresh profile, in real time, until the tutorial level is stored, then
# kills it, as a phone's system ends an app.
run_into_level() {
  local name=$1 data=$2 content=$3
  "${runner[@]}" --content "$content" --data "$data" --days 1 --seed 3 --paced >"$out/$name.out" 2>"$out/$name.err" </dev/null &
  run_pid=$!
  for _ in $(seq 900); do
    [ -e "$data/_current_level.bsv" ] && break
    kill -0 "$run_pid" 2>/dev/null || break
    sleep 0.1
  done
  sleep 0.5
  kill -9 "$run_pid" 2>/dev/null || fail "$name ended before it stored a level"
  wait "$run_pid" 2>/dev/null || true
  run_pid=
  [ -e "$data/_current_level.bsv" ] || fail "$name stored no level"
}
# Plays B's next start, which resumes the stored level, for 90 s of its time, then kills the run.
resume_level() {
  local name=$1 data=$2
  "${runner[@]}" --content "$out/content-success" --data "$data" --days 1 --seed 3 --frames 5400 >"$out/$name.out" 2>"$out/$name.err" </dev/null &
  run_pid=$!
  for _ in $(seq 1800); do
    [ "$(grep -c '^start [0-9]*:' "$out/$name.out")" -ge 2 ] && break
    kill -0 "$run_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$run_pid" 2>/dev/null || true
  wait "$run_pid" 2>/dev/null || true
  run_pid=
  grep -q '^resume: ' "$out/$name.out" || fail "$name did not resume the stored level"
}

mkdir -p "$storage"
# Device A: its first start uploads its profile within 60 s.
run a --content "$out/content-success" --data "$out/a" --no-autoplay --frames 3600
[ -s "$object" ] || fail "device A uploaded no profile"
cp "$object" "$out/a.object"
cp "$storage/metadata/FileSavesV2/local-player.json" "$out/a.metadata"

# The cloud copy of each road, from A's.
python3 - "$out/a.object" "$out" <<'PY'
import sys
source, folder = sys.argv[1:]
save = open(source, "rb").read()
open(f"{folder}/cut.object", "wb").write(save[: len(save) // 2])
open(f"{folder}/zeroed.object", "wb").write(bytes(len(save)))
open(f"{folder}/newer.object", "wb").write(bytes([save[0] + 1]) + save[1:])
PY

for road in ${QUORVEX_ROADS:-guest storage-500 slow cut zeroed newer}; do
  b="$out/b-$road"
  rm -rf "$storage/objects" "$storage/metadata"
  mkdir -p "$storage/objects/FileSavesV2" "$storage/metadata/FileSavesV2"
  case $road in
    cut | zeroed | newer) cp "$out/$road.object" "$object" ;;
    *) cp "$out/a.object" "$object" && cp "$out/a.metadata" "$storage/metadata/FileSavesV2/local-player.json" ;;
  esac
  cp "$object" "$out/expected.object"
  case $road in
    guest)
      run "$road-1" --content "$out/content-canceled" --data "$b" --no-autoplay --frames 4000
      grep -q '^game state: GameStateQuorvex$' "$out/$road-1.out" || fail "$road: B's first start did not play as a guest"
      run "$road-2" --content "$out/content-success" --data "$b" --no-autoplay --frames 4000
      ;;
    storage-500)
      run "$road-1" --content "$out/content-failing" --data "$b" --no-autoplay --frames 4000
      run "$road-2" --content "$out/content-success" --data "$b" --no-autoplay --frames 4000
      ;;
    slow)
      run_into_level "$road-1" "$b" "$out/content-slow"
      resume_level "$road-2" "$b"
      ;;
    *)
      run_into_level "$road-1" "$b" "$out/content-success"
      resume_level "$road-2" "$b"
      ;;
  esac
  cmp -s "$object" "$out/expected.object" || fail "$road: B's profile replaced A's cloud save"
  case $road in
    guest | storage-500)
      grep -q '^game state: GameStateChooseFileSave$' "$out/$road-2.out" || fail "$road: B's start after it was linked offered no choice"
      ;;
  esac
  echo "cloud_save_roads: $road: A's cloud save stayed as it was"
done
