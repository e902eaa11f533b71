/*
 * Fills a shop tile from a bag and runs the purchase behind its buy button. SetItem stores the bag
 * and numbers each filling, so icon callbacks can tell whether they still belong to the tile.
 * SetBtnOnClick checks the stored bag's state, starts the request and handles its answer, with
 * m_pending marking the tile's own request.
 */
#include "game/screens/BulletUIItem.h"

#include <cmath>

#include "framework/assets/Language.h"
#include "framework/audio/AudioPlay.h"
#include "framework/events/EventCenter.h"
#include "framework/ui/CommonPopup.h"
#include "game/commerce/IapResult.h"
#include "game/level/EventKey.h"
#include "game/screens/OfferLook.h"
#include "game/screens/RewardUI.h"

namespace Game {

// nearbyint follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
int32_t BulletUIItem::CreatedCount(float finalCount) { return static_cast<int32_t>(std::nearbyint(finalCount)); }

void BulletUIItem::SetItem(std::shared_ptr<RewardBag> bag) {
    reward = std::move(bag);
    // Counted before the null check, so even a filling without a bag makes earlier icon callbacks
    // stale.
    const int32_t filling = ++m_filling;
    if (!isSet) {
        isSet = true;
        const engine::Ref<BulletUIItem> self(this);
        if (Module::UIBtnBase* b = BuyBtn.Get()) b->AddListener([self] {
            if (BulletUIItem* tile = self.Get()) tile->SetBtnOnClick();
        });
    }
    if (!reward) return;
    const engine::Ref<BulletUIItem> self(this);
    auto setIcon = [self, filling](engine::Ref<engine::Image> target) {
        return [self, filling, target](std::shared_ptr<engine::Sprite> sprite) {
            const BulletUIItem* tile = self.Get();
            if (!tile || tile->m_filling != filling) return;
            if (engine::Image* image = target.Get()) image->sprite = std::move(sprite);
        };
    };
    if (engine::Text* t = title.Get()) t->text = reward->GetText("Title");
    reward->GetIcon("Normal", setIcon(icon));
    ShowOfferLook(*reward, off.Get(), costCount.Get(), adsButton.Get(), BuyButton.Get(), "OFF");
    reward->GetIcon("MiniIcon", setIcon(miniIcon));
    if (engine::Text* t = rewardCount.Get()) t->text = reward->GetText("rewardCount");
}

void BulletUIItem::SetBtnOnClick() {
    if (!reward || (m_pending && reward->iap()->result())) return;
    const int32_t code = reward->stationCode();
    if (code == 2) {
        Module::CommonPopup::Popup(Module::Language::GetContent("701"), Module::Language::GetContent("704"), nullptr, {});
        return;
    }
    if (code != 0) return;
    // Set before the request, because an answer given inside GetReward must find the flag already
    // up in order to clear it.
    m_pending = true;
    const engine::Ref<BulletUIItem> self(this);
    // The callback keeps this bag, so a tile refilled or destroyed meanwhile does not change what
    // is reported and shown.
    std::shared_ptr<RewardBag> bag = reward;
    bag->GetReward(
        [self, bag](const IapResultPtr& result) {
            // Cleared before the result is examined, so a failed purchase also frees the button.
            if (BulletUIItem* tile = self.Get()) tile->m_pending = false;
            if (!result || result->result != IapResultMessage::Success) return;
            const int32_t made = bag->content().empty() ? 0 : CreatedCount(bag->content()[0]->finalCount());
            Module::EventCenter::Dispatch(EventKey::BulletCreat, made);
            RewardUI::OpenRewardUI(bag);
            if (auto play = Module::AudioPlay::Play(BuySound)) play->SetIgnorePause(true);
        },
        IapRewardFlag{});
    // A dropped request (cooldown, unknown state) leaves no attempt and never answers.
    if (!bag->iap()->result()) m_pending = false;
}

}  // namespace Game
