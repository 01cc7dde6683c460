#!/usr/bin/env bash
# scripts/relayout on a small tree of the layout before its last moves: file rules take a stem's
# sources and test (or rename them), rules chain, includes, source paths and backticked doc paths
# follow, and a second run changes nothing. Then scripts/check-floors on a copy of src/: it passes
# as it stands and fails on a planted twin (a folder named as a top folder, or as another top
# folder's second folder).
# Arguments: the repository's root.
set -euo pipefail
root=$1
fail() {
  echo "relayout: $*" >&2
  exit 1
}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {  # put PATH LINE...: a file of the given lines
  mkdir -p "$(dirname "$tree/$1")"
  local path=$1
  shift
  printf '%s\n' "$@" >"$tree/$path"
}
put scripts/floors.txt "# floors" Utils Game/Screens Hub/State Level/Contracts Level/Screens
put src/Utils/RandomExtenstion.h "#pragma once"
put src/Game/Screens/QuitScreen.h "#pragma once"
put src/Hub/State/GameStateQuit.h "#pragma once" '#include "Game/Screens/QuitScreen.h"'
put src/Hub/State/GameStateQuit.cpp '#include "GameStateQuit.h"' '#include "Utils/RandomExtenstion.h"'
# A stem that only begins like a moved one stays.
put src/Hub/State/GameStateQuitter.h "#pragma once"
put tests/src/Hub/State/HubStateWorld.h "#pragma once"
put tests/src/Hub/State/GameStateQuitTest.cpp '#include "Hub/State/GameStateQuit.h"' '#include "HubStateWorld.h"'
put tests/src/Utils/RandomExtenstionTest.cpp '#include "Utils/RandomExtenstion.h"'
# Two rules in a row: the first layout's level folder, then the level state's own.
put src/Game/LevelScreens/Level/GameStateQuorvex.h "#pragma once" '#include "Hub/State/GameStateQuit.h"'
put apps/tool/List.cpp 'const char* kFile = "src/Hub/State/GameStateQuit.cpp";'
put docs/notes.md 'The quit popup: `Hub/State/GameStateQuit.h`; the level state: `Game/LevelScreens/Level`.' \
  'Gone folders stay as written: `App/SocialLogin`; so do content paths: `content/Hub/State/X.json`.'
cp "$root/scripts/relayout" "$tree/scripts/"
git -C "$tree" init -q
git -C "$tree" add -A
git -C "$tree" -c user.name=t -c user.email=t@t commit -qm tree

python3 "$tree/scripts/relayout" "$tree" >/dev/null || fail "the run failed"
for path in src/Hub/Quit/GameStateQuit.h src/Hub/Quit/GameStateQuit.cpp src/Hub/Quit/QuitScreen.h \
  src/Hub/State/GameStateQuitter.h tests/src/Hub/Quit/GameStateQuitTest.cpp src/Utils/RandomExtension.h \
  tests/src/Utils/RandomExtensionTest.cpp src/Level/State/GameStateQuorvex.h; do
  [[ -f "$tree/$path" ]] || fail "$path is missing: $(cd "$tree" && git ls-files -co --exclude-standard | tr '\n' ' ')"
done
expect() {  # expect FILE TEXT: FILE holds the line TEXT
  grep -qxF "$2" "$tree/$1" || fail "$1 does not hold $2: $(cat "$tree/$1")"
}
expect src/Hub/Quit/GameStateQuit.h '#include "Hub/Quit/QuitScreen.h"'
expect src/Hub/Quit/GameStateQuit.cpp '#include "GameStateQuit.h"'
expect src/Hub/Quit/GameStateQuit.cpp '#include "Utils/RandomExtension.h"'
expect tests/src/Hub/Quit/GameStateQuitTest.cpp '#include "Hub/Quit/GameStateQuit.h"'
expect tests/src/Hub/Quit/GameStateQuitTest.cpp '#include "../State/HubStateWorld.h"'
expect tests/src/Utils/RandomExtensionTest.cpp '#include "Utils/RandomExtension.h"'
expect src/Level/State/GameStateQuorvex.h '#include "Hub/Quit/GameStateQuit.h"'
expect apps/tool/List.cpp 'const char* kFile = "src/Hub/Quit/GameStateQuit.cpp";'
expect docs/notes.md 'The quit popup: `Hub/Quit/GameStateQuit.h`; the level state: `Level/State`.'
expect docs/notes.md 'Gone folders stay as written: `App/SocialLogin`; so do content paths: `content/Hub/State/X.json`.'
grep -q "Hub/Quit" "$tree/scripts/floors.txt" || fail "floors.txt has no floor for the quit popup: $(cat "$tree/scripts/floors.txt")"
[[ ! -d "$tree/src/Game/LevelScreens" ]] || fail "an emptied folder stayed"
git -C "$tree" add -A
again=$(python3 "$tree/scripts/relayout" --dry-run "$tree")
[[ "$again" == "relayout: 0 file(s) to move, 0 to rewrite" ]] || fail "a second run would change the tree: $again"

# check-floors on a copy of src/ as it stands, then with twins planted.
copy=$(mktemp -d)
trap 'rm -rf "$tree" "$copy"' EXIT
mkdir -p "$copy/scripts"
cp -r "$root/src" "$root/platform" "$copy/"
cp "$root/scripts/check-floors" "$root/scripts/floors.txt" "$copy/scripts/"
bash "$copy/scripts/check-floors" "$copy" >/dev/null || fail "check-floors fails on the tree as it stands"
for twin in Level/UI Hub/Weapons; do
  mkdir -p "$copy/src/$twin"
  echo "#pragma once" >"$copy/src/$twin/Planted.h"
  if out=$(bash "$copy/scripts/check-floors" "$copy"); then
    fail "check-floors passes with a planted src/$twin"
  fi
  grep -q "one folder name under two top folders:.*$twin" <<<"$out" || fail "check-floors does not name src/$twin as a twin: $out"
  rm -r "${copy:?}/src/$twin"
done
echo "relayout: passed"
