#!/usr/bin/env bash
# Black-box: on the sample build's channel (TapTap) the store is asked for nothing; with
# --channel googlePlay start-up asks for both kinds of prices and the scripted price is the paid
# offer's from then on; an unknown channel is refused; in debug builds key T pops up "AdsFail" and
# Escape closes it.
set -euo pipefail
tombgame=$1

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

echo "== the sample build's channel"
sample=$("$tombgame" --data "$dir/a" --seconds 1 --answer 'price com.tomb.pack1 US$0.99')
echo "$sample"
grep -qF "store:" <<<"$sample" && fail "a China channel asked the store"
expect_line "$sample" "7/19 Commercialize.Init"
expect_line "$sample" "12/19 GameService.Init"

echo "== googlePlay"
google=$("$tombgame" --data "$dir/b" --seconds 1 --channel googlePlay --answer 'price com.tomb.pack1 US$0.99')
echo "$google"
expect_line "$google" "store: price query inApp answered 1 price"
expect_line "$google" "store: price query subs answered 0 prices"
expect_line "$google" 'price of com.tomb.pack1 stored: US$0.99'

echo "== an unknown channel"
status=0
"$tombgame" --data "$dir/c" --seconds 1 --channel Nowhere >"$dir/out" 2>"$dir/err" || status=$?
[ "$status" -eq 2 ] || fail "exit status $status, not 2"
grep -qF -- "--channel needs a channel name" "$dir/err" || fail "no reason in: $(cat "$dir/err")"

echo "== the developer key T"
printf '1.0 T\n2.0 Escape\n' >"$dir/keys"
keys=$("$tombgame" --data "$dir/d" --seconds 3 --script "$dir/keys")
echo "$keys"
if grep -qF "window AdsFail opened" <<<"$keys"; then
    expect_line "$keys" "window AdsFail closed at 2.00 s"
else
    echo "(not a debug build: key T does nothing)"
fi
echo "PASSED"
