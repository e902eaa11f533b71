/*
 * Shows what a relic paid out and fades the window in when two icon requests have been answered.
 * Refresh hides the content, finds the relic in the opening arguments, fills the texts and asks
 * for both pictures; each accepted picture casts one vote, and the second vote starts the fade.
 * m_generation ties a picture to the opening that asked for it, because the window can be
 * refreshed while requests are still under way.
 */
#include "game/progression/RelicInfo.h"

#include <any>
#include <memory>
#include <string>

#include "engine/tween/Tweens.h"
#include "framework/core/GameDebug.h"
#include "framework/core/Voter.h"
#include "game/commerce/MoneyInfo.h"
#include "game/level/InteractiveToBag.h"
#include "game/level/PropEntity.h"

namespace Game {

void RelicInfo::OnChildStart() {
    // The listener holds a Ref instead of this, so a click that arrives after the window is gone
    // does nothing.
    if (Module::UIBtnBase* button = ok.Get()) button->AddListener([self = engine::Ref<RelicInfo>(this)] {
        if (RelicInfo* view = self.Get()) view->OnOk();
    });
}

Treasure* RelicInfo::RelicOf(const Module::UIArgs& args) {
    if (args.empty()) return nullptr;
    const std::any& first = args.front();
    // The pointer form of any_cast gives null on another type instead of throwing, so the forms
    // can be tried in turn. The type must match exactly: a std::shared_ptr<Treasure> is not
    // recognised, only one to IRewardObject.
    if (const auto* reward = std::any_cast<std::shared_ptr<Module::IRewardObject>>(&first)) return dynamic_cast<Treasure*>(reward->get());
    if (const auto* ref = std::any_cast<engine::Ref<Treasure>>(&first)) return ref->Get();
    if (const auto* raw = std::any_cast<Treasure*>(&first)) return *raw;
    return nullptr;
}

void RelicInfo::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    // Raised before the early return below, so even an opening without a relic drops the pictures
    // still due from the one before.
    const uint32_t generation = ++m_generation;
    engine::CanvasGroup* group = canv.Get();
    if (group) group->alpha = 0;
    Treasure* relic = RelicOf(args);
    PropEntity* entity = relic ? relic->entity : nullptr;
    MoneyInfo* money = relic ? relic->moneyInfo() : nullptr;
    if (!entity || !money) {
        Module::GameDebug::LogError("RelicInfo: opened without a relic that pays a currency");
        return;
    }
    const engine::Ref<RelicInfo> self(this);
    const engine::Ref<engine::CanvasGroup> fade(group);
    // The 2 is the number of GetIcon requests below and must change with them. The fade ignores
    // the time scale, so it also runs while the game is paused.
    auto voter = std::make_shared<Module::Voter>(2, [fade] {
        if (fade) engine::Tweens::Fade(fade.Get(), 1.0f, FadeTime).SetIgnoreTimeScale();
    });
    // A picture is taken only while the window still shows the opening that asked for it.
    auto place = [self, generation, voter](engine::Ref<engine::Image> RelicInfo::*field) {
        return [self, generation, voter, field](std::shared_ptr<engine::Sprite> sprite) {
            RelicInfo* view = self.Get();
            if (!view || view->m_generation != generation) return;
            if (engine::Image* image = (view->*field).Get()) image->sprite = std::move(sprite);
            // Votes even if the image is unset or the sprite is null, so an absent picture does
            // not keep the content hidden.
            voter->Add();
        };
    };
    if (engine::Text* title = iconText.Get()) title->text = entity->GetText("Title");
    if (engine::Text* amount = cost.Get()) amount->text = std::to_string(relic->count());
    entity->GetIcon("Normal", place(&RelicInfo::icon));
    money->GetIcon("MiniIcon", place(&RelicInfo::rewardIcon));
}

void RelicInfo::OnOk() { OnExit({}); }

}  // namespace Game
