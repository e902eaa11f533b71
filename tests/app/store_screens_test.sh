#!/usr/bin/env bash
# Black-box: the menu's store opens the advertisement page on the sample build's channel and the
# tabbed store with --channel googlePlay; there, buying the weapon pack and the premium pack with
# a scripted payment answer prints the reward popups and the money change.
set -euo pipefail
tombgame=$1

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

store=UIRoot/Canvas/Windows/StoreUI
printf '8.0 tap UIRoot/Canvas/Windows/MainUI/mainPanel/storebtn\n' >"$dir/menu"

echo "== the sample build's channel"
china=$("$tombgame" --data "$dir/a" --script "$dir/menu" --seconds 10)
echo "$china"
expect_line "$china" "window StoreUIChinese opened"
grep -qF "window StoreUI opened" <<<"$china" && fail "the tabbed store opened on a China channel"

echo "== googlePlay, paying"
cat "$dir/menu" >"$dir/buy"
printf '9.0 tap %s/toggleTree/Tab2\n10.0 tap %s/scrollRect/Viewport/Content/ShopItem\n' "$store" "$store" >>"$dir/buy"
printf '12.0 tap UIRoot/Canvas/TopWindow/RewardUI/Panel/ok\n13.0 tap %s/toggleTree/Tab3\n14.0 tap %s/gaojiBan/gaojiButton\n' "$store" "$store" >>"$dir/buy"
google=$("$tombgame" --data "$dir/b" --script "$dir/buy" --seconds 18 --channel googlePlay --answer 'pay true')
echo "$google"
expect_line "$google" "window StoreUI opened"
expect_line "$google" "store: buy com.tomb.pack3 answered True"
expect_line "$google" "store: buy com.tomb.pack4 answered True"
expect_line "$google" "reward popup: "
expect_line "$google" "money: Cash +20000"
read_passphrase "$(dirname "$0")/../../content/settings.json"
[ "$(stored_cash b)" = "$(narrated_amount "$google" Cash)" ] || fail "the cash column does not hold the narrated amount"
