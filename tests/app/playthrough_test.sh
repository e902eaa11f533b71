#!/usr/bin/env bash
# Black-box: the scripted play-through of the first level, from boot through its tutorials, the
# fight and the level's end to the quit question, on a fixed seed and clock. Two runs on fresh data folders print the same lines (real-time figures
# aside) and the same state hashes, and those hashes are the golden's; another seed changes some
# hash; the player database then holds the finished mission, the tutorials done and the last cash
# amount printed.
#   playthrough_test.sh [--update] [TOMBGAME [SETTINGS]]
# --update writes the hashes of this build as the new golden (a deliberate change of the
# play-through, committed with the reason).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
update=false
if [ "${1:-}" = --update ]; then
    update=true
    shift
fi
tombgame=${1:-$here/../../build/dev/bin/tombgame}
settings=${2:-$here/../../content/settings.json}
script=$here/playthrough/first_level.script
golden=$here/playthrough/golden.txt

# shellcheck source=common.sh
source "$here/common.sh"
begin "$settings"

play() {  # data folder, seed: the run's output in $dir/<folder>.out
    "$tombgame" --data "$dir/$1" --seed "$2" --clock "2025-03-01 09:00:00" --hash-every 30 \
        --script "$script" >"$dir/$1.out" 2>&1 || fail "run $1 exited with $?: $(tail -n 5 "$dir/$1.out")"
}
# The run's lines with the real-time figures taken out (the start-up's split names only the
# steps that took long enough).
steady() { sed -E '/^  in the steps: /d; s/[0-9]+(\.[0-9]+)? ms/_ ms/g' "$dir/$1.out"; }
hashes() { grep '^state hash @' "$dir/$1.out"; }

echo "== two runs on fresh data folders"
play a 7
play b 7
cat "$dir/a.out"
# The device report of the settings' start is logged as an error by design.
grep '^error:' "$dir/a.out" | grep -vqF "安卓手机配置" && fail "errors in the run"
diff <(steady a) <(steady b) || fail "the two runs printed different lines"
[ -n "$(hashes a)" ] || fail "no state hash printed"

echo "== the milestones, in order"
at=0
for line in "window OpenAppUI opened" "window MainUI opened" "level run of mission 17001 entered" \
            "tutorial MoveTeaching started" "window GameUI opened" "tutorial MoveTeaching complete" \
            "lever 103: turned (On)" "door 102: open" "cut-scene tomb_intro (StoryTimeline) ended" \
            "tutorial WeaponFire started" "tutorial WeaponFire complete" "monster 201 : MeleeCorpse: dead" \
            'run: node "Chamber" entered' "monster 201 : MeleeCorpse: bag" "tutorial CrouchTeaching started" \
            "tutorial CrouchTeaching complete" "money: Cash +25, now 25" "window BagInteractiveUI opened" \
            "window BagInteractiveUI closed" "run: result: won" "trigger 104: fired" "cut-scene Timeline/EndScene.prefab (EndTimeline) ended" \
            "window SuccessUI opened" "level run of mission 17001 ended" "window MainUI opened" "quit requested"; do
    found=$(tail -n +"$((at + 1))" "$dir/a.out" | grep -nF -m 1 -- "$line" | cut -d: -f1) || true
    [ -n "$found" ] || fail "no '$line' after line $at"
    at=$((at + found))
done

if $update; then
    hashes a >"$golden"
    echo "golden updated: $(wc -l <"$golden") hash lines"
else
    diff "$golden" <(hashes a) || fail "the hashes differ from $golden (a deliberate change: playthrough_test.sh --update)"
fi

echo "== another seed reaches the game"
play c 8
diff -q <(hashes a) <(hashes c) >/dev/null && fail "seed 8 gave the hashes of seed 7"

echo "== a window expectation that does not hold stops the run with 3"
printf '1 expect window MainUI\n' >"$dir/wrong.script"
status=0
"$tombgame" --data "$dir/wrong" --script "$dir/wrong.script" >"$dir/wrong.out" 2>&1 || status=$?
[ "$status" = 3 ] || fail "a wrong expectation exited with $status, not 3"
grep -qF "expected window MainUI at 1" "$dir/wrong.out" || fail "the stop does not say why: $(tail -n 2 "$dir/wrong.out")"

echo "== what the player database holds"
dir=$dir/a
mission=$(query Data.db "SELECT station, crossTime FROM MissionSaveData WHERE missionID = 17001;")
if grep -qF "window SuccessUI opened" "$dir.out"; then
    # Complete is 3 (newly) or 4, with the best time in seconds.
    case ${mission%%|*} in 3 | 4) ;; *) fail "mission 17001 is not complete: $mission" ;; esac
    awk -v t="${mission#*|}" 'BEGIN { exit !(t > 0) }' || fail "mission 17001 has no time: $mission"
else
    # Left before its end: running (2), and the run's save kept for a continue.
    [ "${mission%%|*}" = 2 ] || fail "mission 17001 is not running: $mission"
    grep -qF "continueBtn" "$dir.out" || fail "no save to continue"
fi
# Every tutorial the run completed has its row, done.
for lesson in $(sed -n 's/^tutorial \([A-Za-z]*\) complete at .*/\1/p' "$dir.out"); do
    [ "$(query Data.db "SELECT station FROM TeachingSaveData WHERE teachingName = '$lesson';")" = 1 ] ||
        fail "no completion row for $lesson"
done
# The cash column decrypts to the last amount the narrator printed (empty when none was).
cash=$(narrated_amount "$(cat "$dir.out")" Cash)
plain=$(dir=${dir%/a} stored_cash a)
[ "$plain" = "$cash" ] || fail "the cash column holds '$plain', the narrator's last amount is '${cash:-none}'"
echo "passed"
