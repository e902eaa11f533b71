#pragma once
// The in-memory cache of one table: every row is read when the service is built, queries scan
// the list in row order (first match wins), writes go to the database first and reach the list
// only when the database took them. Rows are shared: a caller may change a row a query returned
// and write it back.
#include <algorithm>
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/GameDebug.h"
#include "framework/data/SqlTable.h"

namespace Module {

// What every table service has, whatever its row type.
class SqlServiceBase {
public:
    virtual ~SqlServiceBase() = default;
    SqlServiceBase(const SqlServiceBase&) = delete;
    SqlServiceBase& operator=(const SqlServiceBase&) = delete;

    const std::string& DbName() const { return m_DbName; }
    const std::string& tableName() const { return m_tableName; }
    int32_t openFlag() const { return m_flag; }
    virtual void Dispose() {}
    // The cached rows in table order, one line each: "<column>=<value>" in declared column order.
    virtual std::vector<std::string> RowTexts() const = 0;

    // From now on every write is refused, as a service without DbName refuses it (clearing the
    // player data: nothing may be written back before the process ends).
    void BlockWrites() { m_writesBlocked = true; }
    // Writes reach the database: a DbName and no block.
    bool CanWrite() const { return !m_DbName.empty() && !m_writesBlocked; }

    // The digit fields of the id rule, as Tools computes them: Pow(n) = 10^n for n >= 1, else 1;
    // SpiteID(id, pos, offset) = (id / Pow(pos - offset)) % Pow(offset), truncating toward zero.
    static int64_t Pow(int32_t count);
    static int32_t SpiteID(int32_t id, int32_t pos, int32_t offset);

protected:
    SqlServiceBase(std::string dbName, int32_t flag, std::shared_ptr<SqlConnection> connection);

    // Runs one database write; a failure is logged with `what` and answered false.
    template <class F>
    bool Write(std::string_view what, F&& write) {
        try {
            write();
            return true;
        } catch (const SqlException& e) {
            LogWriteFailure(what, e.what());
            return false;
        }
    }
    void LogWriteFailure(std::string_view what, std::string_view why) const;
    SqlConnection& Connection() const;

    std::string m_tableName;
    std::string m_passWord;  // always empty: the passphrase only keys the connection
    std::string m_DbName;    // empty: a service that accepts no writes
    int32_t m_flag;
    bool m_writesBlocked = false;
    std::shared_ptr<SqlConnection> connection;
};

template <SqlRowType T>
class SqlService : public SqlServiceBase {
public:
    using Row = std::shared_ptr<T>;
    using Test = std::function<bool(const T&)>;

    // Ensures the table exists where `flag` allows creating it, then loads every row. A failure
    // to create is raised after the rows were read; a failure to read is raised at once.
    SqlService(std::string dbName, int32_t flag, std::shared_ptr<SqlConnection> connection)
        : SqlServiceBase(std::move(dbName), flag, std::move(connection)) {
        std::exception_ptr createFailure;
        // Only a service that may create its table needs to know whether it exists; without that
        // right a missing table is the read's error.
        if ((m_flag & SqlOpenFlag::Create) != 0 && !Connection().HasTable(Table::Layout().TableName())) {
            try {
                Table::Create(Connection());
                InsertDefaults();
            } catch (...) {
                createFailure = std::current_exception();
            }
        }
        m_tableName = Table::Layout().TableName();
        Table::SelectAll(Connection(), m_tableList);
        if (createFailure) std::rethrow_exception(createFailure);
    }

    std::vector<std::string> RowTexts() const override {
        std::vector<std::string> lines;
        for (const Row& row : m_tableList) {
            std::string line;
            for (const SqlColumn<T>& column : Table::Layout().Columns()) {
                if (!line.empty()) line += ' ';
                line += std::string(column.name) + "=" + column.text(*row);
            }
            lines.push_back(std::move(line));
        }
        return lines;
    }

    // The live list: changing it changes the cache (and writes nothing).
    std::vector<Row>& tableList() { return m_tableList; }
    const std::vector<Row>& tableList() const { return m_tableList; }

    // Inserts the row; the database's new id is written into it. None when refused.
    Row Insert(Row row) {
        if (!CanWrite() || !row) return nullptr;
        int64_t id = 0;
        if (!Write("insert", [&] {
                SqlStatement statement(Connection(), Table::Layout().Text().insert);
                id = Table::Insert(statement, Connection(), *row);
            }))
            return nullptr;
        if (const auto* key = Table::Layout().Key()) key->setId(*row, id);
        m_tableList.push_back(row);
        return row;
    }

