#!/usr/bin/env bash
# The runner's handling of what goes wrong: bad arguments, content that does not read, the app's
# error state, a screen the autoplay cannot pass, a second runner on one data folder, an
# unreadable profile, pacing, and scripts/run keeping standard output for the game.
# Arguments: the repository's root, then the runner's command (an emulator first when cross-built).
set -euo pipefail
root=$1
shift
runner=("$@")
out=$(mktemp -d)
holder=
cleanup() {
  if [ -n "$holder" ]; then kill "$holder" 2>/dev/null || true; fi
  rm -rf "$out"
}
trap cleanup EXIT
# The autoplay's throwaway profiles land here, so a run that leaves one behind shows.
export TMPDIR="$out/tmp"
# And their caches here.
export XDG_CACHE_HOME="$out/cache"
mkdir -p "$TMPDIR" "$XDG_CACHE_HOME"
fail() {
  echo "faults: $*" >&2
  for f in "$out"/run.out "$out"/run.err; do
    [ -f "$f" ] && { echo "--- $f" >&2; sed -n '1,60p' "$f" >&2; }
  done
  exit 1
}
# Runs the runner with the arguments; the status lands in $status.
run() {
  status=0
  "${runner[@]}" "$@" >"$out/run.out" 2>"$out/run.err" </dev/null || status=$?
}
expect_status() {
  [ "$status" -eq "$1" ] || fail "$2: status $status, not $1"
}
no_leftovers() {
  [ -z "$(ls -A "$TMPDIR")" ] || fail "$1: left behind $(ls "$TMPDIR")"
  if compgen -G "$XDG_CACHE_HOME/quorvex-autoplay-*" >/dev/null; then fail "$1: left a cache behind: $(ls "$XDG_CACHE_HOME")"; fi
}

# Options: every one is checked before the game starts or writes anything.
run --seed
expect_status 2 "--seed without a value"
grep -q '^quorvex: --seed takes a value$' "$out/run.err" || fail "--seed without a value is not told as such"
run --data "$out/never" --input-script "$out/missing.txt"
expect_status 2 "a missing input script"
grep -q "^quorvex: $out/missing.txt: " "$out/run.err" || fail "the missing input script is not named"
[ ! -e "$out/never" ] || fail "a refused input script still let the game write its data folder"
printf 'tap 1 2\nfly 3\n' >"$out/bad.txt"
run --data "$out/never" --input-script "$out/bad.txt"
expect_status 2 "a bad input script"
grep -q 'line 2' "$out/run.err" || fail "the bad line of the input script is not named"
[ ! -e "$out/never" ] || fail "a bad input script still let the game write its data folder"

# Bad options: each is one line on standard error and status 2, before anything is written (no
# data folder, no cache, no temporary profile).
bad_option() {
  local line=$1
  shift
  run "$@" --data "$out/never"
  expect_status 2 "$*"
  [ "$(wc -l <"$out/run.err")" -eq 1 ] || fail "$*: not one line"
  grep -qxF -- "$line" "$out/run.err" || fail "$*: not told as '$line'"
  [ ! -e "$out/never" ] || fail "$*: the data folder was written"
  no_leftovers "$*"
}
while IFS='|' read -r line args; do
  eval "bad_option \"\$line\" $args"
done <<'TABLE'
quorvex: --data takes a folder, not an empty name|--data ''
quorvex: --content takes a folder, not an empty name|--content ''
quorvex: --print-scene only prints a scene; it cannot go with --days|--print-scene Sample --days 2
quorvex: --print-scene only prints a scene; it cannot go with --paced|--print-scene Sample --paced
quorvex: --print-scene only prints a scene; it cannot go with --frames|--frames 10 --print-scene Sample
quorvex: --days plays with the autoplay; it cannot go with --no-autoplay or --input-script|--no-autoplay --days 2
quorvex: --dev-option takes NAME or NAME=VALUE|--dev-option =3
TABLE

# The developer panel: a release build refuses its options before anything is written; a debug
# build lists them and ends, and refuses an option it does not have before anything is written.
run --dev-options
if grep -q 'exists only in debug builds' "$out/run.err"; then
  expect_status 2 "--dev-options in a release build"
  no_leftovers "--dev-options in a release build"
