#!/usr/bin/env bash
# Black-box: tombgame --enter 17001 narrates the first level's monsters: the spawners of the
# entrance bear theirs during the node's loading step (the hidden one stays unborn), before the
# fight starts.
set -euo pipefail
tombgame=$1
script=$3

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
begin "$2"

out=$("$tombgame" --data "$dir" --seconds 9 --enter 17001 --script "$script")
echo "$out"
for id in 111 112 201; do
    expect_line "$out" "monster $id : MeleeCorpse: born"
done
grep -qF "monster 113 : MeleeCorpse: born" <<<"$out" && fail "the hidden monster was born"
born=$(grep -n "monster 201 : MeleeCorpse: born" <<<"$out" | head -n 1 | cut -d: -f1)
loaded=$(grep -n "run: step loadMonster ended" <<<"$out" | head -n 1 | cut -d: -f1)
fight=$(grep -n "run: the fight starts at \"Entrance\"" <<<"$out" | head -n 1 | cut -d: -f1)
[ -n "$loaded" ] && [ -n "$fight" ] || fail "the monsters' loading step or the fight is missing"
[ "$born" -lt "$loaded" ] && [ "$loaded" -lt "$fight" ] || fail "the monsters were not born within the loading step"
grep -qF "monster 111 : MeleeCorpse: dead" <<<"$out" && fail "a monster died untouched"
grep "^error:" <<<"$out" | grep -vqF "安卓手机配置" && fail "errors in the run"
echo "PASSED"
