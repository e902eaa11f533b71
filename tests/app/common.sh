# Shared by the runner's black-box tests: sourced, not run.

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
expect_line() {  # output, fixed text
    grep -qF -- "$2" <<<"$1" || fail "no line with '$2'"
}
# Sets $passphrase from the environment's setting or the content settings file.
read_passphrase() {  # settings file
    passphrase=${TOMB_SETTING_SqlPassword:-$(sed -n 's/^ *"SqlPassword": *"\([^"]*\)".*/\1/p' "$1")}
    [ -n "$passphrase" ] || fail "no SqlPassword in $1"
}
# The last line of the answer to SQL in a database of the folder $dir.
query() {  # database, SQL
    sqlcipher "$dir/$1" "PRAGMA key = '$passphrase'; $2" | tail -n 1
}