else
  expect_status 0 "--dev-options"
  grep -q '^dev-option Runner/TimeScale \[float\] = 1$' "$out/run.out" || fail "--dev-options does not list the runner's own option"
  [ "$(grep -vc '^dev-option ' "$out/run.out")" -eq 0 ] || fail "--dev-options printed more than the list: $(grep -vm1 '^dev-option ' "$out/run.out")"
  no_leftovers "--dev-options"
  run --dev-option No/SuchOption --data "$out/never"
  expect_status 2 "an unknown developer option"
  [ "$(wc -l <"$out/run.err")" -eq 1 ] && grep -q '^quorvex: .*No/SuchOption' "$out/run.err" || fail "the unknown developer option is not one line naming it"
  [ ! -e "$out/never" ] || fail "an unknown developer option let the game write its data folder"
  no_leftovers "an unknown developer option"
  run --dev-option Chapters/PlayChapter=9-9 --data "$out/never"
  expect_status 2 "a value the developer option refuses"
  [ "$(wc -l <"$out/run.err")" -eq 1 ] && grep -q "^quorvex: PlayChapter takes a chapter id from 1-1 to .*, not '9-9'" "$out/run.err" ||
    fail "the refused value is not one line naming it"
  [ ! -e "$out/never" ] || fail "a refused developer value let the game write its data folder"
  no_leftovers "a value the developer option refuses"
  # The README's example: the option's start goes past the tutorials and plays chapter 2-3.
  run --dev-option Chapters/PlayChapter=2-3 --frames 12000 --seed 3
  expect_status 0 "a day that plays chapter 2-3"
  grep -q '^hub: play chapter 2-3$' "$out/run.out" || fail "--dev-option Chapters/PlayChapter=2-3 did not play chapter 2-3"
  if grep -q '^hub: tutorial ' "$out/run.out"; then fail "the day of chapter 2-3 went through the hub tutorial"; fi
  no_leftovers "a day that plays chapter 2-3"
fi

# --help describes every option the usage names, on standard output, with status 0.
run --help
expect_status 0 "--help"
for option in $(grep -o -- '--[a-z-]*' "$out/run.out" | sort -u); do
  grep -qE -- "^  $option( |,|$)" "$out/run.out" || fail "--help does not describe $option"
done
# A content folder without the game's content: status 2, and a new data folder is not created.
run --content "$out" --data "$out/new/data" --no-autoplay
expect_status 2 "a folder without content"
grep -q "^quorvex: No game content in $out " "$out/run.err" || fail "the missing content is not told"
[ ! -e "$out/new" ] || fail "a run without content created its data folder"
if compgen -G "$XDG_CACHE_HOME/data-*" >/dev/null; then fail "a run without content created its cache folder"; fi

# Content that does not read: one line naming the file and the field, status 2, nothing left.
content="$out/content"
chapter=Resources/Level/Chapters/EnemySpawnConfiguration_1-1.json
content_case() {
  local name=$1 file=$2 needle=$3
  run --content "$content" --seed 3
  expect_status 2 "$name"
  if grep -q 'terminate called' "$out/run.err"; then fail "$name: the runner died"; fi
  [ "$(grep -c '^quorvex: ' "$out/run.err")" -eq 1 ] || fail "$name: not one error line"
  grep '^quorvex: ' "$out/run.err" | grep -qF "$file" || fail "$name: the error does not name $file"
  grep '^quorvex: ' "$out/run.err" | grep -qF "$needle" || fail "$name: the error does not tell $needle"
  no_leftovers "$name"
  rm -rf "$content"
}
fresh_content() { rm -rf "$content" && cp -r "$root/content" "$content"; }
cut_in_half() { head -c $(( $(wc -c <"$1") / 2 )) "$1" >"$1.cut" && mv "$1.cut" "$1"; }
set_waves() {
  python3 - "$content/$chapter" "$1" <<'EOF'
import json, sys
path, value = sys.argv[1], json.loads(sys.argv[2])
document = json.load(open(path))
document["fields"]["chapterWaves"] = value
json.dump(document, open(path, "w"))
EOF
}
fresh_content; cut_in_half "$content/$chapter"
content_case "a chapter cut short" "EnemySpawnConfiguration_1-1" "parse error"
fresh_content; set_waves '"oops"'
content_case "chapterWaves not a list" "EnemySpawnConfiguration_1-1" '"chapterWaves": expected a list'
fresh_content; set_waves '[]'
content_case "a chapter without waves" "EnemySpawnConfiguration_1-1" '"chapterWaves"'
fresh_content; cut_in_half "$content/Settings/Layers.json"
content_case "Layers.json cut in half" "Settings/Layers" "parse error"
# The scenes a start brings up, and the folders and settings every start reads, are checked
# before the first start: one line naming what is wrong.
fresh_content; cut_in_half "$content/Scenes/Main.json"
content_case "the main scene cut short" "Scenes/Main" "parse error"
fresh_content
python3 - "$content/Scenes/Main.json" <<'EOF'
import json, sys
document = json.load(open(sys.argv[1]))
document["roots"][0]["name"] = 42
json.dump(document, open(sys.argv[1], "w"))
EOF
content_case "a scene root named by a number" "Scenes/Main" '"name" must be a text'
fresh_content; rm "$content/Scenes/Main.json"
content_case "no main scene" "Scenes/Main" "the file is missing"
fresh_content; rm -r "$content/Bundles"
content_case "no bundles" "Bundles/Android" "the folder is missing"
fresh_content; rm -r "$content/Resources/Level"
content_case "no level resources" "Resources/Level" "the folder is missing"
fresh_content; rm "$content/Settings/kits.json"
content_case "no kit settings" "Settings/kits.json" "the file is missing"
rm -rf "$content" && mkdir -p "$content" && cp -r "$root/content/Resources" "$content/"
content_case "Resources alone" "Bundles/Android" "the folder is missing"

