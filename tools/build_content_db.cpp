// build_content_db: makes the packaged databases from the readable content.
//   build_content_db --content DIR --out DIR
// "Config.db": one table per file DIR/config/<Table>.json, {"columns": [[name, type], ...],
// "rows": [{column: value, ...}, ...]}, types "integer", "bigint", "float", "varchar"; a column a
// row leaves out is NULL. "Data.db": every player table, empty. Both are keyed with the content
// setting "SqlPassword" and written through a temporary file, so a failed build leaves no half file.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ToolArgs.h"

#include "engine/core/Paths.h"
#include "framework/core/ContentSettings.h"
#include "framework/data/SqlData.h"
#include "framework/data/TableLists.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Module::SqlType;

// Every content error leaves through this exception: Build drops its temporary file and main
// prints the text. Being noreturn, it also lets TypeOf end without a return value.
[[noreturn]] void Fail(const std::string& text) { throw std::runtime_error(text); }

SqlType TypeOf(const std::string& name, const std::string& where) {
    if (name == "integer") return SqlType::Integer;
    if (name == "bigint") return SqlType::BigInt;
    if (name == "float") return SqlType::Float;
    if (name == "varchar") return SqlType::Varchar;
    Fail(where + ": unknown column type \"" + name + "\"");
}

void BindValue(Module::SqlStatement& statement, int index, SqlType type, const Json& value, const std::string& where) {
    if (value.is_null()) return statement.BindNull(index);
    switch (type) {
        case SqlType::Integer:
        case SqlType::BigInt:
            if (!value.is_number_integer()) Fail(where + ": needs a whole number");
            return statement.BindInt64(index, value.get<int64_t>());
        case SqlType::Float:
            if (!value.is_number()) Fail(where + ": needs a number");
            return statement.BindDouble(index, value.get<double>());
        case SqlType::Varchar:
            if (!value.is_string()) Fail(where + ": needs a text");
            return statement.BindText(index, value.get<std::string>());
    }
}

// The file's stem names the table. Any error throws, which abandons the whole database and not
// just this table.
void AddTable(Module::SqlConnection& db, const fs::path& file) {
    const std::string table = file.stem().string();
    std::ifstream in(file, std::ios::binary);
    // With exceptions off, an unreadable or malformed file parses to a discarded value, which is
    // no object, so the check below reports it with the file's name.
    const Json source = Json::parse(in, nullptr, false);
    if (!source.is_object() || !source.contains("columns") || !source["columns"].is_array() ||
        !source.contains("rows") || !source["rows"].is_array()) {
        Fail(file.string() + ": needs an object with \"columns\" and \"rows\" arrays");
    }
    std::vector<std::string> names;
    std::vector<SqlType> types;
    for (const Json& column : source["columns"]) {
        if (!column.is_array() || column.size() != 2 || !column[0].is_string() || !column[1].is_string()) {
            Fail(file.string() + ": a column is [name, type]");
        }
        names.push_back(column[0].get<std::string>());
        types.push_back(TypeOf(column[1].get<std::string>(), file.string()));
        // The name is already in the list when counted, so 1 is normal and 2 means a duplicate.
        if (std::count(names.begin(), names.end(), names.back()) > 1) Fail(file.string() + ": column twice: " + names.back());
    }
    // These pointers borrow from the strings in names, which must not change while raw is in use.
    std::vector<const char*> raw;
    for (const auto& name : names) raw.push_back(name.c_str());
    const Module::SqlTableText text = Module::MakeSqlTableText(table, raw, types, -1);
    db.Execute(text.create);
    // All rows of the table are committed together; a bad row throws before the commit below.
    Module::SqlTransaction transaction(db);
    // Prepared once and reused for each row.
    Module::SqlStatement insert(db, text.insert);
    int rowNumber = 0;
    for (const Json& row : source["rows"]) {
        const std::string where = file.filename().string() + " row " + std::to_string(++rowNumber);
        if (!row.is_object()) Fail(where + ": a row is an object of column values");
        // Unknown keys have to be refused here: the binding loop looks up only declared columns,
        // so a misspelt key would otherwise turn into a silent NULL.
        for (const auto& [key, value] : row.items()) {
            if (std::find(names.begin(), names.end(), key) == names.end()) Fail(where + ": no column \"" + key + "\"");
        }
        // Binds every column in declared order, so no value carries over from the previous row.
        // With columns a and b, the row {"b": 5} binds NULL at 0 and 5 at 1.
        for (size_t i = 0; i < names.size(); ++i) {
            auto it = row.find(names[i]);
            BindValue(insert, static_cast<int>(i), types[i], it == row.end() ? Json() : *it, where + " " + names[i]);
        }
        insert.Run();
        // Makes the statement ready to be bound and run again for the next row.
        insert.Reset();
    }
    transaction.Commit();
}

// Builds `target` through a temporary file; `fill` writes the tables.
template <class F>
void Build(const fs::path& target, const std::string& passphrase, F&& fill) {
    // The suffix is appended to the whole name, "Config.db" giving "Config.db.tmp", so the file
    // sits beside its target and the rename stays within one folder.
    fs::path temp = target;
    temp += ".tmp";
    // An interrupted run may have left this file, and its tables would clash with the ones about
    // to be created. Removing a file that does not exist is no error.
    fs::remove(temp);
    try {
        // Declared inside the try, so the connection is destroyed before the handler removes the
        // file.
        auto db = Module::SqlConnection::Open(temp, Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create, passphrase);
        fill(*db);
        // Closed before the rename below, so the file is moved only once the connection is done
        // with it.
        db->Close();
    } catch (...) {
        fs::remove(temp);
        // Passed on to main for the message and exit code; an existing target has not been
        // touched.
        throw;
    }
    fs::rename(temp, target);
}

}  // namespace

int main(int argc, char** argv) {
    fs::path content, out;
    // Exit code 2 means wrong arguments, 1 a failed build.
    if (!tools::ReadContentArgs(argc, argv, "build_content_db", content, out)) return 2;
    try {
        engine::Paths::SetContent(content);
        const auto passphrase = Module::ContentSettings::GetText("SqlPassword");
        if (!passphrase) Fail("the content settings give no \"SqlPassword\"");
        fs::create_directories(out);
        std::vector<fs::path> sources;
        for (const auto& entry : fs::directory_iterator(content / "config")) {
            if (entry.path().extension() == ".json") sources.push_back(entry.path());
        }
        // Directory order is unspecified; sorting fixes the order in which tables are created.
        std::sort(sources.begin(), sources.end());
        Build(out / Module::SqlData::ConfigDbName, *passphrase, [&](Module::SqlConnection& db) {
            for (const auto& file : sources) AddTable(db, file);
        });
        // Each database is renamed into place on its own, so when this one fails the new
        // configuration database is already there.
        Build(out / Module::SqlData::PlayerDbName, *passphrase, [](Module::SqlConnection& db) {
            // Calls the lambda with each player table type; the tables are created from those
            // types and get no rows.
            Module::PlayerTableTypes::ForEach([&]<class T>() { Module::SqlTable<T>::Create(db); });
        });
        std::printf("build_content_db: %zu configuration tables, %zu player tables\n", sources.size(),
                    Module::PlayerTableTypes::Count);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "build_content_db: %s\n", e.what());
        return 1;
    }
    return 0;
}
