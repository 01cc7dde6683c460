#!/usr/bin/env bash
# The runner's autoplay plays a day on a fresh profile: the tutorial level, the hub tutorial,
# hub actions and levels over several starts of the app, ending in a summary, with nothing on
# standard error but the measured lines. One seed plays the same day twice, another seed plays
# another. With --whole-day first the day is played out and must have won three chapters and lost
# one, won a trial, claimed quests, have taken the hub tutorial to its end and the gear popup's
# energy button at the first start, no purchase it could pay for may have failed, and no side road
# may have come to nothing or be left untaken (seed 7 gives the good review, seed 10 the bad one);
# in either mode no start may end on the game waiting on a state that nothing moves on;
# without it each start is cut to 20000 frames (the dev build's sanitizers make a whole day long),
# which still plays the tutorial level and the hub tutorial's first page.
# Arguments: [--whole-day] and the runner's command (an emulator first when cross-built).
set -euo pipefail
whole=0
if [ "${1:-}" = --whole-day ]; then
  whole=1
  shift
fi
runner=("$@")
cap=()
[ "$whole" = 1 ] || cap=(--frames 20000)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
  echo "autoplay: $*" >&2
  grep -v '^\[' "$out/first.out" | sed -n '1,200p' >&2 || true
  exit 1
}

# The three days run side by side.
"${runner[@]}" "${cap[@]}" --seed 7 >"$out/first.out" 2>"$out/first.err" &
first=$!
"${runner[@]}" "${cap[@]}" --seed 7 >"$out/again.out" 2>/dev/null &
again=$!
"${runner[@]}" "${cap[@]}" --seed 10 >"$out/other.out" 2>/dev/null &
other=$!
wait "$first" || fail "the runner failed with status $?"
wait "$again" || fail "the second run failed"
wait "$other" || fail "the run with another seed failed"

# A start that the autoplay closes because the game stopped moving is a hang a player would meet.
for run in first:7 again:7 other:10; do
  if stall=$(bash "$(dirname "$0")/stall.sh" "${run#*:}" <"$out/${run%%:*}.out"); then fail "$stall"; fi
done

grep -qx 'start 1: day 1 08:00, first start' "$out/first.out" || fail "no first start"
grep -qE '^level: chapter 1-1, win, score [0-9]+' "$out/first.out" || fail "the tutorial level was not won"
steps=(StoreScreen BuySilverCrate CharacterEquipStepThree CharacterToMeta MetaGoodLuck)
[ "$whole" = 1 ] && steps+=(WelcomeToMeta EvolveComponentTap EvolveToMeta)
for step in "${steps[@]}"; do
  grep -qx "hub: tutorial $step" "$out/first.out" || fail "the hub tutorial did not reach $step"
done
if [ "$whole" = 1 ]; then
  grep -qE '^hub: (evolve|equip) ' "$out/first.out" || fail "no gear was equipped and no skill evolved"
fi
# The first hub's power is the tutorial weapon's, which the hub tutorial takes away; a coin pack
# the gems cannot pay is told as refused (the shortened day meets one).
grep -qE '^power: attack [0-9]+, health [0-9]+ \(the tutorial weapon, until the hub tutorial takes it\)$' "$out/first.out" ||
  fail "the tutorial weapon's power is not labelled"
[ "$whole" = 1 ] || grep -qx 'hub: road: a coin pack refused: not enough gems' "$out/first.out" || fail "no coin pack was refused for want of gems"
[ "$(grep -c '^start [0-9]*:' "$out/first.out")" -ge 3 ] || fail "the day had fewer than three starts"
summary=$(grep -E '^profile: [0-9]+ chapters? won' "$out/first.out") || fail "no summary"
if [ "$whole" = 1 ]; then
  grep -qE '^level: chapter [0-9]-[0-9], loss, ' "$out/first.out" || fail "no level was lost"
  won=$(sed -E 's/^profile: ([0-9]+) chapters? won.*/\1/' <<<"$summary")
  [ "$won" -ge 3 ] || fail "only $won chapters won in a day"
  grep -qE '^trial: chapter [0-9]-[0-9] \((easy|medium|hard)\), win, ' "$out/first.out" || fail "no trial was won"
  # The quests done in the summary are the ones the day's claims took.
  claimed=$(sed -nE 's/^hub: ([0-9]+) (daily|weekly|achievement) quests? claimed$/\1/p' "$out/first.out" | awk '{ n += $1 } END { print n + 0 }')
  done=$(sed -nE 's/^summary: .*, quests done: ([0-9]+)$/\1/p' "$out/first.out")
  [ "${claimed:-0}" -ge 1 ] || fail "no quest was claimed in a day"
  [ "$done" = "$claimed" ] || fail "the summary's $done quests done are not the $claimed claimed"
  # A press made while the hub is still busy with the last one is lost; the autoplay waits for the
  # hub, so no side road comes to nothing, and the gear popup's energy button is taken at the first start.
  if lost=$(grep -E '^hub: road: .* came to nothing' "$out/first.out"); then
    sed -n '1,5p' <<<"$lost" >&2
    fail "a hub road came to nothing"
  fi
  # A purchase the player can pay for takes: a crate or energy for gems (checked once the hub has
  # settled), a merge, a level-up.
  if bad=$(grep -E '^hub: (the silver crate took no gems|the energy was not sold|the .* did not take)$' "$out/first.out"); then
    sed -n '1,5p' <<<"$bad" >&2
    fail "a purchase the player could pay for did not take"
  fi
  grep -qE '^hub: road taken: the energy button of a gear popup, first on day 1 08:' "$out/first.out" ||
    fail "the gear popup's energy button was not taken at the first start"
  # Every road of the run is taken in its day, the review its seed gives among them; so are those
  # of the other seed, which gives the other review.
  for run in first other; do
    if missed=$(grep -E '^road: .*(, never taken|, not a road of the list)$' "$out/$run.out"); then
      sed -n '1,20p' <<<"$missed" >&2
      fail "a road was never taken in the $run run's day"
    fi
    grep -qE '^roads: ([0-9]+) of \1 taken$' "$out/$run.out" || fail "the $run run's day has no table of its roads"
  done
  grep -q '^road: rate us with a good review, first on ' "$out/first.out" || fail "the odd seed gave no good review"
  grep -q '^road: rate us with a bad review, first on ' "$out/other.out" || fail "the even seed gave no bad review"
fi
grep -qE '^speed: [0-9]+ simulated frames per second' "$out/first.err" || fail "no speed line on standard error"
# Beside them standard error carries nothing: the engine log's plain lines (a store telling what
# it opened) are not echoed, and a clean day logs no warning or error.
if others=$(grep -vE '^(resident|speed): ' "$out/first.err"); then
  sed -n '1,20p' <<<"$others" >&2
  fail "standard error has more than the measured lines"
fi

cmp -s "$out/first.out" "$out/again.out" || { diff "$out/first.out" "$out/again.out" >&2 || true; fail "one seed played two days"; }
if cmp -s "$out/first.out" "$out/other.out"; then fail "another seed played the same day"; fi
echo "autoplay: $(grep '^summary: ' "$out/first.out"); $summary"
