#!/usr/bin/env bash
# Black-box: the look-and-walk lesson of a new game's first level, played by script: the look drag
# over 100 px, then a walk drag, completes it and stores its row; a second run on the same folder
# starts no move lesson.
set -euo pipefail
tombgame=$1

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
begin "$2"
menu=UIRoot/Canvas/Windows/MainUI

echo "== a first start makes the data folder"
"$tombgame" --data "$dir" >/dev/null

echo "== new game: the first level's lesson, looked and walked through"
cat >"$dir/lesson.script" <<SCRIPT
7 tap $menu/mainPanel/newgameBtn
18 drag UIRoot/Canvas/TeachingMask/RightJoyStick 150 0 0.5
19 drag UIRoot/Canvas/Windows/GameUI/LeftJoyStick 30 0 0.5
SCRIPT
first=$("$tombgame" --data "$dir" --script "$dir/lesson.script")
echo "$first"
expect_line "$first" "level run of mission 17001 entered"
expect_line "$first" "tutorial MoveTeaching started at"
expect_line "$first" "tutorial hint MoveTeaching 0 at"
expect_line "$first" "tutorial hint MoveTeaching 1 at"
expect_line "$first" "tutorial MoveTeaching complete"
[ "$(query Data.db "SELECT teachingName || '|' || station FROM TeachingSaveData WHERE teachingName = 'MoveTeaching';")" = "MoveTeaching|1" ] ||
    fail "no completion row for MoveTeaching"

echo "== a second run on the same folder starts no move lesson"
cat >"$dir/again.script" <<SCRIPT
7 tap $menu/mainPanel/newgameBtn
8 tap $menu/levelPanel/Level0/startBtn
SCRIPT
again=$("$tombgame" --data "$dir" --script "$dir/again.script")
echo "$again"
expect_line "$again" "level run of mission 17001 entered"
grep -q "^tutorial MoveTeaching" <<<"$again" && fail "the move lesson started again"
[ "$(query Data.db "SELECT count(*) FROM TeachingSaveData WHERE teachingName = 'MoveTeaching';")" = 1 ] || fail "the row was stored twice"
echo "teaching: ok"
