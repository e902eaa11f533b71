/*
 * Converts database values to field values, renders fields as text and builds the SQL statements
 * of a table. The SqlAssign functions share one contract: NULL gives zero or an absent text, and a
 * value of an unfitting kind returns false with out untouched. MakeSqlTableText checks every name
 * before quoting it, and the order of its placeholders is the order in which callers must bind.
 */
#include "framework/data/SqlRow.h"

#include <cmath>
#include <stdexcept>

#include "framework/core/TextDigits.h"

namespace Module {
namespace {

// Column and table names are code constants; anything but a plain identifier is a programming error.
void CheckIdentifier(std::string_view name) {
    // Once false, ok stays false: "1st" fails here on its leading digit, "a-b" in the loop on the
    // dash.
    bool ok = !name.empty() && !(name[0] >= '0' && name[0] <= '9');
    for (char c : name) {
        ok = ok && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
    }
    if (!ok) throw std::logic_error("not a plain SQL identifier: " + std::string(name));
}

// Quoting lets a reserved word such as order serve as a name. Nothing is escaped, because
// CheckIdentifier has already refused names that contain a quote.
std::string Quoted(std::string_view name) {
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted.push_back('"');
    quoted.append(name);
    quoted.push_back('"');
    return quoted;
}

}  // namespace

std::string SqlFieldText(int64_t value) { return std::to_string(value); }
std::string SqlFieldText(double value) { return ShortestText(value); }
std::string SqlFieldText(float value) { return ShortestText(value); }

std::string SqlFieldText(const std::optional<std::string>& value) {
    // Absent text is the bare word null, so it differs from the text "null", which comes out in
    // quotes.
    if (!value) return "null";
    std::string out = "\"";
    for (const char c : *value) {
        // A quote or backslash gets a backslash in front: a"b is written as "a\"b".
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string_view SqlTypeName(SqlType type) {
    switch (type) {
        case SqlType::Integer: return "integer";
        case SqlType::BigInt: return "bigint";
        case SqlType::Float: return "float";
        case SqlType::Varchar: return "varchar";
    }
    return "varchar";
}

bool SqlAssignWhole(const SqlValue& value, int64_t min, int64_t max, int64_t& out) {
    const auto& v = value.value();
    if (std::holds_alternative<std::monostate>(v)) {
        out = 0;
        return true;
    }
    if (const auto* whole = std::get_if<int64_t>(&v)) {
        if (*whole < min || *whole > max) return false;
        out = *whole;
        return true;
    }
    if (const auto* real = std::get_if<double>(&v)) {
        // Truncation goes toward zero, so 3.9 gives 3 and -3.9 gives -3. NaN and infinities pass
        // through and are refused by the next test.
        const double t = std::trunc(*real);
        // The negated INT64_MIN is exactly 2^63 as a double, whereas INT64_MAX has no exact double
        // and would round up to it. Refusing 2^63 and above keeps the cast below defined.
        if (!std::isfinite(t) || t < static_cast<double>(min) || t >= -static_cast<double>(INT64_MIN)) return false;
        const auto whole = static_cast<int64_t>(t);
        // Repeated on whole numbers because min may have been rounded as a double, and max has not
        // been tested yet.
        if (whole < min || whole > max) return false;
        out = whole;
        return true;
    }
    return false;
}

bool SqlAssignReal(const SqlValue& value, double& out) {
    const auto& v = value.value();
    if (std::holds_alternative<std::monostate>(v)) {
        out = 0;
        return true;
    }
    if (const auto* whole = std::get_if<int64_t>(&v)) {
        // Whole numbers beyond 2^53 may round: 9007199254740993 becomes 9007199254740992.
        out = static_cast<double>(*whole);
        return true;
    }
    if (const auto* real = std::get_if<double>(&v)) {
        out = *real;
        return true;
    }
    return false;
}

// Numbers are refused, not turned into text. NULL clears out, while an empty string stays a
// present value.
bool SqlAssignText(const SqlValue& value, std::optional<std::string>& out) {
    const auto& v = value.value();
    if (std::holds_alternative<std::monostate>(v)) {
        out.reset();
        return true;
    }
    if (const auto* text = std::get_if<std::string>(&v)) {
        out = *text;
        return true;
    }
    return false;
}

bool SqlSameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only and ignores the locale, so "Id" equals "ID" but accented
        // letters must match byte for byte.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string_view SqlShortName(std::string_view fullName) {
    const size_t dot = fullName.rfind('.');
    // "A.B.Row" gives "Row"; a name without a dot is returned whole. The result is a view into
    // fullName and lives no longer than its text.
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

// A negative key means the table has none, and types needs an entry for each name. For table Item
// with columns Id, Name, Num and key 0, the insert takes Name and Num, and the update reads UPDATE
// "Item" SET "Name" = ?, "Num" = ? WHERE "Id" = ?, so the key is bound last, at index 2.
SqlTableText MakeSqlTableText(std::string_view table, const std::vector<const char*>& names,
                              const std::vector<SqlType>& types, int key) {
    CheckIdentifier(table);
    for (const char* name : names) CheckIdentifier(name);
    const std::string t = Quoted(table);
    SqlTableText text;
    text.create = "CREATE TABLE " + t + " (";
    std::string insertNames, insertMarks, sets;
    for (size_t i = 0; i < names.size(); ++i) {
        const bool isKey = static_cast<int>(i) == key;
        if (i > 0) text.create += ", ";
        text.create += Quoted(names[i]);
        text.create += ' ';
        text.create += isKey ? std::string_view("integer primary key autoincrement not null") : SqlTypeName(types[i]);
        // The key stays out of the insert and the SET list: the database assigns it, and updates
        // only search by it.
        if (isKey) continue;
        // Tests the list and not i > 0, because a key in column 0 is skipped and a comma would
        // otherwise lead the list.
        if (!insertNames.empty()) {
            insertNames += ", ";
            insertMarks += ", ";
            sets += ", ";
        }
        insertNames += Quoted(names[i]);
        insertMarks += "?";
        sets += Quoted(names[i]);
        sets += " = ?";
    }
    text.create += ")";
    text.select = "SELECT * FROM " + t;
    // With no column besides the key, an empty name list would be invalid SQL, hence DEFAULT
    // VALUES.
    text.insert = insertNames.empty() ? "INSERT INTO " + t + " DEFAULT VALUES"
                                      : "INSERT INTO " + t + " (" + insertNames + ") VALUES (" + insertMarks + ")";
    // Without a key no single row can be addressed, so update and remove stay empty; the same
    // holds when the key is the only column.
    if (key >= 0 && !sets.empty()) {
        const std::string where = " WHERE " + Quoted(names[static_cast<size_t>(key)]) + " = ?";
        text.update = "UPDATE " + t + " SET " + sets + where;
        text.remove = "DELETE FROM " + t + where;
    }
    return text;
}

}  // namespace Module
