#pragma once
// Drop: the loot of one drop row: one reward drawn by weight, a count drawn uniformly between
// the index's min and max (both included), the match keys passed on to the bag item and a count
// multiplier. A row id without a row logs "{0}没有掉落物,请检查表" and never drops; a weighted
// pick that finds no index drops nothing either.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/actor/IRewardObject.h"
#include "framework/actor/ITextObject.h"
#include "framework/data/tables/ConfigWorldTables.h"
#include "framework/ui/IModelObject.h"
#include "game/level/IBag.h"

namespace Game {

class DropBag;
class PropEntity;

class Drop : public std::enable_shared_from_this<Drop>, public IBag, public Module::ITextObject, public Module::IModelObject {
public:
    static constexpr const char* BagModel = "Props/DropBag.prefab";
    static constexpr const char* CoinSound = "jianqian";

    // Looks the row up and draws the reward.
    explicit Drop(int32_t id);
    // A restored drop: the row, with the reward and count it drew before.
    Drop(int32_t id, int32_t rewardId, int32_t rewardCount);

    std::shared_ptr<Module::DropData> dbData;      // null when the id has no row
    std::shared_ptr<Module::IRewardObject> reward; // the drawn reward, or null
    int32_t rewardId = 0;                          // its id
    int32_t count = 0;                             // the drawn count
    std::vector<std::string> match;                // keys passed to the bag item
    float plus = 1;                                // count multiplier

    // Nothing drops with the row's noDropRate; otherwise loads the bag (no parent) and calls
    // callback(bag) once it is in the level. Never called when nothing drops.
    void GetDropBag(float multiplier, std::vector<std::string> keys, std::function<void(DropBag*)> callback);
    void GetDropBag(std::vector<std::string> keys, std::function<void(DropBag*)> callback) {
        GetDropBag(1, std::move(keys), std::move(callback));
    }
    // Loads the bag of a restored drop (no chance drawn) and places it at position.
    void RestoreBag(engine::Vector3 position);
    // Grants the drop (the bag's interaction).
    void GetReward();
    // --- IBag: the pick-up view shows a drop's first currency or ammunition of a run ---
    PutToBagStyle buttonStyle() const override { return PutToBagStyle::PutToBag; }
    // Taken from the pick-up view: "GameUI" again, "jianqian" for a currency (the reward was
    // granted when the bag was picked up).
    void OnButtonPutToBag() override;
    Module::ITextObject* text() override { return this; }
    Module::IModelObject* model() override { return this; }
    // The drop is savable (saveData 1).
    bool isSaved() const { return dbData && dbData->saveData == 1; }
    // The reward as a prop entity; null when it is none.
    PropEntity* entity() const;

    // The reward's texts and its entity's model (none when the reward is not a prop entity).
    std::string GetText(std::string_view kind) override;
    std::string modelName() const override;
    void GetModel(ModelCallback callback) override;

private:
    void Draw(int32_t id);
    void LoadBag(std::function<void(DropBag*)> callback);
    void Find(int32_t id);
};

}  // namespace Game
