/*
 * Fills an advertisement tile from a reward bag, with one slot per content, and checks each late
 * icon against the current filling before it is shown.
 */
#include "game/screens/ShopItemChinese.h"

#include <string>

#include "framework/core/StringFormat.h"

namespace Game {
namespace {

void Show(engine::Component* c, bool value) {
    if (c) c->gameObject()->SetActive(value);
}

}  // namespace

void ShopItemChinese::SetItem(std::shared_ptr<RewardBag> rewardBag) {
    reward = std::move(rewardBag);
    // Raised even for a null bag, which outdates icons still under way but leaves the old texts
    // standing.
    const int32_t filling = ++m_filling;
    if (!reward) return;
    const engine::Ref<ShopItemChinese> self(this);
    auto setIcon = [self, filling](engine::Ref<engine::Image> target) {
        return [self, filling, target](std::shared_ptr<engine::Sprite> sprite) {
            const ShopItemChinese* tile = self.Get();
            if (!tile || tile->m_filling != filling) return;
            if (engine::Image* image = target.Get()) image->sprite = std::move(sprite);
        };
    };
    if (engine::Text* t = titile.Get()) t->text = reward->GetText("Title");
    reward->GetIcon("Normal", setIcon(icon));
    const auto& contents = reward->content();
    for (size_t j = 0; j < rewardInfo.size(); ++j) {
        const RewardInfo& slot = rewardInfo[j];
        // The slot's root is the parent of its icon, or of its count when the icon is missing.
        // With neither reference there is no root to show or hide.
        engine::Component* holder = slot.rewardIcon.Get() ? static_cast<engine::Component*>(slot.rewardIcon.Get()) : slot.rewardCount.Get();
        engine::Transform* slotRoot = holder ? holder->transform()->parent() : nullptr;
        const bool shown = j < contents.size();
        if (slotRoot) slotRoot->gameObject()->SetActive(shown);
        if (!shown) continue;
        contents[j]->GetIcon("Normal", setIcon(slot.rewardIcon));
        // The content's count is multiplied by the bag's product: 3 and 2 give "×6".
        if (engine::Text* t = slot.rewardCount.Get())
            t->text = "×" + Module::StringFormat::Format("{0}", contents[j]->dbCount() * reward->product());
    }
    if (engine::SceneObject* o = adsBuy.Get()) o->SetActive(true);
    // Hiding the parent takes whatever surrounds the time text with it; Show skips a null parent.
    if (engine::Text* t = remainTime.Get()) Show(t->transform()->parent(), false);
}

}  // namespace Game
