#pragma once
// UILoading: the loading screen ("UIRoot/Canvas/Loading"), shown between any Loading::Open and
// Loading::Close whatever the style (the game passes "uiLoading"). It subscribes to both at
// creation (and hides itself) and unsubscribes at destruction.
//
// Open(style, args): alpha 1 and shown; with texts, args[0] shows in `title`, and 1.5 seconds of
// real time later (Async::WaitforSecondsRealTime: the level's save step shows its second text
// while the game is paused) args[1] replaces it; a single text stays. Close: alpha 0, hidden,
// title hidden. A Close, a new Open or the destruction abandons a pending second text, so it
// never shows on a later screen. Texts are std::string, std::string_view or const char*.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/core/Delegate.h"

namespace Module {

class UILoading : public engine::Behaviour {
public:
    static constexpr std::string_view uiLoading = "uiLoading";
    static constexpr float kSecondTextDelay = 1.5f;

    // Not read by the screen.
    float updateTime = 0;
    // Fetched or added on first use.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> title;

    void Open(const std::string& type, const std::vector<std::any>& args);
    void Close(const std::string& type);
    void SetText(std::string_view text);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::CanvasGroup* Group();

    CallbackKey m_open;
    CallbackKey m_close;
};

}  // namespace Module
