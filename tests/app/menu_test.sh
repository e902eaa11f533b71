#!/usr/bin/env bash
# Black-box: from boot through the opening screen to the main menu, and by script into a level:
# a new game on a fresh install plays the intro and enters the first level from its start; later
# new games open the level panel, whose start button enters the selected level. Back at the menu
# only asks; clearing the data in another folder leaves none of the player's files and quits.
set -euo pipefail
tombgame=$1

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
begin "$2"
menu=UIRoot/Canvas/Windows/MainUI

echo "== a first start ends once the main menu is open"
first=$("$tombgame" --data "$dir")
echo "$first"
expect_line "$first" "window MainUI opened"
expect_line "$first" "main menu: newgameBtn setBtn"
grep "^main menu:" <<<"$first" | grep -qw continueBtn && fail "continue shown without a save"
expect_line "$first" "the main menu is open; the run ends here"
# Every lesson complete, so the tutorials do not change this path later.
id=1
for lesson in MoveTeaching GiftTeaching MeleeAttack CrouchTeaching TipTeaching RunTeaching WeaponFire AssTeaching \
              WeaponUpgrade WeaponChange StrengthTeaching; do
    query Data.db "INSERT OR REPLACE INTO TeachingSaveData (ID, teachingName, station) VALUES ($id, '$lesson', 1);" >/dev/null
    id=$((id + 1))
done
[ "$(query Data.db 'SELECT count(*) FROM TeachingSaveData;')" = 11 ] || fail "the lessons were not marked complete"

echo "== new game on a fresh install: the intro, then the first level from its start"
printf '7 tap %s/mainPanel/newgameBtn\n' "$menu" >"$dir/new.script"
new=$("$tombgame" --data "$dir" --script "$dir/new.script")
echo "$new"
expect_line "$new" "tap $menu/mainPanel/newgameBtn at 7.00 s"
grep -q "^level list:" <<<"$new" && fail "the level panel opened on a fresh install"
entered=$(sed -n 's/^level run of mission 17001 entered at \([0-9.]*\) s$/\1/p' <<<"$new")
[ -n "$entered" ] || fail "the first level was not entered"
# The intro runs from 13.3 s to the end of the menu scene's timeline (3 s).
awk -v t="$entered" 'BEGIN { exit !(t >= 9.9 && t <= 10.2) }' || fail "the level was entered at $entered s, not after the 3 s intro"
expect_line "$new" "loading screen hidden (uiLoading)"
grep -q '"UITimeline": 1' "$dir/prefs.json" || fail "the intro was not recorded"
grep -F "GameUI" <<<"$new" || echo "(the level's HUD is not requested in this build)"

echo "== later new games open the level panel; its start enters the selected level"
cat >"$dir/panel.script" <<SCRIPT
7 tap $menu/mainPanel/newgameBtn
8 tap $menu/levelPanel/Level1
8.5 tap $menu/levelPanel/Level0
9 tap $menu/levelPanel/Level0/startBtn
SCRIPT
panel=$("$tombgame" --data "$dir" --script "$dir/panel.script")
echo "$panel"
expect_line "$panel" "level list: 17001 Running; 17002 Locked; 17003 Locked"
expect_line "$panel" "level run of mission 17001 entered"
grep -q "^message box:" <<<"$panel" && fail "a question was asked without a save"

echo "== back twice at the menu quits nothing; a tap under the question lands on the box"
printf '7 Escape\n7.5 tap %s/mainPanel/newgameBtn\n8 Escape\n9 Escape\n' "$menu" >"$dir/back.script"
back=$("$tombgame" --data "$dir" --script "$dir/back.script")
echo "$back"
expect_line "$back" "tap $menu/mainPanel/newgameBtn taken by UIRoot/Canvas/CommonPopup/Panel"
grep -q "^level list:" <<<"$back" && fail "a tap under the question opened the level panel"
[ "$(grep -c '^message box: .*\[退出\] \[取消\]' <<<"$back")" = 2 ] || fail "the quit question was not asked twice"
grep -q "quit requested" <<<"$back" && fail "back presses quit the game"
expect_line "$back" "the script ended 10 s ago; the run ends here"

echo "== clear data, in another folder, leaves none of the player's files and quits"
other="$dir/other"
"$tombgame" --data "$other" >/dev/null
for f in prefs.json Data.db; do [ -f "$other/$f" ] || fail "$f missing before clearing"; done
cat >"$dir/clear.script" <<SCRIPT
7 tap $menu/mainPanel/clearData
8 tap UIRoot/Canvas/CommonPopup/Panel/Buttons/Button0
9 tap UIRoot/Canvas/CommonPopup/Panel/Buttons/Button0
SCRIPT
clear=$("$tombgame" --data "$other" --script "$dir/clear.script")
echo "$clear"
expect_line "$clear" "message box: 提示: 删除存档将导致所有数据丢失,且无法找回."
expect_line "$clear" "message box: 提醒: 请重新启动游戏 [确定]"
expect_line "$clear" "quit requested"
for f in prefs.json Data.db SaveData; do [ ! -e "$other/$f" ] || fail "$f left after clearing the data"; done
echo "menu test passed"
