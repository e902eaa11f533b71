#!/usr/bin/env bash
# Black-box: what tombgame does with its data folder. File modes; a damaged Data.db in four
# forms (moved aside under a new name each time, the game starts as a first start, SaveData stays
# where it is); a wrong passphrase or an empty required setting (refused with one line and status
# 3, the folder untouched); a second runner on a folder in use (refused); a link planted at the
# old temporary name of the preference store; a folder where SaveData should be; a counter at
# the largest value; a preference store that cannot be written (one error for the run).
set -euo pipefail
tombgame=$1
settings=$2

root=$(mktemp -d)
holder=
cleanup() {
    if [ -n "$holder" ]; then kill "$holder" 2>/dev/null || true; wait "$holder" 2>/dev/null || true; fi
    rm -rf "$root"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
passphrase=${TOMB_SETTING_SqlPassword:-$(sed -n 's/^ *"SqlPassword": *"\([^"]*\)".*/\1/p' "$settings")}
[ -n "$passphrase" ] || fail "no SqlPassword in $settings"
query() {  # folder, database, SQL: prints the last line of the answer
    sqlcipher "$1/$2" "PRAGMA key = '$passphrase'; $3" | tail -n 1
}
mode() { stat -c '%a' "$1"; }
# Every file below a folder with its size, mode, time and checksum.
snapshot() { (cd "$1" && find . -printf '%p %s %m %T@\n' | sort && find . -type f -exec md5sum {} + | sort); }
# A used data folder: a first start.
first_start() {
    "$tombgame" --data "$1" --seconds 5 >"$root/first.out" 2>&1 || fail "the first start in $1 failed: $(tail -3 "$root/first.out")"
}

echo "== a first start makes the folder and its files private"
dir=$root/home/share/tombgame
first_start "$dir"
for folder in "$root/home" "$root/home/share" "$dir"; do
    [ "$(mode "$folder")" = 700 ] || fail "$folder has mode $(mode "$folder")"
done
for file in Config.db Data.db prefs.json tombgame.lock; do
    [ "$(mode "$dir/$file")" = 600 ] || fail "$file has mode $(mode "$dir/$file")"
done

echo "== a damaged Data.db is moved aside, the game starts as a first start, SaveData stays"
damage() {  # form, file
    local size
    size=$(stat -c '%s' "$2")
    case $1 in
        zero-length) : >"$2" ;;
        truncated) truncate -s $((size / 2 + 100)) "$2" ;;
        random) head -c "$size" /dev/urandom >"$2" ;;
        flipped-page) printf '\x5a\x5a\x5a\x5a' | dd of="$2" bs=1 seek=$((size - 700)) conv=notrunc status=none ;;
    esac
}
for form in zero-length truncated random flipped-page; do
    dir=$root/$form
    first_start "$dir"
    echo "a save of the player whose database is damaged" >"$dir/SaveData"
    cp "$dir/SaveData" "$root/SaveData.$form"
    damage "$form" "$dir/Data.db"
    cp "$dir/Data.db" "$root/Data.db.$form"
    out=$("$tombgame" --data "$dir" --seconds 5 2>&1) || fail "$form: the start failed"
    grep -q '^error: Data.db is damaged (.*); kept as Data.db.corrupt-[0-9]\{8\}-[0-9]\{6\}, the player' <<<"$out" ||
        fail "$form: no clear error: $(grep '^error' <<<"$out" | head -3)"
    grep -qF "window OpenAppUI opened" <<<"$out" || fail "$form: the first-start window did not open"
    aside=$(ls "$dir" | grep '^Data.db.corrupt-')
    [ "$(wc -l <<<"$aside")" = 1 ] || fail "$form: moved aside: $aside"
    cmp -s "$dir/$aside" "$root/Data.db.$form" || fail "$form: the damaged file was not kept as it was"
    cmp -s "$dir/SaveData" "$root/SaveData.$form" || fail "$form: SaveData was condemned in a start that made a new player"
    [ "$(query "$dir" Data.db 'SELECT count(*) FROM PlayerInfoSaveData;')" = 1 ] || fail "$form: no new first-start row"
    out=$("$tombgame" --data "$dir" --seconds 5 2>&1) || fail "$form: the start after failed"
    grep -q "Data.db is damaged" <<<"$out" && fail "$form: the repaired database was judged again"
    [ "$(ls "$dir" | grep -c '^Data.db.corrupt-')" = 1 ] || fail "$form: a second file moved aside"
done

echo "== two damaged databases in a row: both kept"
dir=$root/zero-length
: >"$dir/Data.db"
"$tombgame" --data "$dir" --seconds 5 >/dev/null 2>&1 || fail "the second damaged start failed"
[ "$(ls "$dir" | grep -c '^Data.db.corrupt-')" = 2 ] || fail "the first damaged database was replaced"

