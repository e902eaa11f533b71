/*
 * Prepares the database files on disk and holds the registry that the table services live in.
 * GetSqlConnection first settles the working copy through PrepareWorkingCopy, then opens it with
 * the same flags. Services, their order and the blocked names share one Registry, so a block
 * affects both opening and registered services. When wiping, BlockWrites has to come before
 * DeletePersistentDBFile, or a write or a new opening could bring the file back.
 */
#include "framework/data/SqlData.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Paths.h"
#include "framework/core/GameDebug.h"

namespace Module {
namespace {

std::optional<std::string> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives nullopt while an empty one gives an empty string, so a
    // comparison never mistakes missing for empty.
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

SqlData::Registry& SqlData::State() {
    static Registry registry;
    return registry;
}

std::filesystem::path SqlData::WorkingPath(std::string_view dbName) { return engine::Paths::PersistentData() / dbName; }

std::filesystem::path SqlData::PackagedPath(std::string_view dbName) {
    return engine::Paths::PackagedData() / DbFolder / dbName;
}

std::filesystem::path SqlData::PrepareWorkingCopy(std::string_view dbName, int32_t flag) {
    if (IsBlocked(dbName)) throw SqlException(SqlException::Misuse, std::string(dbName) + ": the data is being cleared");
    const std::filesystem::path working = WorkingPath(dbName);
    const std::filesystem::path packaged = PackagedPath(dbName);
    std::error_code error;
    // The link itself is examined, not its target, so a dangling link counts as existing. So does
    // a path whose status cannot be read, because its type is then none and not not_found.
    const bool exists = std::filesystem::symlink_status(working, error).type() != std::filesystem::file_type::not_found;
    // Flags 6 (read-write and create) keep an existing file's content; flag 1 goes on to compare
    // it with the packaged copy.
    if (exists && (flag & SqlOpenFlag::ReadWrite) != 0) {
        // The player's own copy: only its mode is made private.
        if (std::filesystem::is_regular_file(working, error)) {
            const auto perms = std::filesystem::status(working, error).permissions();
            // Only a mode with some group or other bit is changed: 0644 becomes 0600, while 0600
            // is left alone.
            if (!error && (perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all)) !=
                              std::filesystem::perms::none)
                std::filesystem::permissions(working, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                             error);
        }
        return working;
    }
    const std::optional<std::string> bytes = ReadAll(packaged);
    if (!bytes) {
        GameDebug::LogErrorFormat("{0}: cannot read the packaged copy {1}", dbName, packaged.string());
        return working;
    }
    if (exists && std::filesystem::is_regular_file(working, error) && ReadAll(working) == bytes) return working;
    std::string why;
    // A failed write is logged and the path still returned, so it is the later opening that
    // succeeds or throws.
    if (!engine::AtomicFile::Write(working, *bytes, &why)) GameDebug::LogErrorFormat("{0}: {1}", dbName, why);
    return working;
}

bool SqlData::CheckPassphrase(std::string_view dbName, std::string_view password, std::string* error) {
    const std::filesystem::path packaged = PackagedPath(dbName);
    std::error_code ec;
    // Tested first so that a missing file gets its own message instead of the library's general
    // opening error.
    if (!std::filesystem::is_regular_file(packaged, ec)) {
        if (error != nullptr) *error = "the packaged database " + packaged.string() + " is missing";
        return false;
    }
    try {
        // Opening is proof enough, since Open reads a page with the key before it returns.
        SqlConnection::Open(packaged, SqlOpenFlag::ReadOnly, password)->Close();
        return true;
    } catch (const SqlException& e) {
        if (error != nullptr) {
            *error = e.code() == SqlException::NotADb
                         ? "the database passphrase (the setting \"SqlPassword\") does not open the packaged " +
                               std::string(dbName) + ": it is wrong"
                         : std::string(e.what());
        }
        return false;
    }
}

std::shared_ptr<SqlConnection> SqlData::GetSqlConnection(std::string_view dbName, std::string_view password,
                                                         int32_t flag) {
    return SqlConnection::Open(PrepareWorkingCopy(dbName, flag), flag, password);
}

void SqlData::DeletePersistentDBFile() {
    const std::filesystem::path working = WorkingPath(PlayerDbName);
    std::vector<std::filesystem::path> files{working};
    // The suffix follows the whole name, as in Data.db-wal. A journal left behind could be
    // replayed into a new database of the same name.
    for (std::string_view suffix : JournalSuffixes) files.push_back(working.string() + std::string(suffix));
    for (const std::filesystem::path& leftover : engine::AtomicFile::Leftovers(working)) files.push_back(leftover);
    for (const std::filesystem::path& file : files) {
        std::error_code error;
        // Removing a missing file is no error, so only real failures are logged, and one failure
        // does not stop the rest.
        std::filesystem::remove(file, error);
        if (error) GameDebug::LogErrorFormat("{0}: cannot delete {1}: {2}", PlayerDbName, file.filename().string(), error.message());
    }
}

void SqlData::BlockWrites(std::string_view dbName) {
    Registry& registry = State();
    // The name is recorded as well as the services told, because InitSqlData checks it for
    // services registered later.
    if (!IsBlocked(dbName)) registry.blocked.emplace_back(dbName);
    for (auto& [key, service] : registry.services) {
        if (service->DbName() == dbName) service->BlockWrites();
    }
}

bool SqlData::IsBlocked(std::string_view dbName) {
    const auto& blocked = State().blocked;
    return std::find(blocked.begin(), blocked.end(), dbName) != blocked.end();
}

// Replacing the registry destroys the services, so references from GetSqlService and pointers from
// Find dangle afterwards. The blocked names are cleared too.
void SqlData::Reset() { State() = Registry(); }

}  // namespace Module