    // Inserts the row only when the stored table holds none, reading and writing inside one write
    // transaction, so two writers never both insert a first row. When the table already held
    // rows the cache is refreshed from it and none is answered; none also when refused.
    Row InsertFirst(Row row) {
        if (!CanWrite() || !row) return nullptr;
        std::vector<Row> stored;
        int64_t id = 0;
        if (!Write("insert", [&] {
                SqlTransaction transaction(Connection(), SqlTransaction::Kind::Immediate);
                Table::SelectAll(Connection(), stored);
                if (stored.empty()) {
                    SqlStatement statement(Connection(), Table::Layout().Text().insert);
                    id = Table::Insert(statement, Connection(), *row);
                }
                transaction.Commit();
            }))
            return nullptr;
        if (!stored.empty()) {
            m_tableList = std::move(stored);
            return nullptr;
        }
        if (const auto* key = Table::Layout().Key()) key->setId(*row, id);
        m_tableList.push_back(row);
        return row;
    }

    // Inserts every row in one transaction; all or none reach the list, in order.
    void InsertAll(const std::vector<Row>& rows) {
        if (!CanWrite()) return;
        std::vector<int64_t> ids;
        if (!Write("insert", [&] {
                SqlTransaction transaction(Connection());
                SqlStatement statement(Connection(), Table::Layout().Text().insert);
                for (const Row& row : rows) ids.push_back(Table::Insert(statement, Connection(), *row));
                transaction.Commit();
            }))
            return;
        const auto* key = Table::Layout().Key();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (key != nullptr) key->setId(*rows[i], ids[i]);
            m_tableList.push_back(rows[i]);
        }
    }

    // Deletes the first row that passes the test; nothing when none does.
    void Delete(const Test& test) {
        if (!CanWrite()) return;
        auto it = FindFirst(test);
        if (it == m_tableList.end()) return;
        if (!Write("delete", [&] { Table::Delete(KeyedConnection(), **it); })) return;
        m_tableList.erase(it);
    }

    // Sets the column `columnName` of the first row that passes the test to `value`.
    void Update(const Test& test, std::string_view columnName, const SqlValue& value) {
        if (!CanWrite()) return;
        auto it = FindFirst(test);
        if (it == m_tableList.end()) {
            GameDebug::LogError("更新表出错");
            return;
        }
        const std::vector<std::string_view> names{columnName};
        const std::vector<SqlValue> values{value};
        std::vector<T> changed;
        if (!Changed({*it}, names, values, changed)) return;
        if (!Write("update", [&] {
                SqlStatement statement(KeyedConnection(), Table::Layout().Text().update);
                Table::Update(statement, changed[0]);
            }))
            return;
        **it = changed[0];
    }

    // Sets columnNames[i] to values[i] on every row that passes the test (every row when the test
    // is empty), in one transaction.
    void UpdateAll(const Test& test, const std::vector<std::string_view>& columnNames, const std::vector<SqlValue>& values) {
        if (!CanWrite()) return;
        if (values.size() < columnNames.size()) {
            LogWriteFailure("update", "fewer values than column names");
            return;
        }
        const std::vector<Row> rows = WhereList(test);
        std::vector<T> changed;
        if (!Changed(rows, columnNames, values, changed)) return;
        if (!Write("update", [&] {
                SqlTransaction transaction(KeyedConnection());
                SqlStatement statement(Connection(), Table::Layout().Text().update);
                for (const T& row : changed) Table::Update(statement, row);
                transaction.Commit();
            }))
            return;
        for (size_t i = 0; i < rows.size(); ++i) *rows[i] = changed[i];
    }

    // Writes the given rows in one transaction, then puts each in place of the first cached row
    // with its id. Answers how many table rows changed (0 when the write was refused).
    int32_t Update(const std::vector<Row>& rows) {
        if (!CanWrite()) return 0;
        int32_t count = 0;
        if (!Write("update", [&] {
                SqlTransaction transaction(KeyedConnection());
                SqlStatement statement(Connection(), Table::Layout().Text().update);
                for (const Row& row : rows) count += Table::Update(statement, *row);
                transaction.Commit();
            }))
            return 0;
        for (const Row& row : rows) {
            auto it = FindFirst([&](const T& cached) { return cached.ID == row->ID; });
            if (it != m_tableList.end()) *it = row;
        }
        return count;
    }

    // Makes the table hold exactly `rows`, in order, in one transaction: row i takes the key of
    // the i-th cached row and updates it, rows past the cached ones are inserted, cached rows past
    // the given ones are deleted. All or nothing reaches the cache.
    void ReplaceAll(const std::vector<Row>& rows) {
        if (!CanWrite()) return;
        const size_t kept = std::min(rows.size(), m_tableList.size());
        for (size_t i = 0; i < kept; ++i) rows[i]->ID = m_tableList[i]->ID;
        std::vector<int64_t> ids;
        if (!Write("replace", [&] {
                SqlTransaction transaction(KeyedConnection());
                if (kept > 0) {
                    SqlStatement update(Connection(), Table::Layout().Text().update);
                    for (size_t i = 0; i < kept; ++i) Table::Update(update, *rows[i]);
                }
                if (rows.size() > kept) {
                    SqlStatement insert(Connection(), Table::Layout().Text().insert);
                    for (size_t i = kept; i < rows.size(); ++i) ids.push_back(Table::Insert(insert, Connection(), *rows[i]));
                }
                for (size_t i = kept; i < m_tableList.size(); ++i) Table::Delete(Connection(), *m_tableList[i]);
                transaction.Commit();
            }))
            return;
        const auto* key = Table::Layout().Key();
        for (size_t i = kept; i < rows.size(); ++i) {
            if (key != nullptr) key->setId(*rows[i], ids[i - kept]);
        }
        m_tableList = rows;
    }

