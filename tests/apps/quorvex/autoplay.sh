#!/usr/bin/env bash
# The runner's autoplay plays a day on a fresh profile: the tutorial level, the hub tutorial to
# its end, chapters won and lost, hub actions between them, several starts of the app; it ends
# in a summary. One seed plays the same day twice, another seed plays another.
# Arguments: the runner's command (an emulator first when cross-built).
set -euo pipefail
runner=("$@")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
  echo "autoplay: $*" >&2
  grep -v '^\[' "$out/first.out" | sed -n '1,200p' >&2 || true
  exit 1
}

# The three days run side by side.
"${runner[@]}" --seed 7 >"$out/first.out" 2>"$out/first.err" &
first=$!
"${runner[@]}" --seed 7 >"$out/again.out" 2>/dev/null &
again=$!
"${runner[@]}" --seed 8 >"$out/other.out" 2>/dev/null &
other=$!
wait "$first" || fail "the runner failed with status $?"
wait "$again" || fail "the second run failed"
wait "$other" || fail "the run with another seed failed"

grep -qx 'start 1: day 1 08:00, first start' "$out/first.out" || fail "no first start"
grep -qE '^level: chapter 1-1, win, score [0-9]+' "$out/first.out" || fail "the tutorial level was not won"
for step in StoreScreen BuySilverCrate CharacterEquipStepThree CharacterToMeta WelcomeToMeta EvolveComponentTap EvolveToMeta; do
  grep -qx "hub: tutorial $step" "$out/first.out" || fail "the hub tutorial did not reach $step"
done
grep -qE '^level: chapter [0-9]-[0-9], loss, ' "$out/first.out" || fail "no level was lost"
grep -qE '^hub: (evolve|equip) ' "$out/first.out" || fail "no gear was equipped and no skill evolved"
[ "$(grep -c '^start [0-9]*:' "$out/first.out")" -ge 3 ] || fail "the day had fewer than three starts"
summary=$(grep -E '^profile: [0-9]+ chapters won' "$out/first.out") || fail "no summary"
won=$(sed -E 's/^profile: ([0-9]+) chapters won.*/\1/' <<<"$summary")
[ "$won" -ge 3 ] || fail "only $won chapters won in a day"
grep -qE '^speed: [0-9]+ simulated frames per second' "$out/first.err" || fail "no speed line on standard error"

cmp -s "$out/first.out" "$out/again.out" || { diff "$out/first.out" "$out/again.out" >&2 || true; fail "one seed played two days"; }
if cmp -s "$out/first.out" "$out/other.out"; then fail "another seed played the same day"; fi
echo "autoplay: $(grep '^summary: ' "$out/first.out"); $summary"
