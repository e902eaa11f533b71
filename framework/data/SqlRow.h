#pragma once
// The row-mapping layer: a row type declares its columns once, in declaration order, each with its
// name, member and primary-key mark; the SQL type follows from the member's type. Tables are named
// after the row type's short name, columns bind by name when read, and every value travels as a
// bound parameter.
//
//   const SqlLayout<WeaponSaveData>& WeaponSaveData::Layout() {
//       using Row = WeaponSaveData;
//       static const SqlLayout<Row> layout("WeaponSaveData",
//           {SQL_KEY(ID), SQL_COLUMN(weaponID), SQL_COLUMN(equipSkin), SQL_COLUMN(level)});
//       return layout;
//   }
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/data/SqlConnection.h"
#include "framework/data/SqlValue.h"

namespace Module {

// The row contract of both databases.
struct ISqlData {
    int32_t ID = 0;
    virtual ~ISqlData() = default;
};

// Column types of created tables: "integer" (32-bit numbers, booleans, enumerations), "bigint",
// "float" (float and double), "varchar" (texts).
enum class SqlType : uint8_t { Integer, BigInt, Float, Varchar };

std::string_view SqlTypeName(SqlType type);

// How one member type is stored. Reading never sees NULL (a NULL leaves the default);
// Assign converts a value given by column name and answers false when its kind does not fit.
template <class M, class = void>
struct SqlField;

bool SqlAssignWhole(const SqlValue& value, int64_t min, int64_t max, int64_t& out);
bool SqlAssignReal(const SqlValue& value, double& out);
bool SqlAssignText(const SqlValue& value, std::optional<std::string>& out);

template <>
struct SqlField<int32_t> {
    static constexpr SqlType type = SqlType::Integer;
    static void Read(const SqlStatement& s, int i, int32_t& m) { m = s.Int(i); }
    static void Bind(SqlStatement& s, int i, int32_t m) { s.BindInt(i, m); }
    static bool Assign(int32_t& m, const SqlValue& v) {
        int64_t out = 0;
        if (!SqlAssignWhole(v, INT32_MIN, INT32_MAX, out)) return false;
        m = static_cast<int32_t>(out);
        return true;
    }
};

template <>
struct SqlField<int64_t> {
    static constexpr SqlType type = SqlType::BigInt;
    static void Read(const SqlStatement& s, int i, int64_t& m) { m = s.Int64(i); }
    static void Bind(SqlStatement& s, int i, int64_t m) { s.BindInt64(i, m); }
    static bool Assign(int64_t& m, const SqlValue& v) { return SqlAssignWhole(v, INT64_MIN, INT64_MAX, m); }
};

template <>
struct SqlField<bool> {
    static constexpr SqlType type = SqlType::Integer;
    static void Read(const SqlStatement& s, int i, bool& m) { m = s.Int64(i) != 0; }
    static void Bind(SqlStatement& s, int i, bool m) { s.BindInt(i, m ? 1 : 0); }
    static bool Assign(bool& m, const SqlValue& v) {
        int64_t out = 0;
        if (!SqlAssignWhole(v, INT64_MIN, INT64_MAX, out)) return false;
        m = out != 0;
        return true;
    }
};

template <class M>
struct SqlField<M, std::enable_if_t<std::is_floating_point_v<M>>> {
    static constexpr SqlType type = SqlType::Float;
    static void Read(const SqlStatement& s, int i, M& m) { m = static_cast<M>(s.Double(i)); }
    static void Bind(SqlStatement& s, int i, M m) { s.BindDouble(i, static_cast<double>(m)); }
    static bool Assign(M& m, const SqlValue& v) {
        double out = 0;
        if (!SqlAssignReal(v, out)) return false;
        m = static_cast<M>(out);
        return true;
    }
};

// Enumerations are stored as their numeric value.
template <class M>
struct SqlField<M, std::enable_if_t<std::is_enum_v<M>>> {
    using U = std::underlying_type_t<M>;
    static constexpr SqlType type = sizeof(U) > 4 ? SqlType::BigInt : SqlType::Integer;
    static void Read(const SqlStatement& s, int i, M& m) { m = static_cast<M>(static_cast<U>(s.Int64(i))); }
    static void Bind(SqlStatement& s, int i, M m) { s.BindInt64(i, static_cast<int64_t>(static_cast<U>(m))); }
    static bool Assign(M& m, const SqlValue& v) {
        int64_t out = 0;
        const int64_t lo = std::is_signed_v<U> ? static_cast<int64_t>(std::numeric_limits<U>::min()) : 0;
        const int64_t hi = sizeof(U) >= 8 ? INT64_MAX : static_cast<int64_t>(std::numeric_limits<U>::max());
        if (!SqlAssignWhole(v, lo, hi, out)) return false;
        m = static_cast<M>(static_cast<U>(out));
        return true;
    }
};

// A text where none and empty are the same (configuration texts): NULL reads as empty.
template <>
struct SqlField<std::string> {
    static constexpr SqlType type = SqlType::Varchar;
    static void Read(const SqlStatement& s, int i, std::string& m) { m = s.Text(i); }
    static void Bind(SqlStatement& s, int i, const std::string& m) { s.BindText(i, m); }
    static bool Assign(std::string& m, const SqlValue& v) {
        std::optional<std::string> out;
        if (!SqlAssignText(v, out)) return false;
        m = out.value_or(std::string());
        return true;
    }
};

// A text that may be none (player texts): NULL reads and writes as none.
template <>
struct SqlField<std::optional<std::string>> {
    static constexpr SqlType type = SqlType::Varchar;
    static void Read(const SqlStatement& s, int i, std::optional<std::string>& m) { m = s.Text(i); }
    static void Bind(SqlStatement& s, int i, const std::optional<std::string>& m) {
        if (m) s.BindText(i, *m);
        else s.BindNull(i);
    }
    static bool Assign(std::optional<std::string>& m, const SqlValue& v) { return SqlAssignText(v, m); }
};

// A stored value as canonical text: numbers exactly (floats as the shortest text that reads back
// the same value), texts quoted, none as "null".
std::string SqlFieldText(int64_t value);
std::string SqlFieldText(double value);
std::string SqlFieldText(float value);
std::string SqlFieldText(const std::optional<std::string>& value);
template <class M>
std::string SqlMemberText(const M& m) {
    if constexpr (std::is_same_v<M, std::string>) return SqlFieldText(std::optional<std::string>(m));
    else if constexpr (std::is_same_v<M, std::optional<std::string>> || std::is_floating_point_v<M>) return SqlFieldText(m);
    else if constexpr (std::is_enum_v<M>) return SqlFieldText(static_cast<int64_t>(m));
    else return SqlFieldText(static_cast<int64_t>(m));
}

// One declared column of Row: typed access to its member through plain function pointers.
template <class Row>
struct SqlColumn {
    const char* name;
    SqlType type;
    bool primaryKey;  // integer primary key with auto-increment, not null
    void (*read)(Row& row, const SqlStatement& s, int index);
    void (*bind)(const Row& row, SqlStatement& s, int index);
    bool (*assign)(Row& row, const SqlValue& value);
    int32_t (*id)(const Row& row);         // the member as a row id (key columns only)
    void (*setId)(Row& row, int64_t id);   // (key columns only)
    std::string (*text)(const Row& row);   // the member as canonical text (SqlMemberText)

