#pragma once
// The owner of the two database connections: opens them, registers every table in its fixed
// order during start-up, hands out table services, and keeps the id-type rule and the common
// values.
#include <cstdint>
#include <filesystem>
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
    // Opens "Config.db" read-only and "Data.db" read-write-create, each unless already open. The
    // two key derivations run at once (Config.db on a worker thread, Data.db on this one); the
    // connections are used on this thread only afterwards, and every log line is written here,
    // Config.db's first.
    //
    // A "Data.db" that exists but is no sound database (empty, not a database under the
    // passphrase that opens Config.db, or failing its structure check) is moved aside under a
    // new name (Data.db.corrupt-<UTC time>, with its journal files), said so in the error log,
    // and the player database starts again from the packaged copy: a first start. It is judged
    // only when Config.db opened with the same passphrase.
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
    // Closes and releases the configuration connection, then the player connection. An operation
    // of its own, called directly: the singleton's virtual Dispose (forget the instance) stays as
    // it is for a caller holding a Singleton<DataMgr>.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    void Dispose() const;
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

    // The "Data.db" moved aside by the last InitDb of this process, or empty.
    static const std::filesystem::path& quarantined() { return QuarantineSlot(); }

    static const std::shared_ptr<SqlConnection>& config() { return ConfigSlot(); }
    static const std::shared_ptr<SqlConnection>& player() { return PlayerSlot(); }

private:
    static std::shared_ptr<SqlConnection>& ConfigSlot();
    static std::shared_ptr<SqlConnection>& PlayerSlot();
    static std::filesystem::path& QuarantineSlot();
};

}  // namespace Module
