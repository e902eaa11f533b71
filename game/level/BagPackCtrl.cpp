/*
 * Holds the run's items as owned objects in a list whose order decides which item is found,
 * matched and consumed first. PutToBag grows a stack or appends an item, and ConsumeItem shrinks
 * an item or destroys it. Save and OnRestart carry the list through LocalSave, and both call
 * Renumber because save indexes follow from list positions. Other code gets raw pointers, which
 * die when their item is used up.
 */
#include "game/level/BagPackCtrl.h"

#include <algorithm>

#include "framework/data/LocalSave.h"
#include "framework/native/AnalyticsEvent.h"
#include "game/level/EventKey.h"

namespace Game {

std::function<bool()>& BagPackCtrl::developerMode() {
    static std::function<bool()> check;
    return check;
}

void BagPackCtrl::OnRestart(EnterNodeType type) {
    if (type != EnterNodeType::FromSave) return;
    const auto values = Module::LocalSave::ReadGroup(BagItem::SaveGroup);
    if (!values) return;
    for (const std::string& value : *values)
        if (auto item = BagItem::FromSave(value)) bagList.push_back(std::move(item));
    Renumber();
}

void BagPackCtrl::Save() {
    // Deleting first keeps items consumed since the last save from coming back on a continue.
    Module::LocalSave::DeleteGroup(BagItem::SaveGroup);
    // Must run before the writes, since saveIndex is part of each item's save key.
    Renumber();
    for (const auto& item : bagList) Module::LocalSave::Write(*item);
}

void BagPackCtrl::Renumber() {
    std::vector<const PropEntity*> seen;
    for (const auto& item : bagList) {
        // Counts the earlier items of the same entity: a list of A, B, A gets 0, 0, 1.
        item->saveIndex = static_cast<int32_t>(std::count(seen.begin(), seen.end(), item->entity));
        seen.push_back(item->entity);
    }
}

BagItem* BagPackCtrl::Find(const PropEntity* entity) const {
    for (const auto& item : bagList)
        if (item->entity == entity) return item.get();
    return nullptr;
}

int32_t BagPackCtrl::PutToBag(PropEntity* entity, int32_t count, int32_t editorid, const std::vector<std::string>& matchStr,
                              PutBagFlag flag) {
    if (!entity || !entity->dbData) return 0;
    if (count <= 0 && !(developerMode() && developerMode()())) return 0;
    if (entity->dbData->putBag == 1) {
        if (Find(entity) && entity->dbData->bagShowCount == 1) {
            // A stack keeps the match keys and editor id of the put that created it; later puts
            // add only their count.
            for (const auto& item : bagList)
                if (item->entity == entity) item->count += count;
        } else {
            bagList.push_back(std::make_unique<BagItem>(entity, count, editorid, matchStr));
        }
    }
    // Also reached by entities that do not go into the bag, so they too get the gain notice and
    // the event, and their count is answered.
    if (count > 0 && entity->showDropGain()) {
        const float amount = static_cast<float>(count);
        entity->GetIcon("Normal", [amount](std::shared_ptr<engine::Sprite> icon) {
            if (icon) Module::EventCenter::Dispatch(EventKey::DropProps, icon.get(), amount);
        });
    }
    if (!HasFlag(flag, PutBagFlag::NotAnalystic))
        Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::GetProps, std::to_string(editorid), true);
    return count;
}

int32_t BagPackCtrl::ConsumeItem(PropEntity* entity, int32_t count) {
    if (!entity || !entity->dbData || entity->dbData->putBag != 1) return 0;
    const auto it = std::find_if(bagList.begin(), bagList.end(), [entity](const auto& item) { return item->entity == entity; });
    if (it == bagList.end()) return 0;
    BagItem& item = **it;
    // Holding 5 and taking 2 leaves 3 and answers 2; holding 2 and taking 5 removes the item and
    // answers 2.
    if (item.count > count) {
        item.count -= count;
        return count;
    }
    const int32_t held = item.count;
    item.count = 0;
    bagList.erase(it);
    return held;
}

// Goes by the item's entity, so the entity's first item is consumed, which may be another one than
// the item passed.
int32_t BagPackCtrl::ConsumeItem(BagItem* item, int32_t count) { return item ? ConsumeItem(item->entity, count) : 0; }

BagItem* BagPackCtrl::Match(Module::IMatch* member) {
    for (const auto& item : bagList)
        if (item->CanMatch(member)) return item.get();
    return nullptr;
}

}  // namespace Game
