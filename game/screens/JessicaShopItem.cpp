/*
 * Fills one shop cell and handles its press. SetItem stores the good in `ga` and puts in `reward`
 * either an ad-backed bag or that same good; offer() tells the cases apart by comparing the two
 * pointers. DefaultListener then buys, heals or takes the offer, and m_attempt blocks further
 * presses while an offer is open. Asynchronous icon results are matched to the current contents
 * through m_filling, and the cell's button state is recomputed by UpdatePressable after each step.
 */
#include "game/screens/JessicaShopItem.h"

#include <cmath>
#include <limits>

#include "framework/assets/Language.h"
#include "framework/core/StringFormat.h"
#include "framework/core/Voter.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ConfigCommerceTables.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/ui/CommonPopup.h"
#include "game/commerce/Commercialize.h"
#include "game/player/Player.h"
#include "game/player/SkinEntity.h"
#include "game/player/WeaponEntity.h"
#include "game/screens/JessicaStore.h"
#include "game/screens/RewardUI.h"

namespace Game {
namespace {

// Ids of common-data rows whose text is compared with a good's ToString to recognise a full heal.
constexpr int32_t PricedHealId = 33013;
constexpr int32_t OfferHealId = 33014;

void SetShown(engine::Component* c, bool value) {
    if (c) c->gameObject()->SetActive(value);
}

// False without a player as well, which keeps heal goods unpressable when there is nobody to heal.
bool BelowFullHealth() {
    const Player* player = Player::player();
    return player && player->hp < player->MaxHp();
}

// Judges the bag by its first entry only; an empty bag or a null first entry counts as neither.
bool IsWeaponOrSkin(IRewardBag& bag) {
    const auto& contents = bag.content();
    if (contents.empty() || !contents.front()) return false;
    const auto& object = contents.front()->reward();
    return std::dynamic_pointer_cast<WeaponEntity>(object) || std::dynamic_pointer_cast<SkinEntity>(object);
}

}  // namespace

// P0 formats a fraction as a whole percentage, so 0.2 puts 20 percent on the first line and the
// localised word below it.
std::string JessicaShopItem::OffText(float value) {
    return Module::StringFormat::Format("{0:P0}\n{1}", value, Module::Language::GetContent("1007"));
}

bool JessicaShopItem::IsFullHeal(const GameReward& good) {
    const std::string id = good.ToString();
    return id == Module::DataMgr::CommonData(PricedHealId) || id == Module::DataMgr::CommonData(OfferHealId);
}

void JessicaShopItem::OnEnable() {
    UIBtnBase::OnEnable();
    if (JessicaStore* store = GetComponentInParent<JessicaStore>(true)) storeUI = engine::Ref<JessicaStore>(store);
}

// Equal pointers mean a priced good, even if that good is itself a RewardBag.
RewardBag* JessicaShopItem::offer() const { return reward.get() == ga.get() ? nullptr : dynamic_cast<RewardBag*>(reward.get()); }

void JessicaShopItem::SetItem(int32_t rowIndex, std::shared_ptr<GameReward> good, std::function<void()> callback) {
    ga = std::move(good);
    index = rowIndex;
    // Numbers this filling. If the cell is filled as 1 and then as 2, an icon requested by 1 finds
    // m_filling at 2 and is dropped. Counting before the null check makes clearing the cell cancel
    // pending icons too.
    const int32_t filling = ++m_filling;
    if (!ga) {
        reward = nullptr;
        if (callback) callback();
        return;
    }
    const auto row = std::dynamic_pointer_cast<Module::JessicaData>(ga->dbData());
    const int32_t adsId = row ? row->adsId : 0;
    reward = adsId != 0 ? Commercialize::GetRewardBag(adsId) : nullptr;
    // No ad id, or no bag for it, falls back to the priced good, so `reward` is never null past
    // this point.
    if (!reward) reward = ga;
    if (engine::Text* t = title.Get()) t->text = reward->GetText("Title");

    const engine::Ref<JessicaShopItem> self(this);
    // Builds an icon callback bound to this filling. A stale result returns before `then`, so it
    // neither draws nor votes.
    auto setIcon = [self, filling](engine::Ref<engine::Image> target, std::function<void()> then) {
        return [self, filling, target, then = std::move(then)](std::shared_ptr<engine::Sprite> sprite) {
            const JessicaShopItem* item = self.Get();
            if (!item || item->m_filling != filling) return;
            if (engine::Image* image = target.Get()) image->sprite = std::move(sprite);
            if (then) then();
        };
    };
    if (IsFullHeal(*ga)) {
        SetShown(rewardIcon.Get(), false);
        SetShown(manxueDes.Get(), true);
        if (engine::Text* t = manxueDes.Get()) t->text = Module::Language::GetContent(row ? row->des : std::string());
        ga->GetIcon("Normal", setIcon(icon, callback));
    } else {
        // The caller's callback waits for two votes: the main icon and the small reward icon. The
        // cost icon casts none, so the callback does not wait for it.
        auto voter = std::make_shared<Module::Voter>(2);
        voter->OnComplete([callback] {
            if (callback) callback();
        });
        SetShown(manxueDes.Get(), false);
        ga->GetIcon("Normal", setIcon(icon, [voter] { voter->Add(); }));
        reward->GetIcon("Cost", setIcon(costIcon, nullptr));
        if (IsWeaponOrSkin(*reward)) {
            SetShown(rewardIcon.Get(), false);
            // No small icon is loaded for a weapon or skin, so its vote is cast at once; otherwise
            // the callback would never run.
            voter->Add();
        } else {
            SetShown(rewardIcon.Get(), true);
            ga->GetIcon("MiniIcon", setIcon(rewardIcon, [voter] { voter->Add(); }));
        }
        // Only a row with an empty rewardCount takes the text from `reward`; with no row, or with
        // a count in it, the good's own text is used.
        if (engine::Text* t = rewardCount.Get())
            t->text = row && row->rewardCount.empty() ? reward->GetText("rewardCount") : ga->GetText("rewardCount");
    }
    const bool offered = offer() != nullptr;
    if (engine::SceneObject* o = adsButton.Get()) o->SetActive(offered);
    if (engine::SceneObject* o = BuyButton.Get()) o->SetActive(!offered);
    if (!offered)
        if (engine::Text* t = costCount.Get()) t->text = ga->cost() && !ga->cost()->empty() ? std::to_string(ga->cost()->front().cost) : std::string();
    const float discount = row ? row->off : 0.0f;
    if (engine::Text* t = off.Get()) {
        // The discount is a float, so it is compared with a small tolerance; the badge's parent
        // object is switched to hide text and background together.
        const bool badge = std::fabs(discount) > OffEpsilon;
        if (engine::Transform* holder = t->transform()->parent()) holder->gameObject()->SetActive(badge);
        if (badge) t->text = OffText(discount);
    }
    UpdatePressable();
}

void JessicaShopItem::UpdatePressable() {
    bool pressable = !m_attempt.open();
    if (ga && IsFullHeal(*ga)) pressable = pressable && BelowFullHealth();
    SetInteractable(pressable);
}

void JessicaShopItem::DefaultListener() {
    // Blocks a second press while an attempt is open, whatever state the button shows.
    if (!reward || !ga || m_attempt.open()) return;
    RewardBag* bag = offer();
    if (!bag) BuyPriced();
    else if (IsFullHeal(*ga)) HealThroughOffer();
    else if (bag->stationCode() == 2)
        // A full bag: nothing could be granted.
        Module::CommonPopup::Popup(Module::Language::GetContent("701"), Module::Language::GetContent("704"), nullptr, {});
    else TakeOffer();
}

void JessicaShopItem::BuyPriced() {
    // Health may have changed since the button was last updated, so it is tested again at the
    // press.
    if (IsFullHeal(*ga) && !BelowFullHealth()) return;
    const JessicaStore* store = storeUI.Get();
    const int32_t merchantType = store ? store->type : 0;
    // A local owner keeps the good alive even if the cell is refilled during the purchase.
    const std::shared_ptr<GameReward> good = ga;
    if (good->GetReward(1, Module::RewardFlag{}) <= 0) return;
    RewardUI::OpenRewardUI(good);
    Module::AnalyticsEvent::SendEvent(merchantType == 1 ? Module::AnalyticsType::BuyHideJessica : Module::AnalyticsType::BuyJessica,
                                      good->ToString(), false);
    UpdatePressable();
}

void JessicaShopItem::HealThroughOffer() {
    if (!BelowFullHealth()) return;
    const engine::Ref<JessicaShopItem> self(this);
    m_attempt.Run(std::dynamic_pointer_cast<RewardBag>(reward), [self](bool success) {
        if (success) {
            // Asks for the largest float, so the missing health need not be worked out. The heal
            // does not depend on the cell still existing.
            if (Player* player = Player::player()) player->ChangeHp(std::numeric_limits<float>::max());
            Module::CommonPopup::Popup(Module::Language::GetContent("701"), Module::Language::GetContent("1910"), nullptr, {});
        }
        if (JessicaShopItem* item = self.Get()) item->UpdatePressable();
    });
    // Recomputed right after the start so the button is off while the attempt is open; the
    // callback recomputes it at the end.
    UpdatePressable();
}

void JessicaShopItem::TakeOffer() {
    const engine::Ref<JessicaShopItem> self(this);
    const std::shared_ptr<RewardBag> bag = std::dynamic_pointer_cast<RewardBag>(reward);
    // dbData is present here, since an offer exists only when the good's row supplied an ad id. Id
    // and merchant type are copied now because the cell may hold another good, or be gone, when
    // the result arrives.
    const int32_t id = ga->dbData()->ID;
    const JessicaStore* store = storeUI.Get();
    const int32_t merchantType = store ? store->type : 0;
    m_attempt.Run(bag, [self, bag, id, merchantType](bool success) {
        if (success) {
            RewardUI::OpenRewardUI(bag);
            JessicaStore::RemoveLimited(merchantType, id);
        }
        if (JessicaShopItem* item = self.Get()) item->UpdatePressable();
    });
    UpdatePressable();
}

}  // namespace Game
