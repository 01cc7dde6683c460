#!/usr/bin/env bash
# The runner's autoplay plays the shipped level from its start into the hub's loop, with one line per wave
# and a result, and one seed plays the same game twice while another seed plays another.
# Arguments: the runner's command (an emulator first when cross-built).
set -euo pipefail
runner=("$@")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
  echo "autoplay: $*" >&2
  sed -n '1,200p' "$out/first.out" >&2 || true
  exit 1
}

"${runner[@]}" --seed 7 >"$out/first.out" 2>"$out/first.err" || fail "the runner failed with status $?"
grep -q '^game state: GameStateMetagame$' "$out/first.out" || fail "the player never reached the hub"
grep -q '^hub: entered after a level$' "$out/first.out" || fail "the hub was not entered with the level's hand-over"
grep -q '^hub: first loop pass$' "$out/first.out" || fail "the hub never reached its event loop"
grep -qE '^wave 1: [0-9]+ kills, power-up [A-Za-z]+, game time [0-9]+:[0-9]{2}' "$out/first.out" || fail "no line for the first wave"
grep -qE '^result: (win|loss), score [0-9]+' "$out/first.out" || fail "no result line"
grep -qE '^speed: [0-9]+ simulated frames per second' "$out/first.err" || fail "no speed line on standard error"
if grep -q '^app state: Error$' "$out/first.out"; then fail "the app went to its error state"; fi

"${runner[@]}" --seed 7 >"$out/again.out" 2>/dev/null || fail "the second run failed"
cmp -s "$out/first.out" "$out/again.out" || { diff "$out/first.out" "$out/again.out" >&2 || true; fail "one seed played two games"; }

"${runner[@]}" --seed 8 >"$out/other.out" 2>/dev/null || fail "the run with another seed failed"
if cmp -s "$out/first.out" "$out/other.out"; then fail "another seed played the same game"; fi
echo "autoplay: $(grep '^result: ' "$out/first.out")"
