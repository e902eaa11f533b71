#!/usr/bin/env bash
# Black-box: tombgame boots the game on an empty data folder (a first start), then again on the
# same folder (a second start). The databases must open with the sqlcipher tool and the content's
# passphrase and hold the player rows; the second start keeps the player and counts itself.
set -euo pipefail
tombgame=$1

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
begin "$2"

echo "== first start"
first=$("$tombgame" --data "$dir" --seconds 20)
echo "$first"
expect_line "$first" "start-up [####################] 19/19 GamePlay.StartGame"
expect_line "$first" "gate: is the player registered under their real name? yes"
expect_line "$first" "gate: play time left today? user type 0 (yes)"
expect_line "$first" "window OpenAppUI opened"
expect_line "$first" "start-up took"
expect_line "$first" "window MainUI opened"
grep -q "^error:" <<<"$first" && grep "^error:" <<<"$first" | grep -vqF "安卓手机配置" && fail "errors in the first start"

for db in Config.db Data.db prefs.json; do
    [ -f "$dir/$db" ] || fail "$db missing after the first start"
done
[ "$(query Data.db 'SELECT count(*) FROM PlayerInfoSaveData;')" = 1 ] || fail "no first-start row"
[ "$(query Data.db 'SELECT userType FROM PlayerSaveData WHERE ID = 1;')" = 1 ] || fail "userType not written"
[ "$(query Config.db 'SELECT count(*) FROM sqlite_master;')" -gt 0 ] || fail "Config.db holds no tables"
created=$(query Data.db 'SELECT creatDataTime FROM PlayerInfoSaveData;')
device=$(sed -n 's/^ *"deviceUniqueIdentifier": *"\([^"]*\)".*/\1/p' "$dir/prefs.json")
grep -q '"EnterGameCount": 1' "$dir/prefs.json" || fail "the first start is not counted"

echo "== second start (the native side would now refuse play time: it must not be asked)"
second=$("$tombgame" --data "$dir" --seconds 20 --answer "userType 2")
echo "$second"
expect_line "$second" "window OpenAppUI opened"
grep -qF "gate: play time left today?" <<<"$second" && fail "the play-time question was asked again"
[ "$(query Data.db 'SELECT creatDataTime FROM PlayerInfoSaveData;')" = "$created" ] || fail "the first-start row changed"
[ "$(query Data.db 'SELECT count(*) FROM PlayerInfoSaveData;')" = 1 ] || fail "a second first-start row"
grep -q "\"deviceUniqueIdentifier\": \"$device\"" "$dir/prefs.json" || fail "the device hash changed"
grep -q '"EnterGameCount": 2' "$dir/prefs.json" || fail "the second start is not counted"

echo "== the notice panel, open for 2 s of the opening cut-scene, holds the cut-scene that long"
printf '2 tap UIRoot/Canvas/Windows/OpenAppUI/TipBtn\n4 tap UIRoot/Canvas/Windows/OpenAppUI/TipWindow/Close\n' >"$dir/notice.script"
notice=$("$tombgame" --data "$dir" --script "$dir/notice.script")
echo "$notice"
expect_line "$notice" "tap UIRoot/Canvas/Windows/OpenAppUI/TipBtn at 2.00 s"
expect_line "$notice" "tap UIRoot/Canvas/Windows/OpenAppUI/TipWindow/Close at 4.00 s"
plain=$(sed -n 's/^window MainUI opened at \([0-9.]*\) s$/\1/p' <<<"$second")
held=$(sed -n 's/^window MainUI opened at \([0-9.]*\) s$/\1/p' <<<"$notice")
[ -n "$plain" ] && [ -n "$held" ] || fail "the main menu did not open"
awk -v p="$plain" -v h="$held" 'BEGIN { d = h - p; exit !(d > 1.99 && d < 2.01) }' ||
    fail "the main menu opened at $held s, not 2 s after $plain s"

echo "== a player refusing the real-name check quits"
refused=$("$tombgame" --data "$dir" --seconds 20 --answer "registered false" --answer "loginState 1")
echo "$refused"
expect_line "$refused" "gate: real-name dialog shown; the player answers \"1\""
expect_line "$refused" "quit requested"
grep -qF "window OpenAppUI opened" <<<"$refused" && fail "a window opened after the refusal"
echo "boot test passed"
