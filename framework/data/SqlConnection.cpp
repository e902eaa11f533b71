/*
 * Opens and keys an encrypted database, runs prepared statements on it and brackets them in
 * transactions. Statements and transactions hold a plain reference to their connection, so it must
 * outlive them. Library result codes other than success reach Fail, which turns them into
 * SqlException; the rollback in the transaction's destructor is the exception, as it must not
 * throw.
 */
#include "framework/data/SqlConnection.h"

#include <sqlcipher/sqlite3.h>

#include <system_error>
#include <utility>

namespace Module {

SqlConnection::SqlConnection(sqlite3* db, std::filesystem::path file, int32_t flags)
    : db_(db), file_(std::move(file)), flags_(flags) {}

SqlConnection::~SqlConnection() { Close(); }

std::shared_ptr<SqlConnection> SqlConnection::Open(const std::filesystem::path& file, int32_t flags,
                                                   std::string_view passphrase) {
    const std::string name = file.filename().string();
    // Create alone is refused: 4 & (1 | 2) is 0. No handle exists yet, so this throws directly
    // instead of going through Fail.
    if ((flags & (SqlOpenFlag::ReadOnly | SqlOpenFlag::ReadWrite)) == 0) {
        throw SqlException(SQLITE_MISUSE, name + ": open flags need read-only or read-write");
    }
    sqlite3* db = nullptr;
    // A connection is used by one thread at a time (opened on a worker, then handed to the main
    // thread), so the library's per-call locking is not needed.
    const int rc = sqlite3_open_v2(file.string().c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // The connection owns the handle from here on, also when opening failed.
    std::shared_ptr<SqlConnection> connection(new SqlConnection(db, file, flags));
    // Fail reads the message from the handle before unwinding drops the last reference and the
    // destructor closes it.
    if (rc != SQLITE_OK) connection->Fail(rc, name + ": cannot open");
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    if ((flags & SqlOpenFlag::Create) != 0) {
        // A file the library made has its default mode: the player's data is the owner's alone
        // (its journals take the database's mode).
        std::error_code ignored;
        std::filesystem::permissions(file, std::filesystem::perms::group_all | std::filesystem::perms::others_all,
                                     std::filesystem::perm_options::remove, ignored);
    }
    // The key has to be set before the first statement that reads a page, otherwise the encrypted
    // pages would be read as plain ones.
    const int keyed = sqlite3_key(db, passphrase.data(), static_cast<int>(passphrase.size()));
    if (keyed != SQLITE_OK) connection->Fail(keyed, name + ": cannot set the key");
    // The key is only checked when a page is read: read one now.
    char* message = nullptr;
    const int check = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &message);
    sqlite3_free(message);
    // The library's code is passed on unchanged, which lets a caller tell NotADb from other
    // failures.
    if (check != SQLITE_OK) connection->Fail(check, name + ": wrong passphrase or not a database");
    return connection;
}

std::optional<std::string> SqlConnection::Damage() {
    SqlStatement statement(*this, "PRAGMA quick_check(1)");
    if (!statement.Step()) return "the check gave no answer";
    std::string answer = statement.Text(0);
    if (answer == "ok") return std::nullopt;
    // One line: the library's report may span several and names the schema first.
    constexpr std::string_view Schema = "*** in database main ***";
    // For example, "*** in database main ***", a line break and "Page 3: never used" ends up as
    // "Page 3: never used": the break turns into a space and the last loop strips it.
    if (answer.rfind(Schema, 0) == 0) answer.erase(0, Schema.size());
    for (char& c : answer)
        if (c == '\n') c = ' ';
    while (!answer.empty() && answer.front() == ' ') answer.erase(0, 1);
    return answer;
}

void SqlConnection::Close() {
    if (db_ == nullptr) return;
    // The v2 form accepts statements that are still alive: the library frees the handle once the
    // last of them is finalized.
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

sqlite3* SqlConnection::Handle() const {
    if (db_ == nullptr) throw SqlException(SQLITE_MISUSE, file_.filename().string() + ": the connection is closed");
    return db_;
}

// The handle's message describes its most recent call, so Fail must run before anything else uses
// the connection. Without a handle the generic text for rc is used.
void SqlConnection::Fail(int rc, std::string_view what) const {
    std::string text(what);
    text += ": ";
    text += db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    throw SqlException(rc, text);
}

void SqlConnection::Execute(std::string_view sql) {
    SqlStatement statement(*this, sql);
    while (statement.Step()) {
    }
}

bool SqlConnection::HasTable(std::string_view name) {
    SqlStatement statement(*this, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
    statement.BindText(0, name);
    return statement.Step() && statement.Int(0) > 0;
}

int32_t SqlConnection::Changes() const { return sqlite3_changes(Handle()); }

int64_t SqlConnection::LastInsertRowId() const { return sqlite3_last_insert_rowid(Handle()); }

SqlStatement::SqlStatement(SqlConnection& connection, std::string_view sql) : connection_(connection) {
    // Only the first statement of the text is compiled; the null last argument discards the
    // position of the rest.
    const int rc = sqlite3_prepare_v2(connection.Handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        // A failed prepare leaves stmt_ null, so this does nothing and the error message stays
        // intact for Fail.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        connection.Fail(rc, connection.file().filename().string());
    }
}

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

bool SqlStatement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    connection_.Fail(rc, connection_.file().filename().string());
}

int32_t SqlStatement::Run() {
    while (Step()) {
    }
    // The count belongs to the connection, not to this statement, so it is read before another
    // write can replace it.
    return connection_.Changes();
}

void SqlStatement::Reset() {
    sqlite3_reset(stmt_);
    // Resetting alone keeps the old bindings; clearing them makes a parameter that is not bound
    // again NULL instead of the previous run's value.
    sqlite3_clear_bindings(stmt_);
}

void SqlStatement::CheckBind(int rc) {
    if (rc != SQLITE_OK) connection_.Fail(rc, "bind");
}

// The library counts parameters from 1, so index 0 here is its parameter 1; the same shift applies
// to each Bind method.
void SqlStatement::BindNull(int index) { CheckBind(sqlite3_bind_null(stmt_, index + 1)); }
void SqlStatement::BindInt(int index, int32_t value) { CheckBind(sqlite3_bind_int(stmt_, index + 1, value)); }
void SqlStatement::BindInt64(int index, int64_t value) {
    CheckBind(sqlite3_bind_int64(stmt_, index + 1, static_cast<sqlite3_int64>(value)));
}
void SqlStatement::BindDouble(int index, double value) { CheckBind(sqlite3_bind_double(stmt_, index + 1, value)); }
void SqlStatement::BindText(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes the library copy the text, so the view may end before Step runs.
    CheckBind(sqlite3_bind_text(stmt_, index + 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
}

SqlTransaction::SqlTransaction(SqlConnection& connection, Kind kind) : connection_(connection) {
    connection_.Execute(kind == Kind::Immediate ? "BEGIN IMMEDIATE" : "BEGIN");
}

SqlTransaction::~SqlTransaction() {
    // Handle throws on a closed connection, which a destructor must not do, so that case leaves
    // early. The raw call below reports failure by its result, which is ignored.
    if (done_ || !connection_.IsOpen()) return;
    sqlite3_exec(connection_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqlTransaction::Commit() {
    connection_.Execute("COMMIT");
    // Set only after COMMIT succeeded: if it throws, the destructor still rolls back.
    done_ = true;
}

}  // namespace Module
