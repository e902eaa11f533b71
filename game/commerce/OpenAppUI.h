#pragma once
// OpenAppUI: the opening screen shown at launch. It closes the start-up loading screen, plays the
// opening cut-scene and runs the continuation it was opened with when the cut-scene ends (the
// timeline's "TimelineComplete" marker). A notice panel may be opened meanwhile; the game clock,
// and with it the cut-scene on game time, is paused while the panel is open.
//
// Open arguments: the first, when it holds a std::function<void()>, becomes the continuation; any
// other first argument clears it; an open without arguments keeps it.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"
#include "framework/ui/UIViewBase.h"

namespace Game {

class OpenAppUI : public Module::UIViewBase {
public:
    // The signal of the opening cut-scene's last marker.
    static constexpr const char* kTimelineComplete = "TimelineComplete";

    engine::Ref<engine::Button> tipBtn;
    engine::Ref<engine::Button> closeTipBtn;
    // The notice panel.
    engine::Ref<engine::SceneObject> tipWindow;
    // The opening cut-scene's player.
    engine::Ref<engine::PlayableDirector> timeline;
    // Run when the cut-scene ends.
    std::function<void()> callBack;
    // Shown only on Chinese-market channels.
    std::vector<engine::Ref<engine::SceneObject>> chinaObj;

    // Shows the Chinese-market objects there, binds the two buttons and the cut-scene's end.
    void OnChildStart() override;
    void Refresh(const Module::UIArgs& args) override;
    // Closes the loading screen ("uiLoading", "AppStart") and plays the cut-scene.
    void OnOpenComplete() override;

    // Shows the notice panel and pauses the game clock.
    void OnTipBtn();
    // Hides the notice panel and resumes the game clock.
    void OnCloseTip();
    // Runs the continuation when one is set (the cut-scene's end).
    void TimelineComplete();

protected:
    // Removes the button listeners and the signal listener.
    void OnDestroy() override;

private:
    engine::UIEvent<>::Key m_tipKey = 0;
    engine::UIEvent<>::Key m_closeTipKey = 0;
    engine::UIEvent<const engine::TimelineMarker&>::Key m_signalKey = 0;
};

}  // namespace Game
