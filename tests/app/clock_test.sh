#!/usr/bin/env bash
# Black-box: the day's tasks with a stepped wall clock (--clock). The first run of a day draws
# three tasks and stores three rows; a second run that day restores them; a run started just
# before midnight draws again at midnight, and a run the next morning restores that draw.
set -euo pipefail
tombgame=$1

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
begin "$2"

ids() {  # output, "drawn" or "restored": the ids of the first such line
    sed -n "s/^daily tasks $2[^:]*: //p" <<<"$1" | head -n 1
}

echo "== the first run of a day"
first=$("$tombgame" --data "$dir/a" --clock "2025-03-01 10:00:00" --seconds 20)
echo "$first"
expect_line "$first" "daily tasks drawn (type 1):"
drawn=$(ids "$first" drawn)
[ "$(wc -w <<<"$drawn")" -eq 3 ] || fail "drew '$drawn', not three tasks"
[ "$(query a/Data.db 'SELECT count(*) FROM DailyTaskSaveData;')" = 3 ] || fail "not three task rows"

echo "== a second run that day"
second=$("$tombgame" --data "$dir/a" --clock "2025-03-01 18:30:00" --seconds 5)
echo "$second"
[ "$(ids "$second" restored)" = "$drawn" ] || fail "restored '$(ids "$second" restored)', not '$drawn'"
grep -qF "daily tasks drawn" <<<"$second" && fail "the second run drew"

echo "== midnight in play, then the next morning"
late=$("$tombgame" --data "$dir/b" --clock "2025-03-01 23:59:57" --seconds 20)
echo "$late"
[ "$(grep -cF "daily tasks drawn" <<<"$late")" -eq 2 ] || fail "no draw at midnight"
midnight=$(sed -n 's/^daily tasks drawn[^:]*: //p' <<<"$late" | tail -n 1)
morning=$("$tombgame" --data "$dir/b" --clock "2025-03-02 08:00:00" --seconds 5)
echo "$morning"
[ "$(ids "$morning" restored)" = "$midnight" ] || fail "restored '$(ids "$morning" restored)', not '$midnight'"
echo "passed"
