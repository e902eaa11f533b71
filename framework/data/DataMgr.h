#pragma once
// The owner of the two database connections: opens them, registers every table in its fixed
// order during start-up, hands out table services, and keeps the id-type rule and the common
// values.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/data/SqlData.h"
#include "framework/time/AsyncLoadProcess.h"

namespace Module {

// The table type codes that ids carry in their thousands and ten-thousands digits.
enum class DbType : int32_t {
    Weapon = 13,        // weapon rows as rewards
    Talent = 15,        // GiftData
    Iap = 16,           // paid offers (IapData)
    Mission = 17,       // MissionData
    Prop = 20,          // PropData
    Service = 21,       // ServiceData
    Skin = 22,          // SkinData
    WeaponId = 23,      // the weapon ids named in code
    MonsterSkill = 26,  // MonsterSkillData
    Ads = 30,           // advertisement offers (AdsData)
    Jessica = 31,       // merchant goods (JessicaData)
    Common = 33,        // TongYong
};

class DataMgr : public Singleton<DataMgr> {
public:
    // The start-up work, synchronous: InitData. Calling it again opens and registers only what
    // is missing. A failure is logged and the step still ends.
    void Init();
    // The start-up step form: Init, then the process is marked complete.
    AsyncLoadProcessPtr Init(AsyncLoadProcessPtr process);
    void InitData();
    // Opens "Config.db" read-only and "Data.db" read-write-create, each unless already open.
    void InitDb();
    // Register the player tables, then the configuration tables, in their fixed order (a table
    // already registered is left as it is).
    void InitPlayer();
    void InitConfig();

    // The service of T; opens everything first when needed (the player database not while it is
    // being cleared), and registers an unregistered T as a configuration table (a database
    // failure then throws).
    template <SqlRowType T>
    SqlService<T>& GetSqlService() {
        if (!config() || (!player() && !SqlData::IsBlocked(SqlData::PlayerDbName))) InitData();
        SqlService<T>* service = nullptr;
        if (SqlData::TryGetValue(service)) return *service;
        return SqlData::InitSqlData<T>(SqlData::ConfigDbName, SqlOpenFlag::ReadOnly, config());
    }

    // The table type code of an id: (id / 1000) % 100.
    static int32_t GetDbType(int32_t id);
    // The lockID text of the TongYong row with that id; empty (logged) when there is none.
    static std::string CommonData(int32_t id);

    // Closes the player connection and deletes the working "Data.db".
    void DeleteData();
    // Closes and releases the configuration connection, then the player connection.
    void Dispose() override;

    static const std::shared_ptr<SqlConnection>& config() { return ConfigSlot(); }
    static const std::shared_ptr<SqlConnection>& player() { return PlayerSlot(); }

private:
    static std::shared_ptr<SqlConnection>& ConfigSlot();
    static std::shared_ptr<SqlConnection>& PlayerSlot();
    static void Open(std::shared_ptr<SqlConnection>& slot, std::string_view dbName, int32_t flag);
};

}  // namespace Module
