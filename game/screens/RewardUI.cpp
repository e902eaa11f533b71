/*
 * Opens and fills the reward popup. Refresh makes it transparent and requests the icon, and the
 * icon's answer starts the fade-in, so the popup appears with its picture settled. m_refresh ties
 * each answer to the refresh that asked for it.
 */
#include "game/screens/RewardUI.h"

#include <string>
#include <utility>

#include "engine/tween/Tweens.h"
#include "framework/audio/AudioPlay.h"
#include "framework/ui/UIController.h"

namespace Game {

void RewardUI::OpenRewardUI(std::shared_ptr<Module::IRewardObject> reward) {
    Module::UIController::Instance().Popup(std::string(WindowName), Module::UITweenType::None, Module::UIArgs{std::move(reward)});
}

Module::Delegate<RewardUI&>& RewardUI::onShown() {
    // Created at the first call and shared by all popups, so a listener can register before one
    // exists.
    static Module::Delegate<RewardUI&> shown;
    return shown;
}

void RewardUI::OnChildStart() {
    UIViewBase::OnChildStart();
    const engine::Ref<RewardUI> self(this);
    if (Module::UIBtnBase* b = ok.Get()) b->AddListener([self] {
        if (RewardUI* v = self.Get()) v->OnExit({});
    });
}

void RewardUI::OnOpenComplete() {
    UIViewBase::OnOpenComplete();
    Module::AudioPlay::PlayOneShot(OpenSound, static_cast<Module::Audio*>(nullptr));
}

void RewardUI::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    const int32_t refresh = ++m_refresh;
    if (engine::CanvasGroup* group = canvas.Get()) {
        // A fade left from the previous refresh would go on raising alpha after the reset, so it
        // is stopped first.
        engine::Tweens::KillByTarget(group->Id());
        group->alpha = 0;
    }
    reward.reset();
    if (!args.empty())
        if (const auto* object = std::any_cast<std::shared_ptr<Module::IRewardObject>>(&args[0])) reward = *object;
    if (!reward) return;
    if (engine::Text* t = title.Get()) t->text = reward->GetText("Title");
    const engine::Ref<RewardUI> self(this);
    reward->GetIcon("High", [self, refresh](std::shared_ptr<engine::Sprite> sprite) {
        RewardUI* view = self.Get();
        if (!view || view->m_refresh != refresh) return;
        if (engine::Image* image = view->icon.Get()) {
            // The null test must come before the move, which leaves sprite empty.
            image->gameObject()->SetActive(sprite != nullptr);
            image->sprite = std::move(sprite);
        }
        engine::Ref<engine::CanvasGroup> group = view->canvas;
        if (!group) return;
        engine::Tweens::Fade(group.Get(), 1.0f, FadeSeconds).SetIgnoreTimeScale();
    });
    if (engine::Text* t = rewardDes.Get()) t->text = reward->GetText("GetDes");
    // Listeners find the reward and both texts set, but the icon may still be on its way.
    if (!onShown().Empty()) onShown().Invoke(*this);
}

}  // namespace Game
