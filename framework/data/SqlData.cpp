#include "framework/data/SqlData.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "engine/core/Paths.h"
#include "framework/core/GameDebug.h"

namespace Module {
namespace {

std::optional<std::string> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Writes a temporary file beside `file` and renames it over it, so a failure never leaves a
// half-written copy behind.
bool Replace(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, file, error);
    if (error) std::filesystem::remove(temp, error);
    return !error;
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

std::shared_ptr<SqlConnection> SqlData::GetSqlConnection(std::string_view dbName, std::string_view password,
                                                         int32_t flag) {
    if (IsBlocked(dbName)) throw SqlException(SqlException::Misuse, std::string(dbName) + ": the data is being cleared");
    const std::filesystem::path working = WorkingPath(dbName);
    const std::filesystem::path packaged = PackagedPath(dbName);
    std::error_code error;
    std::filesystem::create_directories(working.parent_path(), error);
    const std::optional<std::string> bytes = ReadAll(packaged);
    if (!bytes) {
        GameDebug::LogErrorFormat("{0}: cannot read the packaged copy {1}", dbName, packaged.string());
    } else if (!std::filesystem::exists(working) || (flag & SqlOpenFlag::ReadWrite) == 0) {
        if (!Replace(working, *bytes)) GameDebug::LogErrorFormat("{0}: cannot write {1}", dbName, working.string());
    }
    return SqlConnection::Open(working, flag, password);
}

void SqlData::DeletePersistentDBFile() {
    const std::filesystem::path working = WorkingPath(PlayerDbName);
    for (std::string_view suffix : {"", "-journal", "-wal", "-shm", ".tmp"}) {
        std::filesystem::path file = working;
        file += suffix;
        std::error_code error;
        std::filesystem::remove(file, error);
        if (error) GameDebug::LogErrorFormat("{0}: cannot delete {1}: {2}", PlayerDbName, file.filename().string(), error.message());
    }
}

void SqlData::BlockWrites(std::string_view dbName) {
    Registry& registry = State();
    if (!IsBlocked(dbName)) registry.blocked.emplace_back(dbName);
    for (auto& [key, service] : registry.services) {
        if (service->DbName() == dbName) service->BlockWrites();
    }
}

bool SqlData::IsBlocked(std::string_view dbName) {
    const auto& blocked = State().blocked;
    return std::find(blocked.begin(), blocked.end(), dbName) != blocked.end();
}

void SqlData::Reset() { State() = Registry(); }

}  // namespace Module
