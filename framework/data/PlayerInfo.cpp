/*
 * Makes the player id and keeps it for the process. Init adds the first-start row, whose time
 * pid() hashes together with the device hash, so on a first start pid() stays empty until Init has
 * run. LocalSaveFile derives its key from this id: when either input changes, existing save files
 * no longer decrypt.
 */
#include "framework/data/PlayerInfo.h"

#include <memory>

#include "engine/core/Device.h"
#include "framework/core/ContentSettings.h"
#include "framework/core/DateTime.h"
#include "framework/core/EncryptionHelper.h"
#include "framework/core/GameDebug.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/data/SqlData.h"
#include "framework/data/tables/PlayerSaveTables.h"

namespace Module {

std::string& PlayerInfo::_tempid() {
    static std::string id;
    return id;
}

bool& PlayerInfo::NewPlayer() {
    static bool made = false;
    return made;
}

void PlayerInfo::Reset() {
    _tempid().clear();
    NewPlayer() = false;
}

std::optional<std::string> PlayerInfo::deviceUniqueIdentifier() {
    std::optional<std::string> hash = LocalFileMgr::GetString(DeviceHashKey);
    if (hash && hash->empty()) return std::nullopt;
    return hash;
}

AsyncLoadProcessPtr PlayerInfo::Init(AsyncLoadProcessPtr process) {
    if (process != nullptr) process->SetIsDone(false);
    // A start-up derives the player anew: nothing of an earlier boot in this process is kept.
    Reset();
    SqlService<PlayerInfoSaveData>* service = nullptr;
    if (SqlData::TryGetValue(service) && service->tableList().empty()) {
        auto row = std::make_shared<PlayerInfoSaveData>();
        row->creatDataTime = DateTime::Now().ToString();
        // Set only once the row is in. LocalSaveFile then holds a save it cannot use instead of
        // moving it aside at once as damaged.
        if (service->InsertFirst(row)) NewPlayer() = true;
    }
    if (process != nullptr) process->SetComplete();
    return process;
}

const std::string& PlayerInfo::pid() {
    std::string& id = _tempid();
    if (!id.empty()) return id;
    SqlService<PlayerInfoSaveData>* service = nullptr;
    if (!SqlData::TryGetValue(service) || service->tableList().empty()) {
        GameDebug::LogError("PlayerInfo: the player id needs the first-start row of PlayerInfoSaveData");
        return id;
    }
    std::optional<std::string> hash = deviceUniqueIdentifier();
    // The salt and device values are read only while no hash is stored; afterwards the stored hash
    // keeps the id the same even if they change.
    if (!hash) {
        const std::optional<std::string> salt = ContentSettings::GetText(ContentSettings::DeviceSalt);
        if (!salt) return id;  // GetText logged the missing setting
        const engine::DeviceInfo& device = engine::Device::Info();
        hash = EncryptionHelper::MD5Encrypt(device.uniqueId + device.packageId + *salt);
        LocalFileMgr::SetString(DeviceHashKey, *hash);
    }
    // The time goes in as its stored text, so rewriting the row in another date format would
    // change the id.
    id = EncryptionHelper::MD5Encrypt(*hash + service->tableList().front()->creatDataTime.value_or(""));
    return id;
}

}  // namespace Module