echo "== a wrong passphrase or an empty required setting: refused, the folder untouched"
dir=$root/home/share/tombgame
before=$(snapshot "$dir")
for setting in "SqlPassword=not-the-passphrase" "SqlPassword=" "DeviceSalt=" "SaveKeySuffix="; do
    set +e
    out=$(env "TOMB_SETTING_$setting" "$tombgame" --data "$dir" --seconds 5 2>"$root/stderr")
    status=$?
    set -e
    [ "$status" = 3 ] || fail "$setting: exit status $status"
    [ -z "$out" ] || fail "$setting: the game ran: $out"
    [ "$(wc -l <"$root/stderr")" = 1 ] || fail "$setting: more than one line: $(cat "$root/stderr")"
    grep -q "^tombgame: .*\(passphrase\|setting\)" "$root/stderr" || fail "$setting: the cause is not named: $(cat "$root/stderr")"
    grep -qF "not-the-passphrase" "$root/stderr" && fail "a passphrase was printed"
    [ "$(snapshot "$dir")" = "$before" ] || fail "$setting: the data folder was touched"
done
set +e
env TOMB_SETTING_SqlPassword=not-the-passphrase "$tombgame" --data "$root/never-made" --seconds 5 2>/dev/null
set -e
[ -e "$root/never-made" ] && fail "a refused start made its data folder"

echo "== a second runner on a folder in use is refused"
dir=$root/shared
# A first start whose notice panel stays open holds its opening cut-scene, and so runs until it
# is ended.
printf '1 tap UIRoot/Canvas/Windows/OpenAppUI/TipBtn\n' >"$root/hold.script"
"$tombgame" --data "$dir" --script "$root/hold.script" --seconds 100000 >"$root/holder.out" 2>&1 &
holder=$!
for _ in $(seq 600); do
    [ "$(cat "$dir/tombgame.lock" 2>/dev/null)" = "$holder" ] && break
    sleep 0.05
done
[ "$(cat "$dir/tombgame.lock")" = "$holder" ] || fail "the first runner never took the lock"
set +e
out=$("$tombgame" --data "$dir" --seconds 5 2>"$root/stderr")
status=$?
set -e
[ "$status" = 3 ] || fail "the second runner exited with $status"
[ -z "$out" ] || fail "the second runner ran"
grep -qF "tombgame: the data folder '$dir' is in use by another tombgame (process $holder)" "$root/stderr" ||
    fail "no clear message: $(cat "$root/stderr")"
kill "$holder" 2>/dev/null || fail "the first runner ended before the second was refused: $(tail -3 "$root/holder.out")"
wait "$holder" 2>/dev/null || true
holder=
"$tombgame" --data "$dir" --seconds 5 >/dev/null 2>&1 || fail "the folder stayed locked after its runner ended"
[ "$(query "$dir" Data.db 'SELECT count(*) FROM PlayerInfoSaveData;')" = 1 ] || fail "two first-start rows"

echo "== a link planted at the preference store's temporary name is not written through"
dir=$root/planted
first_start "$dir"
echo "precious" >"$root/victim"
ln -s "$root/victim" "$dir/prefs.json.tmp"
"$tombgame" --data "$dir" --seconds 5 >/dev/null 2>&1 || fail "the start with a planted link failed"
[ "$(cat "$root/victim")" = precious ] || fail "the planted link was written through"
grep -q '"EnterGameCount": 2' "$dir/prefs.json" || fail "the preference store was not written"

echo "== a folder where SaveData should be: logged, start-up finishes"
dir=$root/folder-save
first_start "$dir"
mkdir -p "$dir/SaveData/inside"
out=$("$tombgame" --data "$dir" --seconds 20 2>&1) || fail "the start failed"
grep -qF "error: LocalSaveFile: SaveData is not read: it cannot be read" <<<"$out" || fail "not logged"
grep -qF "start-up [####################] 19/19 GamePlay.StartGame" <<<"$out" || fail "start-up did not finish"
[ -d "$dir/SaveData/inside" ] || fail "the folder was moved"

echo "== a counter at the largest value saturates"
dir=$root/counter
first_start "$dir"
sed -i 's/"EnterGameCount": [0-9]*/"EnterGameCount": 2147483647/' "$dir/prefs.json"
"$tombgame" --data "$dir" --seconds 5 >/dev/null 2>&1 || fail "the start failed"
grep -q '"EnterGameCount": 2147483647' "$dir/prefs.json" || fail "the counter did not saturate: $(grep EnterGameCount "$dir/prefs.json")"

echo "== a preference store that cannot be written: one error for the run, with the reason"
dir=$root/unwritable
first_start "$dir"
rm "$dir/prefs.json"
mkdir -p "$dir/prefs.json/inside"
out=$("$tombgame" --data "$dir" --seconds 10 2>&1) || fail "the start failed"
[ "$(grep -c "Prefs: the preference store is not written" <<<"$out")" = 1 ] ||
    fail "$(grep -c "Prefs: the preference store is not written" <<<"$out") errors for one run of failures"
grep -qF "cannot replace $dir/prefs.json: Is a directory" <<<"$out" || fail "no reason given"
grep -qF "start-up [####################] 19/19 GamePlay.StartGame" <<<"$out" || fail "start-up did not finish"
echo "data folder test passed"
