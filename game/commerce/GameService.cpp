/*
 * Keeps one process-wide store of perk flags, start-up perks and class factories, and builds perk
 * objects from service rows. Class names have to be registered before Init runs, because Init
 * resolves each global row through the same factory lookup as GetService and an unknown name falls
 * back to a plain perk. Questions about an active perk combine the stored flags with those of the
 * running level, so ending a run drops its flags without any cleanup here. Purchases go straight
 * to the saved table and leave perk objects already built as they are.
 */
#include "game/commerce/GameService.h"

#include <map>
#include <utility>

#include "framework/assets/Language.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/core/GameDebug.h"
#include "framework/data/DataMgr.h"
#include "game/commerce/NoAdsService.h"
#include "game/level/BattleController.h"
#include "game/level/BattleProcedure.h"

namespace Game {
namespace {

struct Services {
    ServiceType global = ServiceType::None;
    std::vector<std::shared_ptr<GameService>> list;
    std::map<std::string, GameService::Factory, std::less<>> factories;
};

// The store is built on first use, so registration does not depend on the initialisation order of
// other globals.
Services& State() {
    static Services services;
    return services;
}

// The perk flags of the running level run; none outside a run.
ServiceType RunningLevelService() {
    // The instance is tested before it is fetched, and a controller without a procedure also
    // counts as no run.
    if (!BattleController::HasInstance()) return ServiceType::None;
    const BattleProcedure* procedure = BattleController::Instance().ctrlProcedure();
    return procedure ? static_cast<ServiceType>(procedure->service) : ServiceType::None;
}

}  // namespace

// The row must not be null, since dbData and the icon and text lookups dereference it; the saved
// row may be null.
GameService::GameService(Data data, SaveData saveData) : m_dbData(std::move(data)), m_saveData(std::move(saveData)) {}

float GameService::GetReward(float rewardCount, Module::RewardFlag flag) {
    (void)flag;
    return rewardCount;
}

void GameService::GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    (void)type;
    Module::SpriteLoader::LoadIcon(m_dbData->icon, std::move(callback), true);
}

std::string GameService::GetText(std::string_view type) {
    if (type == "Title") return Module::Language::GetContent(m_dbData->title);
    if (type == "Des") return Module::Language::GetContent(m_dbData->des);
    if (type == "GetDes") return Module::Language::GetContent(m_dbData->getdes);
    return {};
}

ServiceType GameService::globalService() { return State().global; }

ServiceType GameService::currentService() { return State().global | RunningLevelService(); }

// One shared bit is enough for true, and asking for None is false in every state.
bool GameService::ContainService(ServiceType type) { return (type & currentService()) != ServiceType::None; }
void GameService::AddGlobalService(ServiceType type) { State().global = State().global | type; }
// Clears only the given bits of the process flags: 1 & ~1 leaves 0. A level run that carries the
// same flag still makes ContainService true.
void GameService::RemoveGlobalService(ServiceType type) { State().global = State().global & ~type; }
const std::vector<std::shared_ptr<GameService>>& GameService::serviceList() { return State().list; }

// Registering a name again replaces its earlier factory.
void GameService::RegisterService(std::string className, Factory factory) {
    State().factories[std::move(className)] = std::move(factory);
}

std::shared_ptr<GameService> GameService::GetService(const Data& data) {
    if (!data) return nullptr;
    // A row without a class name skips the saved-row query, so its perk holds no saved row.
    if (data->field.empty()) return std::make_shared<GameService>(data, nullptr);
    SaveData saved = Module::DataMgr::Instance().GetSqlService<Module::ServiceSaveData>().Where(
        [id = data->ID](const Module::ServiceSaveData& row) { return row.targetId == id; });
    const auto& factories = State().factories;
    const auto it = factories.find(data->field);
    if (it == factories.end()) {
        Module::GameDebug::LogErrorFormat("GameService: no perk class {0} (service {1})", data->field, data->ID);
        return std::make_shared<GameService>(data, std::move(saved));
    }
    return it->second(data, std::move(saved));
}

std::shared_ptr<GameService> GameService::GetService(int32_t id) {
    return GetService(Module::DataMgr::Instance().GetSqlService<Module::ServiceData>().WhereID(id));
}

Module::AsyncLoadProcessPtr GameService::Init(Module::AsyncLoadProcessPtr process) {
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::ServiceData>().tableList()) {
        if (row->global != 1) continue;
        if (auto service = GetService(row)) State().list.push_back(std::move(service));
    }
    return process;
}

void GameService::SaveBought(int32_t serviceId) {
    auto& saved = Module::DataMgr::Instance().GetSqlService<Module::ServiceSaveData>();
    auto row = saved.Where([serviceId](const Module::ServiceSaveData& r) { return r.targetId == serviceId; });
    if (row) {
        // A saved row with another deadline is raised to the permanent one; a row already there
        // causes no write. Both cases return before the insert, which keeps a repeated purchase
        // from adding a second row.
        if (row->deadLine != ForeverDeadLine) saved.Update([serviceId](const Module::ServiceSaveData& r) { return r.targetId == serviceId; }, "deadLine", Module::SqlValue(std::string(ForeverDeadLine)));
        return;
    }
    auto added = std::make_shared<Module::ServiceSaveData>();
    added->targetId = serviceId;
    added->deadLine = std::string(ForeverDeadLine);
    saved.Insert(added);
}

// Factories go too, so RegisterGameServices has to run again before the next Init.
void GameService::Reset() { State() = Services{}; }

void RegisterGameServices() {
    GameService::RegisterService("NoAdsService", [](GameService::Data data, GameService::SaveData saveData) {
        return std::make_shared<NoAdsService>(std::move(data), std::move(saveData));
    });
}

}  // namespace Game
