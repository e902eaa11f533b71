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
# A fresh data folder in $dir, removed on exit, and $passphrase.
begin() {  # settings file
    dir=$(mktemp -d)
    trap 'rm -rf "$dir"' EXIT
    read_passphrase "$1"
}
# The player's cash column in the clear: AES-ECB under the player id, the MD5 of the device hash
# (a preference) and the first start's time. Empty when the column is.
stored_cash() {  # data folder below $dir
    local stored device created pid
    stored=$(query "$1/Data.db" "SELECT cash FROM PlayerSaveData WHERE ID = 1;")
    [ -n "$stored" ] || return 0
    device=$(sed -n 's/.*"deviceUniqueIdentifier": *"\([^"]*\)".*/\1/p' "$dir/$1/prefs.json")
    created=$(query "$1/Data.db" "SELECT creatDataTime FROM PlayerInfoSaveData WHERE ID = 1;")
    pid=$(printf %s "$device$created" | md5sum | cut -d' ' -f1)
    openssl enc -d -aes-256-ecb -K "$(printf %s "$pid" | xxd -p -c 256)" -base64 -A <<<"$stored"
}
# The amount the narrator last printed for a currency.
narrated_amount() {  # output, currency
    sed -n "s/^money: $2 [-+][0-9]*, now \([0-9]*\)\$/\1/p" <<<"$1" | tail -n 1
}
