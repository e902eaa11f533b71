#include "framework/data/DataMgr.h"

#include <exception>

#include "framework/core/ContentSettings.h"
#include "framework/core/GameDebug.h"
#include "framework/data/TableLists.h"

namespace Module {
namespace {

constexpr int32_t PlayerFlags = SqlOpenFlag::ReadWrite | SqlOpenFlag::Create;

// Registers every type of the list that is not registered yet; a failure is logged per table.
template <class List>
void RegisterAll(const std::shared_ptr<SqlConnection>& connection, std::string_view dbName, int32_t flag) {
    if (!connection) {
        GameDebug::LogErrorFormat("{0} is not open: its tables are not registered", dbName);
        return;
    }
    List::ForEach([&]<class T>() {
        SqlService<T>* known = nullptr;
        if (SqlData::TryGetValue(known)) return;
        try {
            SqlData::InitSqlData<T>(dbName, flag, connection);
        } catch (const std::exception& e) {
            GameDebug::LogErrorFormat("{0}: registration failed: {1}", T::Layout().FullName(), e.what());
        }
    });
}

}  // namespace

std::shared_ptr<SqlConnection>& DataMgr::ConfigSlot() {
    static std::shared_ptr<SqlConnection> connection;
    return connection;
}

std::shared_ptr<SqlConnection>& DataMgr::PlayerSlot() {
    static std::shared_ptr<SqlConnection> connection;
    return connection;
}

void DataMgr::Init() { InitData(); }

AsyncLoadProcessPtr DataMgr::Init(AsyncLoadProcessPtr process) {
    Init();
    if (process != nullptr) process->SetComplete();
    return process;
}

void DataMgr::InitData() {
    InitDb();
    InitPlayer();
    InitConfig();
}

void DataMgr::Open(std::shared_ptr<SqlConnection>& slot, std::string_view dbName, int32_t flag) {
    if (slot) return;
    const std::optional<std::string> password = ContentSettings::GetText(ContentSettings::SqlPassword);
    if (!password) {
        GameDebug::LogErrorFormat("{0}: no database passphrase in the content settings", dbName);
        return;
    }
    try {
        slot = SqlData::GetSqlConnection(dbName, *password, flag);
    } catch (const std::exception& e) {
        GameDebug::LogError(e.what());
    }
}

void DataMgr::InitDb() {
    Open(ConfigSlot(), SqlData::ConfigDbName, SqlOpenFlag::ReadOnly);
    Open(PlayerSlot(), SqlData::PlayerDbName, PlayerFlags);
}

void DataMgr::InitPlayer() { RegisterAll<PlayerTableTypes>(player(), SqlData::PlayerDbName, PlayerFlags); }

void DataMgr::InitConfig() {
    RegisterAll<ConfigTableTypes>(config(), SqlData::ConfigDbName, SqlOpenFlag::ReadOnly);
}

int32_t DataMgr::GetDbType(int32_t id) { return SqlServiceBase::SpiteID(id, 5, 2); }

std::string DataMgr::CommonData(int32_t id) {
    SqlService<TongYong>* service = nullptr;
    if (SqlData::TryGetValue(service)) {
        if (auto row = service->WhereID(id)) return row->lockID;
    }
    GameDebug::LogErrorFormat("TongYong has no row {0}", id);
    return {};
}

void DataMgr::DeleteData() {
    if (auto& slot = PlayerSlot()) {
        slot->Close();
        slot.reset();
    }
    SqlData::DeletePersistentDBFile();
}

void DataMgr::Dispose() {
    for (auto* slot : {&ConfigSlot(), &PlayerSlot()}) {
        if (*slot) {
            (*slot)->Close();
            slot->reset();
        }
    }
}

}  // namespace Module
