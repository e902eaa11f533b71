#pragma once
// RelicInfo: the window a relic opens after paying out its money: the relic's icon and name, the
// icon of the currency it paid and the amount. The content fades in (0.2 s, real time) once both
// pictures have arrived; its button leaves the window.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"

namespace Game {

class Treasure;

class RelicInfo : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "RelicInfo";
    static constexpr float FadeTime = 0.2f;

    engine::Ref<engine::Image> icon, rewardIcon;
    engine::Ref<engine::Text> iconText, cost;
    engine::Ref<Module::UIBtnBase> ok;
    engine::Ref<engine::CanvasGroup> canv;

    // Binds ok to OnOk.
    void OnChildStart() override;
    // Argument 0 is the relic: its entity's "Normal" icon and "Title" text, its currency's
    // "MiniIcon" and the amount paid; anything else is logged and shows nothing.
    void Refresh(const Module::UIArgs& args) override;
    // Leaves the window (the exit hook without arguments).
    void OnOk();

    // The relic of an open argument (a reward pointer to a Treasure, as the relic passes itself,
    // an engine::Ref<Treasure> or a Treasure*), or null.
    static Treasure* RelicOf(const Module::UIArgs& args);

private:
    // Pictures of an earlier opening arriving late are dropped.
    uint32_t m_generation = 0;
};

}  // namespace Game
