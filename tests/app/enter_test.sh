#!/usr/bin/env bash
# Black-box: tombgame --enter enters the first level's run where the game asks for the main menu
# and prints what the run does; a first start has made the first mission running in Data.db. A
# run continued from a save that has none is left again with Break.
set -euo pipefail
tombgame=$1

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
begin "$2"

echo "== a fresh run of 17001, the developer panel pressed by the script while the developer display is on"
keys=$(mktemp)
printf '1 U\n7.5 gm weapon 23002\n7.6 gm faster\n' >"$keys"
fresh=$("$tombgame" --data "$dir" --seconds 10 --enter 17001 --script "$keys")
rm -f "$keys"
echo "$fresh"
expect_line "$fresh" "the runner enters mission 17001 (Restart) instead"
expect_line "$fresh" "run entered: mission 17001, Restart"
expect_line "$fresh" "run: level graph LevelEditor/17001.asset loaded, 4 nodes"
expect_line "$fresh" "run: node \"Entrance\" entered (id 1, Restart)"
expect_line "$fresh" "run: fog on, Linear, colour (0.32, 0.27, 0.20), from 5.0 to 60.0"
expect_line "$fresh" "run: music bgm_battle"
expect_line "$fresh" "run: scenes loaded: TopOfPyramid"
expect_line "$fresh" "run: step LoadComplete ended"
expect_line "$fresh" "run: map area 0, 20 x 20 cells, 2 props, 0% taken"
grep -A30 "run: scenes loaded: TopOfPyramid" <<<"$fresh" | grep -qF "loading screen hidden (uiLoading)" || fail "the loading screen was not closed after the scenes"
expect_line "$fresh" "run: step LoadPlayer ended"
expect_line "$fresh" "run: the player placed at (0.00, 0.05, 0.00), health"
expect_line "$fresh" "run: cut-scene SuXing (SuXingTimeline) played"
grep -qF '"suxingAnimation"' "$dir/prefs.json" || fail "the awakening was not stored"
expect_line "$fresh" "gm weapon 23002: granted 1 of weapon 23002"
expect_line "$fresh" "gm faster: moveMul 2"
grep -qxF "prop 102 StoneDoor: Locked, Off" <<<"$fresh" || fail "the locked stone door was not placed"
expect_line "$fresh" "run: the fight starts at \"Entrance\""
grep -qF "a screen this build does not have yet" <<<"$fresh" && fail "the main menu was asked for"
grep "^error:" <<<"$fresh" | grep -vqF "安卓手机配置" && fail "errors in the run"
[ "$(query Data.db 'SELECT station FROM MissionSaveData WHERE missionID = 17001;')" = 2 ] || fail "17001 is not running"

echo "== continuing a save that holds no run"
saved=$("$tombgame" --data "$dir" --enter 17001:FromSave)
echo "$saved"
expect_line "$saved" "run entered: mission 17001, FromSave"
grep -qF "run: cut-scene SuXing" <<<"$saved" && fail "the awakening played twice"
expect_line "$saved" "error: BattleProcedure: mission 17001 has no node to run"
expect_line "$saved" "run left: Break"
expect_line "$saved" "window MainUI opened"
expect_line "$saved" "from the level's exit to the main menu:"
echo "PASSED"
