#!/usr/bin/env bash
# A day of play on remote configuration an operator got wrong. Each row of the table edits one
# thing in a copy of "remoteconfig/default.json" and plays a seeded, shortened day on a copy of a
# profile that a shortened day on the shipped document left past the tutorial. Every run exits 0
# with its summary, never enters the error state, opens the profile as it was, and its log names
# the value that fell back. Where the value cannot change what the player earns, nothing is lost:
# the day ends with the same coins, gems and gear as the same day on the shipped document, a day
# that buys, opens a crate, wins a level and claims a reward, so that a price or a reward read
# wrong would show. A planted row that changes the crates' rewards and a price by a coin must end
# apart from it, or the comparison proves nothing. The rows run side by side.
# Arguments: the content folder, then the runner's command (an emulator first when cross-built).
set -euo pipefail
content=$1
shift
runner=("$@")
work=$(mktemp -d)
trap '[ -n "${QUORVEX_HOSTILE_KEEP:-}" ] || rm -rf "$work"' EXIT
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"
# Frames per start of the shortened day (rows that must play further name their own; five and a
# half minutes of game time: the profile's next levels, a trial, the hub between them), rows side
# by side, and (to look at a few) the rows to play.
frames=${QUORVEX_HOSTILE_FRAMES:-20000}
# The seed whose shortened day on the shipped document buys, opens a crate, wins a level and
# claims a reward (the wallets are compared on those).
seed=2
jobs=${QUORVEX_HOSTILE_JOBS:-4}
only=${QUORVEX_HOSTILE_ROWS:-}

# name | frames a start ("" for the default) | "=" where the wallets must equal the shipped
# document's day, "!" where they must not | what the log must name ("" where nothing falls back:
# markup is shown as it stands). A row without "=" plants a value that changes what the day can
# earn: a crate that is not sold, a live-ops campaign or event left out (a whole document refused
# takes its campaigns with it), a popup refused.
rows=$(cat <<'TABLE'
globals_resource_text||=|"Silver Crate Reward" = "-1"
globals_wrong_type||=|"Silver Crate Ads Per Day" = "three"
globals_null||=|"Golden Crate Reward"
globals_number_value||=|"Revive Tokens Required"
energy_cost_negative||=|"PlayGameEnergyCost" = "-50"
energy_refill_zero||=|"MinutesToRefillEnergy" = "0"
energy_reward_huge||=|"FirstPanelReward" = "99999999999999"
chapter_reward_unparseable||=|Req1Reward" = "coins:lots"
chapter_reward_huge||=|coins:9223372036854775807
chapter_path_asset_id||=|"../../Settings/kits"
chapters_wrong_type||=|Chapters
gear_null_fields||=|GearData
crate_unknown_gear|||silver crate reward "gear:common(no_such_gear, plant)"
distribution_empty||=|coins_crate
weight_table_empty||=|silver_crate
base_values_unplayable||=|is no playable value
locx_placeholders||=|[LocXFormatter] The format of
locx_markup||=|
locx_null_texts||=|English = null is no text; the built-in text stands
sellx_bad_dates|||someday
sellx_unknown_event_kind|||TeleportEvent
sellx_path_template|||../../Settings/kits
deep_document|||nests deeper than
datax_cut_short||=|Globals
locx_cut_short||=|LocX Keys
sellx_cut_short|||Event "spring_offer_popup" of campaign "Spring Campaign" does not read
planted_prices||!|
TABLE
)
if [ -n "$only" ]; then rows=$(grep -E "^($(echo "$only" | tr ' ' '|'))\|" <<<"$rows"); fi