# The app's error state ends the run at once, with the failure's message and a non-zero status.
fresh_content; rm "$content/Resources/DataX/GameConfiguration.json"
run --content "$content" --no-autoplay --frames 3000
[ "$status" -ne 0 ] || fail "the error state ended with status 0"
grep -q '^app state: Error$' "$out/run.out" || fail "the missing GameConfiguration.json did not reach the error state"
grep -q '^quorvex: the app stopped in its error state: .*GameConfiguration.json' "$out/run.err" ||
  fail "the error state's failure is not told"
# The engine log's error lines still reach standard error; its plain ones (the profile store's) do not.
grep -q '^\[E\] \[AppManager\] : Fatal exception' "$out/run.err" || fail "the engine log's errors did not reach standard error"
if grep -q '\[PlayerStateStorage\]' "$out/run.err"; then fail "the engine log's plain lines reached standard error"; fi
frames=$(sed -n 's/^frames: //p' "$out/run.out")
[ -n "$frames" ] && [ "$frames" -lt 1000 ] || fail "the runner went on for $frames frames after the error state"
if grep -A1 'Origin Stacktrace:$' "$out/run.err" | grep -q '^\(\[E\] \)\?$'; then fail "an empty stack trace"; fi
no_leftovers "the error state"
rm -rf "$content"

# Offline, each start of the autoplay's day closes on the screen that waits for a connection
# after a minute instead of hours on it.
run --offline --seed 3
expect_status 0 "the offline autoplay"
grep -qE '^close: the game waits on GameStateNoInternet .*, day 1 08:0[0-2]$' "$out/run.out" ||
  fail "the offline autoplay does not say where it stopped, or stayed on it"
[ "$(grep -c '^close: the game waits on ' "$out/run.out")" = "$(grep -c '^start [0-9]*:' "$out/run.out")" ] ||
  fail "a start of the offline day did not stop on the waiting screen"
# No connection is an expected state: it is logged below the warnings, so nothing reaches standard
# error beside the measured lines.
if others=$(grep -vE '^(resident|speed): ' "$out/run.err"); then fail "the offline day logged: $(head -1 <<<"$others")"; fi
no_leftovers "the offline autoplay"

# SIGINT and SIGTERM end a run at the next frame (sent once the profile is up, whatever the
# machine's load): the temporary profile and its cache removed,
# the close told, the shell's status for the signal. On a data folder, the next run carries on
# with the start that was cut off.
stop_run() {
  local signal=$1
  shift
  status=0
  "${runner[@]}" "$@" >"$out/run.out" 2>"$out/run.err" </dev/null &
  local pid=$!
  for _ in $(seq 1200); do
    grep -q '^power: ' "$out/run.out" && break
    sleep 0.1
  done
  sleep 2
  kill "-$signal" "$pid"
  wait "$pid" || status=$?
}
for signal in INT TERM; do
  stop_run "$signal" --seed 3
  expect_status $(( 128 + $(kill -l "$signal") )) "a run stopped by SIG$signal"
  grep -q "^close: stopped by SIG$signal, day 1 08:" "$out/run.out" || fail "SIG$signal: the close is not told"
  grep -q "^quorvex: stopped by SIG$signal$" "$out/run.err" || fail "SIG$signal: the stop is not told on standard error"
  if grep -q '^summary: ' "$out/run.out"; then fail "SIG$signal: a stopped day printed its summary"; fi
  no_leftovers "a run stopped by SIG$signal"
