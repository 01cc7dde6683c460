#!/usr/bin/env bash
# A remote-configuration document that does not read is no fatal error: on a copy of the content
# whose "remoteconfig/default.json" is cut short, the runner starts on the built-in configuration
# and reaches the game's first state without the error state.
# Arguments: the content folder, then the runner's command (an emulator first when cross-built).
set -euo pipefail
content=$1
shift
runner=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "broken remote config: $*" >&2
  sed -n '1,120p' "$work/run.out" >&2 || true
  sed -n '1,120p' "$work/run.err" >&2 || true
  exit 1
}

cp -r "$content" "$work/content"
head -c 300 "$content/remoteconfig/default.json" >"$work/content/remoteconfig/default.json"
mkdir "$work/data"

"${runner[@]}" --content "$work/content" --data "$work/data" --no-autoplay --frames 0 >"$work/run.out" 2>"$work/run.err" ||
  fail "the runner failed with status $?"
grep -q '^game state: GameStateMetaOrResume$' "$work/run.out" || fail "the game's first state was never reached"
if grep -q '^app state: Error$' "$work/run.out"; then fail "the app went to its error state"; fi
grep -q 'Could not fetch configs from Remote Config' "$work/run.out" "$work/run.err" ||
  fail "the broken document went unreported"
echo "broken remote config: $(grep -m1 '^game state: ' "$work/run.out")"
