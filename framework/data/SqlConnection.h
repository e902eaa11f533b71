#pragma once
// One open connection to an encrypted database file, its prepared statements and transactions.
// Failures throw SqlException; the table services decide what reaches their callers.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sqlcipher/sqlite3.h>

namespace Module {

// Open flags of a connection (the values of SQLite's own open flags).
struct SqlOpenFlag {
    static constexpr int32_t ReadOnly = 1;
    static constexpr int32_t ReadWrite = 2;
    static constexpr int32_t Create = 4;
};

// A database failure: the library's result code and its message (never a passphrase).
class SqlException : public std::runtime_error {
public:
    static constexpr int32_t Misuse = 21;  // the library's code for a call it cannot serve
    static constexpr int32_t Corrupt = 11;  // the database's content is damaged
    static constexpr int32_t NotADb = 26;   // not a database, or the key does not open it

    SqlException(int32_t code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int32_t code() const { return code_; }

private:
    int32_t code_;
};

class SqlConnection {
public:
    // How long a statement waits for a lock another connection holds before it fails "busy".
    static constexpr int BusyTimeoutMs = 5000;

    // Opens `file` with `flags` and keys it with `passphrase` (SQLCipher derives the page key);
    // checks the key at once, so a wrong passphrase or a file that is no database fails here.
    // Every connection waits up to BusyTimeoutMs for a lock. A connection may be opened on any
    // thread and then used by one thread at a time.
    static std::shared_ptr<SqlConnection> Open(const std::filesystem::path& file, int32_t flags,
                                               std::string_view passphrase);
    // Reads every page and checks the database's structure (quick_check). None when sound, else
    // the first problem found; a failure to read throws.
    std::optional<std::string> Damage();
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // Closes the handle; every later use throws. Safe to call twice.
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    int32_t flags() const { return flags_; }
    const std::filesystem::path& file() const { return file_; }

    // Runs fixed SQL text (no data in it).
    void Execute(std::string_view sql);
    // True when a table of that name exists (asked of sqlite_master); a database error throws.
    bool HasTable(std::string_view name);
    // Rows changed by the last write statement; id of the last inserted row.
    int32_t Changes() const;
    int64_t LastInsertRowId() const;

    // The raw handle, for statements; throws when closed.
    sqlite3* Handle() const;
    // Throws SqlException for `rc` with the connection's message, prefixed by `what`.
    [[noreturn]] void Fail(int rc, std::string_view what) const;

private:
    SqlConnection(sqlite3* db, std::filesystem::path file, int32_t flags);

    sqlite3* db_;
    std::filesystem::path file_;
    int32_t flags_;
};

// A prepared statement; parameters and columns are counted from 0.
class SqlStatement {
public:
    SqlStatement(SqlConnection& connection, std::string_view sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Advances: true when a row is ready, false when done; a failure throws.
    bool Step();
    // Runs a write statement to its end and returns the rows it changed.
    int32_t Run();
    // Makes the statement ready to run again with new parameters.
    void Reset();

    void BindNull(int index);
    void BindInt(int index, int32_t value);
    void BindInt64(int index, int64_t value);
    void BindDouble(int index, double value);
    void BindText(int index, std::string_view value);

    int ColumnCount() const { return sqlite3_column_count(stmt_); }
    std::string_view ColumnName(int index) const {
        const char* name = sqlite3_column_name(stmt_, index);
        return name != nullptr ? std::string_view(name) : std::string_view();
    }
    // Column reads are inline: they run once per value of every loaded row.
    bool IsNull(int index) const { return sqlite3_column_type(stmt_, index) == SQLITE_NULL; }
    int32_t Int(int index) const { return sqlite3_column_int(stmt_, index); }
    int64_t Int64(int index) const { return sqlite3_column_int64(stmt_, index); }
    double Double(int index) const { return sqlite3_column_double(stmt_, index); }
    std::string Text(int index) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
        return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, index))) : std::string();
    }

private:
    void CheckBind(int rc);

    SqlConnection& connection_;
    sqlite3_stmt* stmt_ = nullptr;
};

// BEGIN on construction; rolled back when destroyed without Commit.
class SqlTransaction {
public:
    // Deferred takes the write lock at the first write; Immediate at once (read-then-write).
    enum class Kind { Deferred, Immediate };
    explicit SqlTransaction(SqlConnection& connection, Kind kind = Kind::Deferred);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    void Commit();

private:
    SqlConnection& connection_;
    bool done_ = false;
};

}  // namespace Module
