#!/usr/bin/env bash
# Black-box: the menu's store on the sample build's channel (the advertisement page) with a set
# wall clock. Tapping the daily supply tile watches the advertisement, pops up the reward and
# stores the day's take; a second tap that day opens nothing; a run the next day takes it again.
set -euo pipefail
tombgame=$1

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
begin "$2"

page=UIRoot/Canvas/Windows/StoreUIChinese
printf '8.0 tap UIRoot/Canvas/Windows/MainUI/mainPanel/storebtn\n9.0 tap %s/content/item1\n' "$page" >"$dir/tap"

echo "== the first take of the day"
first=$("$tombgame" --data "$dir/a" --script "$dir/tap" --clock "2025-03-01 10:00:00" --seconds 14)
echo "$first"
expect_line "$first" "window StoreUIChinese opened"
expect_line "$first" "window RewardUI opened"
expect_line "$first" "reward popup: "
grep -q '"DailySupply": "True"' "$dir/a/prefs.json" || fail "the take is not stored"

echo "== a second tap the same day"
second=$("$tombgame" --data "$dir/a" --script "$dir/tap" --clock "2025-03-01 18:00:00" --seconds 14)
echo "$second"
expect_line "$second" "window StoreUIChinese opened"
grep -qF "window RewardUI opened" <<<"$second" && fail "a second take the same day"
grep -q '"DailySupply": "True"' "$dir/a/prefs.json" || fail "the take was forgotten"

echo "== the next day"
next=$("$tombgame" --data "$dir/a" --script "$dir/tap" --clock "2025-03-02 09:00:00" --seconds 14)
echo "$next"
expect_line "$next" "window RewardUI opened"
grep -q '"DailySupply": "True"' "$dir/a/prefs.json" || fail "the new day's take is not stored"
echo "passed"
