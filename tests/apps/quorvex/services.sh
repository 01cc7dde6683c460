#!/usr/bin/env bash
# The outside services at the addresses content/Settings/kits.json gives, on a local HTTP server
# that notes every request:
# - a fresh account's cloud storage answers 404 for its save: the first start reads that as no
#   cloud save yet and goes on past the start-up state into the game; so does one whose storage
#   hands back bytes that are no save;
# - the internet probe and the remote configuration are asked at their addresses, and a probe
#   that answers with a server error sends the start to the no-connection screen;
# - a configuration service that trickles its answers (seconds each) still lets a seeded day play
#   its levels: no start is given up while an answer is on its way.
# Arguments: the repository's root, then the runner's command (an emulator first when cross-built).
set -euo pipefail
root=$1
shift
runner=("$@")
out=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$out"
}
trap cleanup EXIT
# The data folders' caches go with the rest.
export XDG_CACHE_HOME="$out/cache"
fail() {
  echo "services: $*" >&2
  for f in "$out"/*.out "$out"/*.err "$out/requests"; do
    [ -f "$f" ] && { echo "--- $f" >&2; sed -n '1,60p' "$f" >&2; }
  done
  exit 1
}

# Answers every request by its path's first part: /probe-ok 200, /probe-down 503, /garbage 200
# with bytes that are no save, /trickle/fetch the remote configuration's answer from the shipped
# document a few bytes at a time over about two seconds, anything else 404. Each request is noted
# as "METHOD path" in the requests file.
cat >"$out/server.py" <<'PY'
import http.server, json, sys, time
requests, port_file, document = sys.argv[1], sys.argv[2], sys.argv[3]
def configuration(asked):
    filter = asked.get("filter") or {}
    doc = json.load(open(document))
    config = {}
    for entry in doc["entries"]:
        if all(filter.get(name) is None or entry.get(field) in filter[name]
               for name, field in (("key", "key"), ("type", "type"), ("schemaId", "schemaId"))):
            config[entry["key"]] = entry["value"]
    return json.dumps({"config": config or None, "assignmentId": doc.get("assignmentId", ""),
                       "configAssignmentHash": doc.get("configAssignmentHash", "")}).encode()
class Handler(http.server.BaseHTTPRequestHandler):
    def answer(self):
        length = int(self.headers.get("Content-Length") or 0)
        asked = self.rfile.read(length) if length else b""
        with open(requests, "a") as f:
            f.write(f"{self.command} {self.path}\n")
        if self.path.startswith("/trickle"):
            body = configuration(json.loads(asked))
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            step = len(body) // 20 + 1
            for at in range(0, len(body), step):
                time.sleep(0.1)
                self.wfile.write(body[at:at + step])
                self.wfile.flush()
            return
        status = 200 if self.path.startswith(("/probe-ok", "/garbage")) else 503 if self.path.startswith("/probe-down") else 404
        body = b'\x00\x9fnot a save' * 64 if self.path.startswith("/garbage") else b'{"error": "Not Found"}'
        if self.command == "HEAD":
            body = b""
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    do_GET = do_PUT = do_POST = do_HEAD = answer
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
open(port_file, "w").write(str(server.server_address[1]))
server.serve_forever()
PY
python3 "$out/server.py" "$out/requests" "$out/port" "$root/content/remoteconfig/default.json" &
server_pid=$!
# Ready once it has written its port and answers, however loaded the machine: a server that
# ended is told at once, one that never gets ready at the test's own time limit.
until [ -s "$out/port" ] && (exec 3<>"/dev/tcp/127.0.0.1/$(cat "$out/port")") 2>/dev/null; do
  kill -0 "$server_pid" 2>/dev/null || fail "the local server ended before it was ready"
  sleep 0.1
done
address="http://127.0.0.1:$(cat "$out/port")"

# A copy of the content whose kits.json points the named services at the local server.
content_with() {
  local name=$1
  shift
  cp -r "$root/content" "$out/content-$name"
  python3 - "$out/content-$name/Settings/kits.json" "$address" "$@" <<'PY'
import json, sys
path, address, settings = sys.argv[1], sys.argv[2], sys.argv[3:]
kits = json.load(open(path))
for setting in settings:
    key, value = setting.split("=", 1)
    section, field = key.split(".")
    kits[section][field] = value.replace("@", address)
json.dump(kits, open(path, "w"), indent=2)
PY
}

# A fresh account on HTTP storage that has nothing for it.
content_with storage404 cloudStorage.address=@/storage
: >"$out/requests"
"${runner[@]}" --content "$out/content-storage404" --data "$out/data-storage404" --no-autoplay --frames 1800 \
  >"$out/storage404.out" 2>"$out/storage404.err" || fail "the start on 404 storage failed with status $?"
grep -q '^GET /storage/o/FileSavesV2%2Flocal-player\|^GET /storage/o/FileSavesV2/local-player' "$out/requests" ||
  fail "the start never asked the storage for the account's save"
last=$(sed -n 's/^summary: .*game states (last \(.*\))$/\1/p' "$out/storage404.out")
[ -n "$last" ] || fail "no summary"
[ "$last" != GameStateMetaOrResume ] || fail "the start stayed in GameStateMetaOrResume behind the 404"
grep -q '^game state: GameStateQuorvex$' "$out/storage404.out" || fail "the first start did not go on to the tutorial level"
if grep -q '^app state: Error$' "$out/storage404.out"; then fail "the app went to its error state"; fi

# Storage that answers the save with bytes that do not read.
content_with garbage cloudStorage.address=@/garbage
"${runner[@]}" --content "$out/content-garbage" --data "$out/data-garbage" --no-autoplay --frames 1800 \
  >"$out/garbage.out" 2>"$out/garbage.err" || fail "the start on garbage storage failed with status $?"
grep -q '^game state: GameStateQuorvex$' "$out/garbage.out" || fail "a cloud save that does not read held up the first start"
if grep -q '^app state: Error$' "$out/garbage.out"; then fail "a cloud save that does not read put the app in its error state"; fi

# The probe and the remote configuration where kits.json puts them.
content_with addresses internetProbe.address=@/probe-ok remoteConfig.address=@/config
: >"$out/requests"
"${runner[@]}" --content "$out/content-addresses" --data "$out/data-addresses" --no-autoplay --frames 300 \
  >"$out/addresses.out" 2>"$out/addresses.err" || fail "the start with the addresses failed with status $?"
grep -q '^HEAD /probe-ok' "$out/requests" || fail "the internet probe did not ask at its address"
grep -q '^POST /config/fetch' "$out/requests" || fail "the remote configuration was not fetched at its address"
if grep -q '^game state: GameStateNoInternet$' "$out/addresses.out"; then fail "a probe that answered 200 read as no connection"; fi

content_with down internetProbe.address=@/probe-down
"${runner[@]}" --content "$out/content-down" --data "$out/data-down" --no-autoplay --frames 300 \
  >"$out/down.out" 2>"$out/down.err" || fail "the start with a failing probe failed with status $?"
grep -q '^game state: GameStateNoInternet$' "$out/down.out" || fail "a probe answering 503 did not lead to the no-connection screen"
# A configuration service that trickles every answer over about two seconds: the seeded day
# still plays its levels, and no start is given up at its start-up while an answer is on its way.
content_with trickle remoteConfig.address=@/trickle
: >"$out/requests"
"${runner[@]}" --content "$out/content-trickle" --data "$out/data-trickle" --seed 1 --frames 20000 \
  >"$out/trickle.out" 2>"$out/trickle.err" || fail "the day on a trickling configuration failed with status $?"
grep -q '^POST /trickle/fetch' "$out/requests" || fail "the trickling configuration was not asked"
if grep -q '^close: the game waits on its start-up' "$out/trickle.out"; then fail "a start was given up while the configuration trickled"; fi
won=$(sed -n 's/^summary: [0-9]* starts, \([0-9]*\) levels\{0,1\} won, .*/\1/p' "$out/trickle.out")
[ "${won:-0}" -ge 2 ] || fail "the day on a trickling configuration won ${won:-no} levels"
echo "services: 404 storage reads as no save (last state $last); the probe and the remote configuration use their addresses; a day on a trickling configuration won $won levels"
