/*
 * Builds the in-memory items from the PropData table and carries out what is done with them:
 * looking up texts and icons, granting, using from the bag, and loading the UI model. Classes must
 * be registered before Build, because a row whose class is unknown at that moment becomes a base
 * entity and stays one until the next Build. The list owns the entities, so pointers handed out by
 * the lookups end with the next Build or Reset.
 */
#include "game/level/PropEntity.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/Language.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/core/GameDebug.h"
#include "framework/core/LevelRunHook.h"
#include "framework/core/TextNumbers.h"
#include "framework/core/TextDigits.h"
#include "framework/data/DataMgr.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/ui/AEUICommpont.h"
#include "game/level/BagPackCtrl.h"
#include "game/level/BattleController.h"
#include "game/level/Mission.h"
#include "game/level/PowerEntity.h"
#include "game/level/PropsBase.h"

namespace Game {

std::vector<std::unique_ptr<PropEntity>>& PropEntity::List() {
    // Created on first use, so callers don't depend on the order in which static objects are set
    // up.
    static std::vector<std::unique_ptr<PropEntity>> list;
    return list;
}

std::map<std::string, PropEntity::Factory, std::less<>>& PropEntity::Kinds() {
    static std::map<std::string, Factory, std::less<>> kinds;
    return kinds;
}

// Registering a name again replaces its earlier factory; entities already built keep their class.
void PropEntity::RegisterKind(const std::string& name, Factory factory) { Kinds()[name] = std::move(factory); }

Module::AsyncLoadProcessPtr PropEntity::Init(Module::AsyncLoadProcessPtr process) {
    // The whole build is done before the process is handed back; nothing is added to it to wait
    // for.
    Build();
    return process;
}

void PropEntity::Build() {
    auto& list = List();
    // Destroys the entities of an earlier build, along with their onGetCollection subscribers and
    // queued model callbacks.
    list.clear();
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::PropData>().tableList()) {
        // An empty field is the normal case of a plain item, so it gets the base entity without a
        // log line.
        if (row->field.empty()) {
            list.push_back(std::make_unique<PropEntity>(row));
            continue;
        }
        const auto kind = Kinds().find(row->field);
        if (kind == Kinds().end()) {
            // Logged, not an error: the classes of later parts of the game register as they come.
            engine::Log::Info(fmt::format("PropEntity {}: no entity class {}, the base entity stands in", row->ID, row->field));
            list.push_back(std::make_unique<PropEntity>(row));
            continue;
        }
        list.push_back(kind->second(row));
    }
}

void PropEntity::RegisterKinds() {
    RegisterKind("PowerEntity", [](std::shared_ptr<Module::PropData> row) { return std::make_unique<PowerEntity>(std::move(row)); });
}

// The classes go too, so RegisterKinds and the other registrations must run again before the next
// Build.
void PropEntity::Reset() {
    List().clear();
    Kinds().clear();
}

const std::vector<std::unique_ptr<PropEntity>>& PropEntity::entityList() { return List(); }

PropEntity* PropEntity::GetEntity(int32_t id) {
    for (const auto& entity : List())
        if (entity->dbData && entity->dbData->ID == id) return entity.get();
    return nullptr;
}

PropEntity* PropEntity::FindByPrefab(std::string_view prefab) {
    // Rows may share a prefab, and the earliest in table order wins. An empty prefab matches the
    // first row that has none.
    for (const auto& entity : List())
        if (entity->dbData && entity->dbData->prefab == prefab) return entity.get();
    return nullptr;
}

// --- texts and icons ---

std::string PropEntity::GetText(std::string_view kind) {
    // The row holds language keys, not the texts themselves. Without a row, or for an unknown
    // kind, the answer is an empty text.
    if (!dbData) return std::string();
    const std::string* key = nullptr;
    if (kind == "Title") key = &dbData->title;
    else if (kind == "Des") key = &dbData->des;
    else if (kind == "BagDes") key = &dbData->bagDes;
    else if (kind == "GetDes") key = &dbData->getDes;
    return key ? Module::Language::GetContent(*key) : std::string();
}

void PropEntity::GetIcon(std::string_view kind, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    // Without a row, or for an unknown kind, the callback isn't called at all, so callers can't
    // count on an answer.
    if (!dbData) return;
    const std::string* key = nullptr;
    if (kind == "Normal" || kind == "Achievement" || kind == "Collection") key = &dbData->icon;
    else if (kind == "High") key = &dbData->highIcon;
    else if (kind == "Lock") key = &dbData->lockIcon;
    else if (kind == "MiniIcon") key = dbData->miniIcon.empty() ? &dbData->icon : &dbData->miniIcon;
    if (key) Module::SpriteLoader::LoadIcon(*key, std::move(callback));
}

