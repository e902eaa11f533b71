/*
 * Binds a row to an achievement and refreshes it from two sides: the count subscription rewrites
 * the progress text, and a paid claim redraws the state's look. Icons arrive through callbacks, so
 * m_fill numbers the fillings. SetItem and ReturnToPool both raise it, and a callback holding an
 * older number leaves the row alone. The reward icon and the skin icon are alternatives, switched
 * through their parent objects.
 */
#include "game/screens/AchievementItem.h"

#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "framework/core/StringFormat.h"
#include "game/commerce/RewardContent.h"
#include "game/player/SkinEntity.h"
#include "game/screens/RewardUI.h"

namespace Game {

using Module::TaskStation;

namespace {

void SetParentActive(const engine::Ref<engine::Image>& image, bool active) {
    const engine::Image* i = image.Get();
    engine::Transform* parent = i ? i->transform()->parent() : nullptr;
    if (parent) parent->gameObject()->SetActive(active);
}

std::shared_ptr<RewardContent> FirstReward(const AchievementReward* stage) {
    return stage && !stage->reward.empty() ? stage->reward.front() : nullptr;
}

}  // namespace

// For a null achievement the callback runs at once and the row keeps its old visuals. Otherwise it
// runs when the icon request answers, even if the row has been refilled or destroyed by then, so
// the caller is still told.
void AchievementItem::SetItem(Achievement* value, std::function<void()> callback) {
    achievement = value;
    // Example: filling 7 requests an icon, the row is refilled as 8, then the old sprite arrives.
    // 7 differs from 8, so it can't overwrite the new icon.
    const int32_t fill = ++m_fill;
    // Dropped before the null check, so an emptied row also stops following its former
    // achievement.
    m_count.Reset();
    if (!achievement) {
        if (callback) callback();
        return;
    }
    const engine::Ref<AchievementItem> self(this);
    achievement->GetIcon("Icon", [self, fill, callback = std::move(callback)](std::shared_ptr<engine::Sprite> sprite) {
        AchievementItem* row = self.Get();
        if (row && row->m_fill == fill)
            if (engine::Image* image = row->achIcon.Get()) image->sprite = std::move(sprite);
        if (callback) callback();
    });
    if (engine::Text* t = achTitle.Get()) t->text = achievement->GetText("Title");
    if (engine::Text* t = achDes.Get()) t->text = achievement->GetText("Des");
    const bool done = achievement->isComplete();
    if (complete) complete.Get()->SetActive(done);
    if (done) {
        SetParentActive(rewardIcon, false);
        SetParentActive(skinIcon, false);
        if (engine::Text* t = rewardCount.Get()) t->gameObject()->SetActive(false);
    } else {
        SetRewardIconActive(true);
        const std::shared_ptr<RewardContent> first = FirstReward(achievement->currReward());
        if (first) {
            // The image is chosen now and kept for the callback, because asking again later could
            // pick by a different stage. The call also switches the parents.
            const engine::Ref<engine::Image> target(rewardIconFinal());
            first->GetIcon("Achievement", [self, fill, target](std::shared_ptr<engine::Sprite> sprite) {
                const AchievementItem* row = self.Get();
                if (!row || row->m_fill != fill) return;
                if (engine::Image* image = target.Get()) image->sprite = std::move(sprite);
            });
        }
        const float amount = first ? first->finalCount() : 0.0f;
        if (engine::Text* t = rewardCount.Get()) {
            // An amount of 1 shows the icon alone; the number appears from above 1.
            t->gameObject()->SetActive(amount > 1);
            t->text = Module::StringFormat::Format("{0}", amount);
        }
    }
    m_count = achievement->OnChangeCount().Subscribe([self] {
        if (AchievementItem* row = self.Get()) row->OnChangeCount();
    });
    OnChangeReward(achievement->currReward());
}

// A null stage counts as Rewarded: the button is off and the claimed sprite shows.
void AchievementItem::OnChangeReward(AchievementReward* stage) {
    const TaskStation state = stage ? stage->station() : TaskStation::Rewarded;
    SetInteractable(state == TaskStation::CompleteUnReward);
    if (completeEffect) completeEffect.Get()->SetActive(state == TaskStation::CompleteUnReward);
    engine::Image* status = statusImage.Get();
    if (!status) return;
    switch (state) {
        case TaskStation::UnComplete:
            status->color = engine::Color::white();
            status->sprite = normal;
            break;
        case TaskStation::CompleteUnReward:
            // The colour is set in all three cases because a reused row would otherwise keep this
            // lowered alpha.
            status->color = engine::Color(1, 1, 1, CanRewardAlpha);
            status->sprite = canReward;
            break;
        case TaskStation::Rewarded:
            status->color = engine::Color::white();
            status->sprite = rewarded;
            break;
    }
}

void AchievementItem::OnChangeCount() {
    if (!achievement) return;
    if (engine::Text* t = achDes.Get()) t->text = achievement->GetText("Des");
}

// Choosing has a side effect: it shows one icon's parent and hides the other's.
// SetRewardIconActive calls it for that alone. Without a reward the plain reward icon is chosen.
engine::Image* AchievementItem::rewardIconFinal() {
    const std::shared_ptr<RewardContent> first = FirstReward(achievement ? achievement->currReward() : nullptr);
    const bool skin = first && std::dynamic_pointer_cast<SkinEntity>(first->reward()) != nullptr;
    SetParentActive(skinIcon, skin);
    SetParentActive(rewardIcon, !skin);
    return skin ? skinIcon.Get() : rewardIcon.Get();
}

void AchievementItem::SetRewardIconActive(bool active) {
    if (!active) {
        SetParentActive(rewardIcon, false);
        SetParentActive(skinIcon, false);
        return;
    }
    rewardIconFinal();
}

void AchievementItem::ReturnToPool() {
    m_count.Reset();
    achievement = nullptr;
    // Makes icon callbacks still under way stale, even if the row is not filled again.
    ++m_fill;
    UIBtnBase::ReturnToPool();
}

void AchievementItem::DefaultListener() {
    AchievementReward* stage = achievement ? achievement->currReward() : nullptr;
    if (!stage || stage->station() != TaskStation::CompleteUnReward) return;
    // Taken before the claim, since currReward may name another stage afterwards; the shared
    // pointer keeps the reward alive for the popup.
    const std::shared_ptr<RewardContent> first = FirstReward(stage);
    const int32_t fill = m_fill;
    // The claim may rebuild the page and return this row to its pool.
    if (stage->GetReward(1, Module::RewardFlag{}) <= 0) return;
    // The look is redrawn only if the row still holds the same filling; the popup opens either
    // way.
    if (m_fill == fill && achievement) OnChangeReward(achievement->currReward());
    if (first) RewardUI::OpenRewardUI(first);
}

}  // namespace Game