# Edits the document for one row.
edit() {
  python3 - "$1" "$2" <<'PY'
import json, sys
path, row = sys.argv[1], sys.argv[2]
with open(path) as f:
    doc = json.load(f)
entries = {e["key"]: e for e in doc["entries"]}

def sheet(key, name, value):
    for r in entries[key]["value"]:
        if r["Parameter"] == name:
            r["Value"] = value
            return
    raise SystemExit("no parameter " + name)

def cut(key):
    text = json.dumps(entries[key]["value"])
    entries[key]["value"] = text[: len(text) // 2]

if row == "globals_resource_text": sheet("Globals", "Silver Crate Reward", "-1")
elif row == "globals_wrong_type": sheet("Globals", "Silver Crate Ads Per Day", "three")
elif row == "globals_null": sheet("Globals", "Golden Crate Reward", None)
elif row == "globals_number_value": sheet("Globals", "Revive Tokens Required", -7)
elif row == "energy_cost_negative": sheet("ExtraEnergyPopUp", "PlayGameEnergyCost", "-50")
elif row == "energy_refill_zero": sheet("ExtraEnergyPopUp", "MinutesToRefillEnergy", "0")
elif row == "energy_reward_huge": sheet("ExtraEnergyPopUp", "FirstPanelReward", "99999999999999")
elif row == "chapter_reward_unparseable": entries["Chapters"]["value"][0]["Req1Reward"] = "coins:lots"
elif row == "chapter_reward_huge":
    for chapter in entries["Chapters"]["value"]: chapter["Req1Reward"] = "coins:9223372036854775807"
elif row == "chapter_path_asset_id": entries["Chapters"]["value"][0]["MetaBgAssetId"] = "../../Settings/kits"
elif row == "chapters_wrong_type": entries["Chapters"]["value"] = {"MapName": 3}
elif row == "gear_null_fields":
    for gear in entries["GearData"]["value"][:3]:
        for field in ("GearType", "TitleKeys", "MythicalTitleKeys"): gear[field] = None
elif row == "crate_unknown_gear": sheet("Globals", "Silver Crate Reward", "gear:common(no_such_gear, plant)")
elif row == "distribution_empty":
    for d in entries["RandomDistribution"]["value"]: d["Distributions"] = []
elif row == "weight_table_empty":
    for w in entries["GearWeightsData"]["value"]:
        w["rarity"] = {k: 0.0 for k in w["rarity"]}
elif row == "base_values_unplayable":
    sheet("Globals", "Should Pull Economy From Remote", "true")
    for n, chapter in enumerate(entries["BaseValues"]["value"].values()):
        for column in ("BaseEnemyHealthValues", "BaseEnemyAttackValues"):
            for enemy in chapter[column]: chapter[column][enemy] = (0.0, -50.0, 1e38)[n % 3]
elif row in ("locx_placeholders", "locx_markup", "locx_null_texts"):
    for text in entries["LocX Keys"]["value"]:
        for language in list(text):
            if language == "String ID" or not isinstance(text[language], str): continue
            if row == "locx_placeholders": text[language] = text[language].replace("{0}", "{0").replace("{1}", "{7}") + " {x}"
            elif row == "locx_markup": text[language] = "<color=#ff0000><b><sprite=999>" + text[language] + "</i><size=9999999>"
            else: text[language] = None
elif row == "sellx_bad_dates":
    entries["Spring Campaign"]["value"]["StartTime"] = "someday"
    entries["Spring Campaign"]["value"]["EndTime"] = "2027-13-45 25:61"
elif row == "sellx_unknown_event_kind":
    # Under a new name, so that the campaign is built anew rather than restored from the profile.
    entries["Spring Campaign"]["key"] = "Summer Campaign"
    entries["spring_offer_popup"]["value"]["EventType"] = "TeleportEvent"
elif row == "sellx_path_template":
    entries["spring_offer_popup"]["value"]["TemplateAssetId"] = "../../Settings/kits"
    entries["spring_offer_popup"]["value"]["Badge"]["AssetId"] = "../../Settings"
elif row == "deep_document":
    with open(path, "w") as f:
        f.write(json.dumps(doc)[:-1] + ', "deep": ' + "[" * 100000 + "]" * 100000 + "}")
    raise SystemExit(0)
elif row == "datax_cut_short": cut("Globals")
elif row == "locx_cut_short": cut("LocX Keys")
elif row == "sellx_cut_short": cut("spring_offer_popup")
# A price the game takes as it stands, a coin above the shipped one: the day must end apart.
elif row == "planted_prices":
    # A coin off in what the day's crates give and what its store asks: whichever the road takes shows.
    sheet("Globals", "Silver Crate Reward", "gearweight:silver_crate+coins:random(101,401,coins_crate)")
    sheet("Globals", "Golden Crate Reward", "gearweight:golden_crate+gems:random(6,21,gems_crate)")
    sheet("Globals", "Daily Case Six Cost", "coins:3001")
else: raise SystemExit("unknown row " + row)
with open(path, "w") as f:
    json.dump(doc, f)
PY
}

# The profile every row starts from: a shortened day on the shipped document, past the tutorial.
# Each run keeps its configuration caches to itself: they sit beside its data folder.
mkdir -p "$work/base/data"
XDG_CACHE_HOME="$work/base/cache" "${runner[@]}" --content "$content" --data "$work/base/data" --seed "$seed" --days 1 --frames "$frames" >"$work/base/run.out" 2>"$work/base/run.err" ||
  { sed -n '1,80p' "$work/base/run.err" >&2; echo "hostile config: the shipped document's run failed" >&2; exit 1; }
grep -q '^hub: tutorial' "$work/base/run.out" && grep -qE '^level: chapter 1-2, win,' "$work/base/run.out" ||
  { echo "hostile config: the shipped document's first day did not get past the tutorial" >&2; exit 1; }

# Plays the day of one folder under $work on its own copy of the base profile; an edit of the
# document first when a row is named.
play() {
  local dir=$1 count=$2 row=${3:-}
  mkdir -p "$dir"
  cp -r "$content" "$dir/content"
  cp -r "$work/base/data" "$dir/data"
  [ -d "$work/base/cache" ] && cp -r "$work/base/cache" "$dir/cache"
  rm -f "$dir/data/autoplay-plan.txt"
  if [ -n "$row" ]; then edit "$dir/content/remoteconfig/default.json" "$row" || { echo "edit failed" >"$dir/why"; return; }; fi
  local status=0
  XDG_CACHE_HOME="$dir/cache" "${runner[@]}" --content "$dir/content" --data "$dir/data" --seed "$seed" --days 1 --frames "$count" >"$dir/run.out" 2>"$dir/run.err" ||
    status=$?
  echo "$status" >"$dir/status"
}

# What the day ended with: "<gear> gear owned, coins <n>, gems <n>".
wallet() { sed -n 's/^profile: .*, \([0-9]* gear owned, coins -\{0,1\}[0-9]*, gems -\{0,1\}[0-9]*\)$/\1/p' "$1" | tail -1; }

# The same day on the shipped document, once for each length of day a row compared with it plays.
cleans=$(while IFS='|' read -r _ count same _; do if [ -n "$same" ]; then echo "${count:-$frames}"; fi; done <<<"$rows" | sort -u)
throttle() { while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done; }
for count in $cleans; do
  play "$work/clean-$count" "$count" &
  throttle
done
while IFS='|' read -r name count _; do
  play "$work/$name" "${count:-$frames}" "$name" &
  throttle
done <<<"$rows"
wait

failed=0
for count in $cleans; do
  dir="$work/clean-$count"
  if [ "$(cat "$dir/status")" != 0 ] || [ -z "$(wallet "$dir/run.out")" ]; then
    echo "hostile config: the shipped document's day of $count frames a start failed" >&2
    sed -n '1,40p' "$dir/run.err" >&2
    exit 1
  fi
  # What the wallets are compared on: a price paid, a crate opened, a level won, a reward claimed.
  for needle in '^hub: buy ' '^hub: open a [a-z]* crate$' '^level: chapter [0-9]-[0-9], win,' '^hub: (open the chest of|.* claimed$)'; do
    grep -qE "$needle" "$dir/run.out" || { echo "hostile config: the shipped document's day of $count frames a start has no line $needle" >&2; exit 1; }
  done
done
while IFS='|' read -r name count same needle; do
  dir="$work/$name"
  why=
  if [ -f "$dir/why" ]; then why=$(cat "$dir/why")
  elif [ "$(cat "$dir/status")" != 0 ]; then why="exit status $(cat "$dir/status")"
  elif grep -q '^app state: Error$' "$dir/run.out"; then why="the app went to its error state"
  elif ! grep -q '^summary: ' "$dir/run.out"; then why="no summary"
  elif grep -q '^profile: .*\(first start\|unreadable\)' "$dir/run.out"; then why="the profile was not opened as it was"
  elif [ -n "$needle" ] && ! grep -qF -- "$needle" "$dir/run.out" "$dir/run.err"; then why="the log does not name $needle"
  elif [ "$same" = "=" ] && [ "$(wallet "$dir/run.out")" != "$(wallet "$work/clean-${count:-$frames}/run.out")" ]; then
    why="it ended with $(wallet "$dir/run.out"), the shipped document's day with $(wallet "$work/clean-${count:-$frames}/run.out")"
  elif [ "$same" = "!" ] && [ "$(wallet "$dir/run.out")" = "$(wallet "$work/clean-${count:-$frames}/run.out")" ]; then
    why="its planted prices left the day's wallets as the shipped document's ($(wallet "$dir/run.out")): the comparison would not see a wrong one"
  fi
  if [ -n "$why" ]; then
    failed=1
    echo "hostile config: $name: $why" >&2
    grep -m5 -e '\[E\]' -e 'rror' "$dir/run.out" "$dir/run.err" >&2 || true
  else
    echo "hostile config: $name: $(grep -m1 '^summary: ' "$dir/run.out"); $(wallet "$dir/run.out")"
  fi
done <<<"$rows"
exit "$failed"
