#pragma once
// PropEntity: the in-memory item of one PropData row. Everything that can be in the bag, be
// granted, be shown in the bag or collection screens is an entity; the entities are built once
// at start-up (Init), one per row in table order, and live for the whole process.
//
// A row names its class in `field`; the classes are registered by name at start-up
// (RegisterKind: PowerEntity here, the weapon, ammunition and currency entities with their
// owners). A row naming no registered class is logged and gets a base entity.
//
// Granting (GetReward): below 0.9 nothing; else the count truncated toward zero goes into the
// running level's bag (NoAudio becomes the bag's NotAudio), then onGetCollection is raised,
// also outside a level run.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/actor/IRewardObject.h"
#include "framework/core/Delegate.h"
#include "framework/data/tables/ConfigWorldTables.h"
#include "framework/time/AsyncLoadProcess.h"
#include "framework/ui/IModelObject.h"

namespace Game {

class PropsBase;
class BagItem;

// How far the player has a collectable entity.
enum class CollectionStation : int32_t { locked = 0, UnGet = 1, Get = 2, NewGet = 3 };

// The flags of a bag put.
enum class PutBagFlag : int32_t {
    None = 0,
    NotAnalystic = 1,  // no analytics event
    NotAudio = 2,      // accepted; the bag plays no sound itself
};
constexpr PutBagFlag operator|(PutBagFlag a, PutBagFlag b) { return static_cast<PutBagFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b)); }
constexpr bool HasFlag(PutBagFlag set, PutBagFlag bit) { return (static_cast<int32_t>(set) & static_cast<int32_t>(bit)) == static_cast<int32_t>(bit); }

class PropEntity : public Module::IRewardObject, public Module::IModelObject {
public:
    using Factory = std::function<std::unique_ptr<PropEntity>(std::shared_ptr<Module::PropData>)>;
    static constexpr const char* WatchFolder = "Props/Watch/";

    explicit PropEntity(std::shared_ptr<Module::PropData> row) : dbData(std::move(row)) {}
    ~PropEntity() override = default;

    std::shared_ptr<Module::PropData> dbData;                       // the row
    CollectionStation collectionStation = CollectionStation::locked;  // set by the collection
    Module::Delegate<PropEntity*> onGetCollection;                   // raised when obtained
    engine::Ref<engine::SceneObject> model;                          // the UI model, once loaded
    bool isLoadModel = false;                                        // a model load is under way
    std::deque<ModelCallback> modelCallbackCache;                    // callers waiting for it

    // Start-up step: builds every entity; the process is returned unchanged.
    static Module::AsyncLoadProcessPtr Init(Module::AsyncLoadProcessPtr process);
    // Builds the entities from the table (again: the list starts afresh).
    static void Build();
    // Registers the class a row's `field` names.
    static void RegisterKind(const std::string& name, Factory factory);
    // Registers the classes of this folder (PowerEntity).
    static void RegisterKinds();
    // Forgets the entities and the registered classes (tests).
    static void Reset();

    // Every entity in row order.
    static const std::vector<std::unique_ptr<PropEntity>>& entityList();
    // The entity of a row id; null when none.
    static PropEntity* GetEntity(int32_t id);
    // The first entity whose row's prefab is `prefab`; null when none.
    static PropEntity* FindByPrefab(std::string_view prefab);

    // --- the kind's slots, in order ---
    virtual bool canAddMap() const { return true; }
    virtual bool showProgress() const { return true; }
    // Currencies and ammunition: a bag put shows the gain on the HUD ("DropProps"), and a dropped
    // one opens the pick-up view only the first time in a run.
    virtual bool showDropGain() const { return false; }
    void GetIcon(std::string_view kind, std::function<void(std::shared_ptr<engine::Sprite>)> callback) override;
    std::string GetText(std::string_view kind) override;
    int32_t stationCode() override { return 0; }
    // Grants rewardCount; answers rewardCount, or 0 when nothing was granted.
    virtual float GetReward(float rewardCount, int32_t editorid, const std::vector<std::string>& match, Module::RewardFlag flag);
    // The prop of this entity was interacted with: raises onGetCollection.
    virtual bool OnInteractive();
    // The bag shows the use button on item while prop is the locked prop being matched.
    virtual bool IsShowButton(PropsBase* prop, BagItem* item);
    // The use button was pressed on item: analytics, then one consumed.
    virtual void OnButtonInBag(BagItem* item);

    float GetReward(float rewardCount, Module::RewardFlag flag) override { return GetReward(rewardCount, 0, {}, flag); }

    // --- the collection's members ---
    bool isGet() const { return collectionStation == CollectionStation::Get || collectionStation == CollectionStation::NewGet; }
    int32_t collectionType() const { return dbData ? dbData->collectionType : 0; }
    const Module::PropData* collectionData() const { return dbData.get(); }
    // The "Collection" icon for a non-zero state, else the "Lock" icon.
    void GetIcon(int32_t state, std::function<void(std::shared_ptr<engine::Sprite>)> callback);
    // Raises onGetCollection.
    void Unlock() { onGetCollection.Invoke(this); }

    // The row's value for the running mission's difficulty; 1 when the row has none.
    int32_t dbValue() const;

    // --- IModelObject ---
    std::string modelName() const override { return dbData ? dbData->prefab : std::string(); }
    void GetModel(ModelCallback callback) override;

private:
    static std::vector<std::unique_ptr<PropEntity>>& List();
    static std::map<std::string, Factory, std::less<>>& Kinds();
};

}  // namespace Game
