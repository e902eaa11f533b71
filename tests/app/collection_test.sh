#!/usr/bin/env bash
# Black-box: the main menu's collection button shows only once an entry of the collection has
# been found, as the player's database keeps it.
set -euo pipefail
tombgame=$1

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
begin "$2"

echo "== nothing found: no collection button"
first=$("$tombgame" --data "$dir")
echo "$first"
menu=$(grep "^main menu:" <<<"$first") || fail "no main menu line"
grep -qw collectionBtn <<<"$menu" && fail "the collection button shows with nothing found"

echo "== a newly found relic: the button shows"
query Data.db "INSERT INTO PropSaveData (targetID, station) VALUES (20005, 3);" >/dev/null
[ "$(query Data.db 'SELECT count(*) FROM PropSaveData WHERE station = 3;')" = 1 ] || fail "the entry was not stored"
found=$("$tombgame" --data "$dir")
echo "$found"
menu=$(grep "^main menu:" <<<"$found") || fail "no main menu line"
grep -qw collectionBtn <<<"$menu" || fail "the collection button is hidden with an entry found"
echo "ok"