done
stopped="$out/stopped"
stop_run TERM --data "$stopped" --seed 3
expect_status 143 "a run on a data folder stopped by SIGTERM"
[ -f "$stopped/_player.psv" ] || fail "the stopped run saved no profile"
stop_run TERM --data "$stopped" --seed 3
grep -q '^plan: carried on from day 1 08:' "$out/run.out" || fail "the run after a stopped one did not carry on with its start"
grep -qE '^start [0-9]+: day 1 08:[0-9]+, returning start after a cut-off one' "$out/run.out" ||
  fail "the run after a stopped one did not find its profile"
# The run that plays the day out: the summary covers the whole day, and what this run counted
# alone says which span it covers.
run --data "$stopped" --seed 3 --frames 300
expect_status 0 "the run that plays a cut-off day out"
grep -qE '^roads \(this run, from day 1 [0-9]{2}:[0-9]{2}\): [0-9]+ of [0-9]+ taken$' "$out/run.out" || fail "the roads of a carried-on day do not say their span"
grep -qE '^attribution kit \(this run, from day 1 [0-9]{2}:[0-9]{2}\): ' "$out/run.out" || fail "the services' counts of a carried-on day do not say their span"
rm -rf "$stopped" "$XDG_CACHE_HOME"/stopped-*

# The caches of a data folder are keyed by its full path: a folder of the same name elsewhere has
# its own, and a returning folder finds its own again.
run --data "$out/a/demo" --no-autoplay
expect_status 0 "a first run on a/demo"
first_cache=$(sed -n 's/^cache: //p' "$out/run.out")
grep -qx 'caches: none' "$out/run.out" || fail "a new data folder found caches"
run --data "$out/b/demo" --no-autoplay
other_cache=$(sed -n 's/^cache: //p' "$out/run.out")
[ -n "$first_cache" ] && [ "$first_cache" != "$other_cache" ] || fail "a/demo and b/demo share the cache $first_cache"
grep -qx 'caches: none' "$out/run.out" || fail "b/demo found a/demo's caches"
run --data "$out/a/demo/" --no-autoplay
[ "$(sed -n 's/^cache: //p' "$out/run.out")" = "$first_cache" ] || fail "a returning a/demo has another cache"
grep -qx 'caches: found' "$out/run.out" || fail "a returning a/demo did not find its caches"
rm -rf "$out/a" "$out/b" "$first_cache" "$other_cache"

# A data folder in use by another process: a clear error at start, and nothing in it changes.
data="$out/data"
mkdir -p "$data"
printf 'not a profile' >"$data/_player.psv"
before=$(ls -la --time-style=full-iso "$data"; md5sum "$data/_player.psv")
# One process that holds the lock itself, so that ending it frees the folder.
bash -c 'exec 9<"$1" && flock 9 && exec sleep 600' holder "$data" &
holder=$!
for _ in $(seq 100); do flock -n "$data" true 2>/dev/null || break; sleep 0.1; done
run --data "$data" --no-autoplay --frames 10
expect_status 2 "a data folder in use"
grep -q 'in use by another process' "$out/run.err" || fail "no clear error for a data folder in use"
[ "$before" = "$(ls -la --time-style=full-iso "$data"; md5sum "$data/_player.psv")" ] || fail "the refused runner changed the data folder"
kill "$holder"
wait "$holder" 2>/dev/null || true
holder=

# An unreadable profile is kept aside and said so; a fresh one starts.
run --data "$data" --no-autoplay --frames 10
expect_status 0 "an unreadable profile"
grep -q '^profile: unreadable, kept as _player.unreadable.psv; first start$' "$out/run.out" ||
  fail "the unreadable profile is not told"
[ -f "$data/_player.unreadable.psv" ] || fail "the unreadable profile was not kept"

# A leaderboard store that is not a database is kept aside and said so once; a new store starts.
rm -f "$data"/cloud/database.sqlite-*
head -c 20000 /dev/urandom >"$data/cloud/database.sqlite"
run --data "$data" --no-autoplay --frames 10
expect_status 0 "an unreadable leaderboard store"
[ "$(grep -c 'database.sqlite does not read (.*): kept as database.sqlite.unreadable, a new store started$' "$out/run.err")" -eq 1 ] ||
  fail "the unreadable leaderboard store is not told once"
[ -f "$data/cloud/database.sqlite.unreadable" ] || fail "the unreadable leaderboard store was not kept"

