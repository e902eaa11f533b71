// The databases the build packaged: their tables match the row types' declarations, and the
// sqlcipher command-line tool opens them with the passphrase.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "framework/data/TableLists.h"
#include "framework/data/DbTestFolder.h"

namespace Module::Testing {
namespace {

// One column as both sides of the comparison see it. The defaulted equality covers name, type and
// key flag, so comparing two vectors of these also pins the number and order of the columns.
struct ColumnInfo {
    std::string name;
    std::string type;
    bool key;
    bool operator==(const ColumnInfo&) const = default;
};

// GoogleTest prints the vectors of a failed EXPECT_EQ through this operator; without it the
// message would show raw bytes.
std::ostream& operator<<(std::ostream& out, const ColumnInfo& c) { return out << c.name << ' ' << c.type << (c.key ? " key" : ""); }

template <class T>
std::vector<ColumnInfo> Declared() {
    std::vector<ColumnInfo> out;
    // The declared type is turned into its SQL spelling here, because the stored side has only the
    // type text that SQLite reports.
    for (const auto& column : T::Layout().Columns()) out.push_back({column.name, std::string(SqlTypeName(column.type)), column.primaryKey});
    return out;
}

std::vector<ColumnInfo> Stored(SqlConnection& db, const std::string& table) {
    SqlStatement info(db, "PRAGMA table_info(\"" + table + "\")");  // a declared table name, not data
    // In a table_info row, field 1 is the name, 2 the type and 5 the key position, which is 0 for
    // a column outside the key. An unknown table gives no rows, so the result is empty and the
    // comparison fails.
    std::vector<ColumnInfo> out;
    while (info.Step()) out.push_back({info.Text(1), info.Text(2), info.Int(5) != 0});
    return out;
}

using PackagedDatabasesTest = DbTestFolder;

TEST_F(PackagedDatabasesTest, ConfigTablesMatchTheirRowTypes) {
    auto db = SqlConnection::Open(BuiltPackage(SqlData::ConfigDbName), SqlOpenFlag::ReadOnly, Passphrase());
    ConfigTableTypes::ForEach([&]<class T>() {
        const std::string& table = T::Layout().TableName();
        EXPECT_EQ(Stored(*db, table), Declared<T>()) << table;
        SqlStatement count(*db, "SELECT count(*) FROM \"" + table + "\"");
        // A failed ASSERT returns from the lambda only, so it ends the check of this table and not
        // the whole test.
        ASSERT_TRUE(count.Step());
        EXPECT_GE(count.Int(0), 1) << table << " has no sample rows";
    });
}

TEST_F(PackagedDatabasesTest, PlayerTablesAreCreatedEmptyFromTheirRowTypes) {
    auto db = SqlConnection::Open(BuiltPackage(SqlData::PlayerDbName), SqlOpenFlag::ReadOnly, Passphrase());
    PlayerTableTypes::ForEach([&]<class T>() {
        const std::string& table = T::Layout().TableName();
        EXPECT_EQ(Stored(*db, table), Declared<T>()) << table;
        // Guards the dereference of Key() on the next line, since a row type without a key returns
        // null.
        ASSERT_NE(T::Layout().Key(), nullptr);
        EXPECT_STREQ(T::Layout().Key()->name, "ID");
        SqlStatement count(*db, "SELECT count(*) FROM \"" + table + "\"");
        ASSERT_TRUE(count.Step());
        EXPECT_EQ(count.Int(0), 0) << table;
    });
}

TEST_F(PackagedDatabasesTest, CommandLineToolOpensThemWithThePassphrase) {
    if (std::system("command -v sqlcipher >/dev/null 2>&1") != 0) GTEST_SKIP() << "sqlcipher tool not installed";
    const auto script = root / "script.sql";
    const auto output = root / "out.txt";
    auto run = [&](const std::filesystem::path& db, const std::string& commands) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the script before the shell reads it.
        std::ofstream(script) << commands;
        const std::string command = "sqlcipher '" + db.string() + "' < '" + script.string() + "' > '" +
                                    output.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(output);
        return std::pair{status, std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())};
    };
    // The key has to be the first statement, before anything reads a page of the database.
    const std::string key = "PRAGMA key = '" + Passphrase() + "';\n";
    // SQLite creates sqlite_sequence itself for AUTOINCREMENT tables, so counting it would give
    // one more than the declared row types.
    const std::string tables = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence';\n";
    // The whole output is compared, with stderr merged into it, so an error message or an extra
    // line fails the test as well as a wrong count.
    EXPECT_EQ(run(BuiltPackage(SqlData::ConfigDbName), key + tables).second, std::to_string(ConfigTableTypes::Count) + "\n");
    EXPECT_EQ(run(BuiltPackage(SqlData::PlayerDbName), key + tables).second, std::to_string(PlayerTableTypes::Count) + "\n");
    const auto without = run(BuiltPackage(SqlData::ConfigDbName), tables);
    EXPECT_NE(without.second.find("file is encrypted or is not a database"), std::string::npos) << without.second;
}

}  // namespace
}  // namespace Module::Testing