    template <auto Member>
    static SqlColumn Make(const char* name, bool primaryKey) {
        using M = std::remove_cvref_t<decltype(std::declval<Row&>().*Member)>;
        using F = SqlField<M>;
        SqlColumn column{name, F::type, primaryKey,
                         [](Row& row, const SqlStatement& s, int i) { F::Read(s, i, row.*Member); },
                         [](const Row& row, SqlStatement& s, int i) { F::Bind(s, i, row.*Member); },
                         [](Row& row, const SqlValue& v) { return F::Assign(row.*Member, v); },
                         nullptr, nullptr, [](const Row& row) { return SqlMemberText(row.*Member); }};
        if constexpr (std::is_same_v<M, int32_t>) {
            column.id = [](const Row& row) { return row.*Member; };
            column.setId = [](Row& row, int64_t id) { row.*Member = static_cast<int32_t>(id); };
        }
        return column;
    }
};

// The fixed SQL texts of one table, made from its declared column names (never from data).
struct SqlTableText {
    std::string create, select, insert, update, remove;
};

// Builds the SQL texts; `names` and `types` in declaration order, `key` the key column or -1.
SqlTableText MakeSqlTableText(std::string_view table, const std::vector<const char*>& names,
                              const std::vector<SqlType>& types, int key);
// True when two identifiers are equal ignoring ASCII case.
bool SqlSameName(std::string_view a, std::string_view b);
// The table name of a registry key: the text after its last '.'.
std::string_view SqlShortName(std::string_view fullName);

// The declared layout of a row type. The registry key is the full name ("Project.Data.WeaponData");
// the table is the short name ("WeaponData").
template <class Row>
class SqlLayout {
public:
    SqlLayout(std::string_view fullName, std::initializer_list<SqlColumn<Row>> columns)
        : fullName_(fullName), tableName_(SqlShortName(fullName)), columns_(columns) {
        std::vector<const char*> names;
        std::vector<SqlType> types;
        for (size_t i = 0; i < columns_.size(); ++i) {
            names.push_back(columns_[i].name);
            types.push_back(columns_[i].type);
            if (columns_[i].primaryKey) key_ = static_cast<int>(i);
        }
        text_ = MakeSqlTableText(tableName_, names, types, key_);
    }

    const std::string& FullName() const { return fullName_; }
    const std::string& TableName() const { return tableName_; }
    const std::vector<SqlColumn<Row>>& Columns() const { return columns_; }
    // The auto-increment key column, or none (configuration rows).
    const SqlColumn<Row>* Key() const { return key_ >= 0 ? &columns_[static_cast<size_t>(key_)] : nullptr; }
    int KeyIndex() const { return key_; }
    const SqlTableText& Text() const { return text_; }

    // The declared column of that name (exactly, else ignoring ASCII case as SQL does), or -1.
    int Find(std::string_view name) const {
        for (size_t i = 0; i < columns_.size(); ++i) {
            if (name == columns_[i].name) return static_cast<int>(i);
        }
        for (size_t i = 0; i < columns_.size(); ++i) {
            if (SqlSameName(name, columns_[i].name)) return static_cast<int>(i);
        }
        return -1;
    }

private:
    std::string fullName_;
    std::string tableName_;
    std::vector<SqlColumn<Row>> columns_;
    int key_ = -1;
    SqlTableText text_;
};

// A row type: ISqlData with a declared layout.
template <class T>
concept SqlRowType = std::is_base_of_v<ISqlData, T> && std::is_default_constructible_v<T> && requires {
    { T::Layout() } -> std::same_as<const SqlLayout<T>&>;
};

}  // namespace Module

// Declares a column of the member `m` of `Row` (an alias in scope); SQL_KEY marks the key.
#define SQL_COLUMN(m) ::Module::SqlColumn<Row>::template Make<&Row::m>(#m, false)
#define SQL_KEY(m) ::Module::SqlColumn<Row>::template Make<&Row::m>(#m, true)
