#pragma once
// The registry of table services, one per row type under its full name, and the opening of the
// two databases from their packaged copies.
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/SqlService.h"

namespace Module {

class SqlData {
public:
    static constexpr std::string_view ConfigDbName = "Config.db";
    static constexpr std::string_view PlayerDbName = "Data.db";
    static constexpr std::string_view DbFolder = "DbData";

    // The working copy (persistent data folder) and the packaged copy (packaged data folder +
    // "DbData") of a database file.
    static std::filesystem::path WorkingPath(std::string_view dbName);
    static std::filesystem::path PackagedPath(std::string_view dbName);

    // Refreshes the working copy from the packaged one (always without read-write in `flag`, only
    // when missing with it) and opens it keyed with `password`. A packaged copy that cannot be read
    // is logged and the working copy kept. Opening failures throw SqlException.
    static std::shared_ptr<SqlConnection> GetSqlConnection(std::string_view dbName, std::string_view password,
                                                           int32_t flag);
    // True when `password` opens the packaged copy of `dbName` (read-only: nothing is written).
    // False with `error` naming the cause, never the passphrase.
    static bool CheckPassphrase(std::string_view dbName, std::string_view password, std::string* error);

    // The first half of GetSqlConnection: the working copy made ready (on the thread that logs),
    // its path returned. A copy equal to the packaged one is not written again; the working copy
    // is made readable by its owner alone (mode 0600). Throws SqlException while `dbName` is
    // blocked.
    static std::filesystem::path PrepareWorkingCopy(std::string_view dbName, int32_t flag);

    // Builds and registers the service of T (loading its table). A second registration of T
    // throws std::invalid_argument; a database failure throws SqlException.
    template <SqlRowType T>
    static SqlService<T>& InitSqlData(std::string_view dbName, int32_t flag, std::shared_ptr<SqlConnection> connection) {
        const std::string& key = T::Layout().FullName();
        Registry& registry = State();
        if (registry.services.contains(key)) {
            throw std::invalid_argument("An item with the same key has already been added: " + key);
        }
        auto service = std::make_unique<SqlService<T>>(std::string(dbName), flag, std::move(connection));
        if (IsBlocked(dbName)) service->BlockWrites();
        SqlService<T>& result = *service;
        registry.services.emplace(key, std::move(service));
        registry.order.push_back(key);
        return result;
    }

    // The registered service of T; throws std::out_of_range when T is not registered.
    template <SqlRowType T>
    static SqlService<T>& GetSqlService() {
        SqlService<T>* service = nullptr;
        if (!TryGetValue(service)) throw std::out_of_range("The given key was not present: " + T::Layout().FullName());
        return *service;
    }

    template <SqlRowType T>
    static bool TryGetValue(SqlService<T>*& service) {
        Registry& registry = State();
        auto it = registry.services.find(T::Layout().FullName());
        service = it == registry.services.end() ? nullptr : dynamic_cast<SqlService<T>*>(it->second.get());
        return service != nullptr;
    }

    // The journal companions of a database file, which belong to it wherever it goes.
    static constexpr std::string_view JournalSuffixes[] = {"-journal", "-wal", "-shm"};

    // Deletes the working copy of "Data.db" with its journal companions and leftover temporary
    // copies, each when it exists.
    static void DeletePersistentDBFile();

    // Wiping: every registered service of `dbName` refuses writes from now on, and opening that
    // database throws SqlException, so nothing recreates its file. Undone only by Reset.
    static void BlockWrites(std::string_view dbName);
    static bool IsBlocked(std::string_view dbName);

    // The registry keys in the order they were registered.
    static const std::vector<std::string>& Keys() { return State().order; }
    // The service registered under a key, or null.
    static const SqlServiceBase* Find(std::string_view key) {
        const auto it = State().services.find(key);
        return it == State().services.end() ? nullptr : it->second.get();
    }
    // Forgets every service (teardown, tests).
    static void Reset();

private:
    struct Registry {
        std::map<std::string, std::unique_ptr<SqlServiceBase>, std::less<>> services;
        std::vector<std::string> order;
        std::vector<std::string> blocked;
    };
    static Registry& State();
};

}  // namespace Module
