#pragma once
// RewardUI: the reward-received popup ("RewardUI"): every granting path opens it with the granted
// object. It shows the object's "Title" and "GetDes" texts and its "High" icon, and fades in over
// 0.2 s of real time once the icon request has ended, with or without a sprite (the icon hidden
// without one), so the popup never stays invisible over the screen it blocks. "ok" leaves it.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/actor/IRewardObject.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"

namespace Game {

class RewardUI final : public Module::UIViewBase {
public:
    // The popup's window name.
    static constexpr std::string_view WindowName = "RewardUI";
    static constexpr float FadeSeconds = 0.2f;
    static constexpr const char* OpenSound = "Diamond_changes";

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> rewardDes;
    engine::Ref<Module::UIBtnBase> ok;
    engine::Ref<engine::CanvasGroup> canvas;
    // The reward shown (the last open's argument).
    std::shared_ptr<Module::IRewardObject> reward;

    // Pops up "RewardUI" (no transition) with the reward as its only argument.
    static void OpenRewardUI(std::shared_ptr<Module::IRewardObject> reward);
    // Hears every popup filled (the runner prints it).
    static Module::Delegate<RewardUI&>& onShown();

    void OnChildStart() override;
    void OnOpenComplete() override;
    void Refresh(const Module::UIArgs& args) override;

private:
    // Counts the refreshes, so an icon arriving for an earlier one is dropped.
    int32_t m_refresh = 0;
};

}  // namespace Game