void PropEntity::GetIcon(int32_t state, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    // Goes through the virtual overload, so a kind that overrides its icons is respected here as
    // well.
    GetIcon(state != 0 ? std::string_view("Collection") : std::string_view("Lock"), std::move(callback));
}

// --- granting ---

float PropEntity::GetReward(float rewardCount, int32_t editorid, const std::vector<std::string>& match, Module::RewardFlag flag) {
    if (rewardCount < 0.9f) return 0;
    if (BagPackCtrl* bag = BattleController::GetCtrl<BagPackCtrl>()) {
        const PutBagFlag bagFlag = Module::HasFlag(flag, Module::RewardFlag::NoAudio) ? PutBagFlag::NotAudio : PutBagFlag::None;
        // The bag gets whole pieces while the caller gets the count back as given: 2.7 puts 2 in
        // the bag and returns 2.7.
        bag->PutToBag(this, static_cast<int32_t>(std::trunc(rewardCount)), editorid, match, bagFlag);
    }
    onGetCollection.Invoke(this);
    return rewardCount;
}

bool PropEntity::OnInteractive() {
    onGetCollection.Invoke(this);
    return true;
}

bool PropEntity::IsShowButton(PropsBase* prop, BagItem* item) {
    BagPackCtrl* bag = BattleController::GetCtrl<BagPackCtrl>();
    if (!bag || !prop || !item || !dbData || dbData->bagShowUse != 1) return false;
    const BagItem* found = bag->Match(prop);
    // Comparing the entity alone isn't enough, since two stacks can hold the same entity; the
    // button belongs to the very stack that Match picked.
    return found && found->entity == this && found == item;
}

void PropEntity::OnButtonInBag(BagItem* item) {
    if (!dbData || !item) return;
    // Sent whether or not a bag is running; only the consuming below needs one.
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::UseProps, std::to_string(dbData->ID), true);
    if (BagPackCtrl* bag = BattleController::GetCtrl<BagPackCtrl>()) bag->ConsumeItem(item, 1);
}

// --- values ---

int32_t PropEntity::dbValue() const {
    // The value is a "_"-separated list indexed by difficulty. With "10_20_30", difficulty 1 gives
    // 20, and without a running mission the first field, 10, is used.
    if (!dbData || dbData->value.empty()) return 1;
    const std::vector<std::string_view> values = Module::SplitKeepEmpty(dbData->value, '_');
    size_t index = 0;
    if (const Mission* mission = Mission::Find(Module::LevelRunHook::missionId()))
        index = static_cast<size_t>(mission->difficulte());
    // A list shorter than the difficulties falls back to its last field: difficulty 5 with
    // "10_20_30" is logged and gives 30.
    if (index >= values.size()) {
        Module::GameDebug::LogErrorFormat("PropEntity {0}: no value for difficulty {1}", dbData->ID, static_cast<int32_t>(index));
        index = values.size() - 1;
    }
    // A field that isn't a number gives 0, unlike an empty value, which gives 1 above.
    return Module::TextNumbers::ParseInteger<int32_t>(values[index]).value_or(0);
}

// --- the UI model ---

void PropEntity::GetModel(ModelCallback callback) {
    // A loaded model is shared by all callers and answered within this call, without another load.
    if (engine::SceneObject* loaded = model.Get()) {
        if (callback) callback(loaded);
        return;
    }
    if (modelName().empty()) {  // currencies and other entities shown by their icon only
        if (callback) callback(nullptr);
        return;
    }
    // One load serves everyone who asks while it runs. An empty callback may be queued as well; it
    // is skipped when the queue is answered.
    if (isLoadModel) {
        modelCallbackCache.push_back(std::move(callback));
        return;
    }
    // Set before the load starts, so a load that finishes within the call still ends with the flag
    // cleared. The completion holds a bare this, so the entity must outlive the load.
    isLoadModel = true;
    // The callers queued meanwhile are answered first, then the one that started the load.
    Module::AssetLoad::Instantiate(WatchFolder + modelName() + ".prefab", Module::AEUICommpont::creatPoint3d(),
                                   [this, first = std::move(callback)](const Module::InstanceHandle& handle) {
                                       // A failed load answers the callers with null and leaves
                                       // model empty, so a later GetModel tries again.
                                       engine::SceneObject* object = handle.IsValid() ? handle.Result().Get() : nullptr;
                                       // Stored before the callbacks run, so one that calls
                                       // GetModel again is answered at once.
                                       model = object;
                                       std::deque<ModelCallback> waiting;
                                       // Taking the queue out first keeps the loop valid if a
                                       // waiter adds to modelCallbackCache.
                                       waiting.swap(modelCallbackCache);
                                       for (auto& waiter : waiting)
                                           if (waiter) waiter(object);
                                       if (first) first(object);
                                       isLoadModel = false;
                                   });
}

}  // namespace Game
