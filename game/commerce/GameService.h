#pragma once
// Service perks: grantable effects described by service rows (id type 21). A perk's class is
// chosen by the class name in its row (`field`) from a registry filled at start-up; an empty name
// is a perk without effect. Perks switched on for the whole process are kept in globalService.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/actor/IRewardObject.h"
#include "framework/data/tables/ConfigCommerceTables.h"
#include "framework/data/tables/PlayerSaveTables.h"
#include "framework/time/AsyncLoadProcess.h"

namespace Game {

// The perks of a process or a level run (flags).
enum class ServiceType : int32_t { None = 0, NoAds = 1 };
constexpr ServiceType operator|(ServiceType a, ServiceType b) { return static_cast<ServiceType>(static_cast<int32_t>(a) | static_cast<int32_t>(b)); }
constexpr ServiceType operator&(ServiceType a, ServiceType b) { return static_cast<ServiceType>(static_cast<int32_t>(a) & static_cast<int32_t>(b)); }
constexpr ServiceType operator~(ServiceType a) { return static_cast<ServiceType>(~static_cast<int32_t>(a)); }

class GameService : public virtual Module::IRewardObject {
public:
    using Data = std::shared_ptr<Module::ServiceData>;
    using SaveData = std::shared_ptr<Module::ServiceSaveData>;
    // Makes the perk of a class name from its row and its saved row (or none).
    using Factory = std::function<std::shared_ptr<GameService>(Data, SaveData)>;
    // The deadline written for a bought perk: it never ends.
    static constexpr std::string_view ForeverDeadLine = "9999-12-31 23:59:59";

    GameService(Data data, SaveData saveData);

    const Module::ServiceData& dbData() const { return *m_dbData; }

    // 0: a perk can always be granted again.
    int32_t stationCode() override { return 0; }
    // No effect; answers rewardCount.
    float GetReward(float rewardCount, Module::RewardFlag flag) override;
    // The row's icon for any type.
    void GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) override;
    // "Title", "Des", "GetDes": the language texts of title, des, getdes; any other type "".
    std::string GetText(std::string_view type) override;

    // ---- perks of the process ----
    static ServiceType globalService();
    // globalService, joined during a level run by the run's own perk flags.
    static ServiceType currentService();
    static bool ContainService(ServiceType type);
    static void AddGlobalService(ServiceType type);
    static void RemoveGlobalService(ServiceType type);
    // The perks made at start-up.
    static const std::vector<std::shared_ptr<GameService>>& serviceList();

    // ---- lookups ----
    // Registers the perk class of a class name (start-up).
    static void RegisterService(std::string className, Factory factory);
    // A new perk of the row with its saved row (the first whose targetId is the row's ID): a
    // plain GameService for an empty field or an unregistered class name (logged); null for null.
    static std::shared_ptr<GameService> GetService(const Data& data);
    // GetService of the ServiceData row with that id; null when none.
    static std::shared_ptr<GameService> GetService(int32_t id);
    template <class T>
    static std::shared_ptr<T> GetService(int32_t id) {
        return std::dynamic_pointer_cast<T>(GetService(id));
    }
    // Start-up step: the perk of every row with global = 1 into serviceList; the process is
    // returned untouched.
    static Module::AsyncLoadProcessPtr Init(Module::AsyncLoadProcessPtr process);
    // Writes the saved row of a bought perk (deadline ForeverDeadLine) unless it has one.
    static void SaveBought(int32_t serviceId);
    // Forgets the perks, the registry and the flags (tests; a new process).
    static void Reset();

protected:
    // The saved row (or none).
    const SaveData& saveData() const { return m_saveData; }

private:
    Data m_dbData;
    SaveData m_saveData;
};

// Registers the perk classes of the game ("NoAdsService").
void RegisterGameServices();

}  // namespace Game
