/*
 * Fills a store tile from a reward bag and starts the purchase when the tile is tapped. SetItem
 * sets the texts at once, but icons arrive through callbacks, so each callback carries the number
 * of the filling that asked for it. DefaultListener runs the bag's reward flow, and m_pending
 * holds off further taps until the answer comes.
 */
#include "game/screens/ShopItem.h"

#include "framework/assets/Language.h"
#include "framework/core/StringFormat.h"
#include "game/commerce/IapResult.h"
#include "game/screens/OfferLook.h"
#include "game/screens/RewardUI.h"

namespace Game {
namespace {

// The image gets the sprite when the tile still shows the filling that asked for it.
void SetIcon(const engine::Ref<ShopItem>& tile, int32_t filling, const int32_t& current, engine::Ref<engine::Image> target,
             std::shared_ptr<engine::Sprite> sprite) {
    if (!tile.Get() || current != filling) return;
    if (engine::Image* image = target.Get()) image->sprite = std::move(sprite);
}

}  // namespace

std::string ShopItem::SaleText(float sale) { return Game::SaleText(sale, Module::Language::GetContent("1007")); }

void ShopItem::SetItem(std::shared_ptr<RewardBag> bag) {
    reward = std::move(bag);
    // Counted before the null check, so an empty bag also outdates icons still on their way. A
    // sprite asked for in filling 1 that arrives during filling 2 is dropped.
    const int32_t filling = ++m_filling;
    if (!reward) return;
    const engine::Ref<ShopItem> self(this);
    if (engine::Text* t = title.Get()) t->text = reward->GetText("Title");
    reward->GetIcon("Normal", [self, filling, target = icon](std::shared_ptr<engine::Sprite> sprite) {
        if (const ShopItem* tile = self.Get()) SetIcon(self, filling, tile->m_filling, target, std::move(sprite));
    });
    // A reused tile may have shown more contents before: after a bag of three, a bag of one must
    // leave two icons hidden.
    for (const auto& ref : rewardIcon)
        if (engine::Image* image = ref.Get()) image->gameObject()->SetActive(false);
    const auto& contents = reward->content();
    for (size_t i = 0; i < contents.size() && i < rewardIcon.size(); ++i) {
        if (engine::Image* image = rewardIcon[i].Get()) image->gameObject()->SetActive(true);
        contents[i]->GetIcon("MiniIcon", [self, filling, target = rewardIcon[i]](std::shared_ptr<engine::Sprite> sprite) {
            if (const ShopItem* tile = self.Get()) SetIcon(self, filling, tile->m_filling, target, std::move(sprite));
        });
        if (i < rewardCount.size())
            if (engine::Text* t = rewardCount[i].Get()) t->text = Module::StringFormat::Format("X {0}", contents[i]->finalCount());
    }
    ShowOfferLook(*reward, off.Get(), costCount.Get(), adsButton.Get(), BuyButton.Get(), Module::Language::GetContent("1007"));
}

// The flag alone is not enough: once the bag's flow holds no result, the attempt counts as over.
bool ShopItem::pending() const { return m_pending && reward && reward->iap()->result(); }

void ShopItem::DefaultListener() {
    if (!reward || pending()) return;
    m_pending = true;
    const engine::Ref<ShopItem> self(this);
    // The callback keeps this bag, so the popup shows what was bought even if the tile has been
    // refilled or destroyed since.
    std::shared_ptr<RewardBag> bag = reward;
    bag->GetReward(
        [self, bag](const IapResultPtr& result) {
            if (ShopItem* tile = self.Get()) tile->m_pending = false;
            if (result && result->result == IapResultMessage::Success) RewardUI::OpenRewardUI(bag);
        },
        IapRewardFlag{});
    // A dropped request (cooldown, unknown state) leaves no attempt and never answers.
    if (!bag->iap()->result()) m_pending = false;
}

}  // namespace Game