# A plan that follows a played-out one on the same folder goes on counting the days; a profile
# found unreadable then starts the summary's counts again, as the fresh profile has played nothing.
days="$out/days"
run --data "$days" --frames 300
expect_status 0 "a first day of short starts"
sed -i 's/^levels-won .*/levels-won 7/; s/^chapters-won .*/chapters-won 5/' "$days/autoplay-plan.txt"
run --data "$days" --frames 300
expect_status 0 "a second day of short starts"
grep -qE '^start [0-9]+: day 2 08:00, returning start' "$out/run.out" || fail "the second day is not labelled day 2"
grep -qE '^summary: [0-9]+ starts, 7 levels won, ' "$out/run.out" || fail "the second day lost the first one's counts"
sed -i 's/^levels-won .*/levels-won 7/' "$days/autoplay-plan.txt"
printf 'not a profile' >"$days/_player.psv"
run --data "$days" --frames 300
expect_status 0 "a third day on an unreadable profile"
grep -qE '^start [0-9]+: day 3 08:00, first start' "$out/run.out" || fail "the third day is not labelled day 3"
grep -qE '^summary: [0-9]+ starts, 0 levels won, 0 lost, ' "$out/run.out" ||
  fail "the summary counts the play of the profile kept aside"
grep -qE '^profile: 0 chapters won, ' "$out/run.out" || fail "the fresh profile's chapters are not counted from it"
# A plan that does not read (the runner's file, edited by hand) is named as the data folder's plan
# with what to do, status 2, and the folder is left as it was.
printf 'first soon\nstarts 1\n' >"$days/autoplay-plan.txt"
before=$(ls -la --time-style=full-iso "$days"; md5sum "$days"/_player.psv "$days/autoplay-plan.txt")
run --data "$days" --frames 300
expect_status 2 "a plan that does not read"
[ "$(cat "$out/run.err")" = "quorvex: the data folder's plan autoplay-plan.txt does not read (first: not a whole number); remove it to begin a new plan" ] ||
  fail "the plan that does not read is not told in one line"
[ "$before" = "$(ls -la --time-style=full-iso "$days"; md5sum "$days"/_player.psv "$days/autoplay-plan.txt")" ] || fail "the refused run changed the data folder"

# Paced runs are paced from the first frame: the start-up's frames take real time too.
start=$(date +%s%N)
run --data "$data" --no-autoplay --frames 30 --paced
end=$(date +%s%N)
expect_status 0 "a paced run"
frames=$(sed -n 's/^frames: //p' "$out/run.out")
# At 60 frames a second; a tenth off for the clock's grain.
[ $(( (end - start) / 1000000 )) -ge $(( frames * 1000 * 9 / 600 )) ] ||
  fail "$frames paced frames ran in $(( (end - start) / 1000000 )) ms"

# scripts/run: the build's lines go to standard error, standard output is the game's alone.
fake="$out/repo"
mkdir -p "$fake/scripts" "$fake/build/release" "$out/bin"
cp "$root/scripts/run" "$root/scripts/jobs" "$fake/scripts/"
printf '#!/usr/bin/env bash\necho "setup: nothing to install"\n' >"$fake/scripts/setup"
printf '#!/usr/bin/env bash\necho "ninja: no work to do."\necho "cmake $*" >>"%s"\n' "$out/cmake.args" >"$out/bin/cmake"
printf '#!/usr/bin/env bash\necho "game: $*"\n' >"$fake/build/release/quorvex"
chmod +x "$out/bin/cmake" "$fake/build/release/quorvex"
PATH="$out/bin:$PATH" bash "$fake/scripts/run" --seed 4 >"$out/run.out" 2>"$out/run.err" || fail "scripts/run failed"
[ "$(cat "$out/run.out")" = "game: --seed 4" ] || fail "scripts/run's standard output holds more than the game's"
grep -q 'no work to do' "$out/run.err" || fail "scripts/run hid the build's lines"
# The build's jobs follow CMAKE_BUILD_PARALLEL_LEVEL when it is set.
rm -f "$out/cmake.args"
CMAKE_BUILD_PARALLEL_LEVEL=3 PATH="$out/bin:$PATH" bash "$fake/scripts/run" >/dev/null 2>&1 || fail "scripts/run failed"
grep -q -- '^cmake --build --preset release -j 3 ' "$out/cmake.args" || fail "scripts/run's build ignored CMAKE_BUILD_PARALLEL_LEVEL: $(cat "$out/cmake.args")"
echo "faults: all handled"