    // Update([row]) when a cached row has its id, else Insert(row).
    void UpdateOrAdd(Row row) {
        if (!row) return;
        if (FindFirst([&](const T& cached) { return cached.ID == row->ID; }) != m_tableList.end()) {
            Update(std::vector<Row>{row});
        } else {
            Insert(std::move(row));
        }
    }

    // The first row that passes the test, or none.
    Row Where(const Test& test) const {
        auto it = FindFirst(test);
        return it == m_tableList.end() ? nullptr : *it;
    }

    // The first row with that id, or none; none for id 0.
    Row WhereID(int32_t id) const {
        if (id == 0) return nullptr;
        return Where([id](const T& row) { return row.ID == id; });
    }

    // Without a test: the live list itself.
    std::vector<Row>& WhereList() { return m_tableList; }

    // A new list of every row that passes the test, in list order; without a test, every row
    // of the live list (the same row objects; WhereList() hands out the list itself).
    std::vector<Row> WhereList(const Test& test) const {
        if (!test) return m_tableList;
        std::vector<Row> out;
        for (const Row& row : m_tableList) {
            if (test(*row)) out.push_back(row);
        }
        return out;
    }

    // The first row that passes the test and the rows after it, `count` in all (at least one),
    // fewer when the list ends first; empty when no row passes.
    std::vector<Row> WhereList(const Test& test, int32_t count) const {
        auto it = FindFirst(test);
        if (it == m_tableList.end()) return {};
        const auto left = static_cast<size_t>(m_tableList.end() - it);
        const size_t take = std::min(left, static_cast<size_t>(std::max(count, 1)));
        return std::vector<Row>(it, it + static_cast<std::ptrdiff_t>(take));
    }

private:
    using Table = SqlTable<T>;

    typename std::vector<Row>::const_iterator FindFirst(const Test& test) const {
        for (auto it = m_tableList.begin(); it != m_tableList.end(); ++it) {
            if (test(**it)) return it;
        }
        return m_tableList.end();
    }
    typename std::vector<Row>::iterator FindFirst(const Test& test) {
        for (auto it = m_tableList.begin(); it != m_tableList.end(); ++it) {
            if (test(**it)) return it;
        }
        return m_tableList.end();
    }

    // The connection for writes by key; a row type without a key cannot be updated or deleted.
    SqlConnection& KeyedConnection() const {
        if (Table::Layout().Key() == nullptr) throw SqlException(SqlException::Misuse, m_tableName + " has no primary key");
        return Connection();
    }

    // Copies of `rows` with the named columns set; false (logged) for an unknown name, the key
    // column, or a value that does not fit its column.
    bool Changed(const std::vector<Row>& rows, const std::vector<std::string_view>& names,
                 const std::vector<SqlValue>& values, std::vector<T>& out) const {
        const auto& layout = Table::Layout();
        std::vector<const SqlColumn<T>*> columns;
        for (std::string_view name : names) {
            const int at = layout.Find(name);
            if (at < 0 || at == layout.KeyIndex()) {
                LogWriteFailure("update", at < 0 ? "no column " + std::string(name)
                                                 : "the key column cannot be set by name");
                return false;
            }
            columns.push_back(&layout.Columns()[static_cast<size_t>(at)]);
        }
        out.clear();
        for (const Row& row : rows) {
            T copy = *row;
            for (size_t i = 0; i < columns.size(); ++i) {
                if (!columns[i]->assign(copy, values[i])) {
                    LogWriteFailure("update", std::string("the value does not fit column ") + columns[i]->name);
                    return false;
                }
            }
            out.push_back(std::move(copy));
        }
        return true;
    }

    void InsertDefaults() {
        if constexpr (requires { { T::DefineDefault() } -> std::convertible_to<std::vector<Row>>; }) {
            const std::vector<Row> rows = T::DefineDefault();
            if (rows.empty()) return;
            SqlTransaction transaction(Connection());
            SqlStatement statement(Connection(), Table::Layout().Text().insert);
            for (const Row& row : rows) Table::Insert(statement, Connection(), *row);
            transaction.Commit();
        }
    }

    std::vector<Row> m_tableList;
};

}  // namespace Module
