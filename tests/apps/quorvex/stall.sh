#!/usr/bin/env bash
# Reads a runner's standard output and, when a start was closed because the game waited on a state
# that nothing the autoplay did moved on, prints the first such stall with the seed, the state and
# the simulated time, and exits 0; with no stall it prints nothing and exits 1.
# Argument: the seed the output was played with.
set -euo pipefail
seed=$1
line=$(grep -m1 '^close: the game waits on ' || true)
[ -n "$line" ] || exit 1
state=$(sed -E 's/^close: the game waits on (.*) and nothing the autoplay does moves it on.*/\1/' <<<"$line")
when=$(sed -nE 's/.*, (day [0-9]+ [0-9]{2}:[0-9]{2})$/\1/p' <<<"$line")
echo "seed $seed stalls on $state at ${when:-an unknown time}: $line"
