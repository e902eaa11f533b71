#!/usr/bin/env bash
# Black-box: tombgame refuses bad arguments with exit status 2 (a bad command line before it
# makes the data folder), turns short and huge --seconds into a sound number of frames, and
# prints line by line, so a run killed while redirected to a file leaves its narration, errors
# included.
set -euo pipefail
tombgame=$1

dir=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
# refused WHAT MESSAGE ARGS...: exit status 2 and the message on standard error.
refused() {
    local what=$1 message=$2 status=0
    shift 2
    "$tombgame" "$@" >"$dir/out" 2>"$dir/err" || status=$?
    [ "$status" -eq 2 ] || fail "$what: exit status $status, not 2"
    grep -qF -- "$message" "$dir/err" || fail "$what: no '$message' in: $(cat "$dir/err")"
    echo "ok: $what"
}

mkdir "$dir/folder"
printf '1 Escape\nnan Escape\n' >"$dir/nan.script"
printf '# late\ninf tap UIRoot/Canvas\n' >"$dir/inf.script"

refused "an empty --data" "--data needs a path" --data "" --frames 1
refused "an empty --script" "--script needs a path" --data "$dir/data" --script ""
refused "--script naming a folder" "--script names a folder" --data "$dir/data" --script "$dir/folder"
refused "--native naming a folder" "--native names a folder" --data "$dir/data" --native "$dir/folder"
refused "--seconds past the frame counter" "more frames than the runner can count" --data "$dir/data" --seconds 1e300
[ ! -e "$dir/data" ] || fail "a refused command line made the data folder"
refused "a script time that is nan" "line 2: bad time 'nan'" --data "$dir/scripted" --script "$dir/nan.script"
refused "a script time that is inf" "line 2: bad time 'inf'" --data "$dir/scripted" --script "$dir/inf.script"

echo "== a duration shorter than a frame runs one frame"
tiny=$("$tombgame" --data "$dir/data" --seconds 1e-9)
grep -qx "ran 1 frames (0.03 s)" <<<"$tiny" || fail "not one frame: $(tail -n 1 <<<"$tiny")"

echo "== a run killed while its output goes to a file leaves its narration"
# The real-name dialog never answers, so the game waits at the gate until it is killed.
"$tombgame" --data "$dir/killed" --frames 100000000 --answer "registered false" --answer "loginState none" >"$dir/narration" 2>&1 &
pid=$!
for _ in $(seq 300); do
    grep -qF "real-name dialog shown" "$dir/narration" && break
    kill -0 "$pid" 2>/dev/null || fail "the run ended by itself"
    sleep 0.1
done
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=
cat "$dir/narration"
grep -qF "gate: real-name dialog shown; it never answers" "$dir/narration" || fail "the narration was lost"
grep -q "^start-up \[" "$dir/narration" || fail "the start-up lines were lost"
grep -q "^error: " "$dir/narration" || fail "the error lines were lost"
echo "runner test passed"
