/*
 * Shows and hides the loading screen when Loading raises its open and close callbacks, and swaps
 * in a second text after a real-time delay. The swap is a routine filed under the ObjectKey of the
 * screen; Open, Close and OnDestroy stop that key before anything else, so a swap from an earlier
 * open cannot reach a later one. The callbacks and the routine hold a Ref and do nothing once it
 * resolves to null.
 */
#include "framework/ui/UILoading.h"

#include <utility>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "framework/core/ObjectKey.h"
#include "framework/time/Async.h"
#include "framework/ui/Loading.h"

namespace Module {
namespace {

// Any other type, an empty std::any or a null const char* gives an empty string, which SetText
// still shows as an empty title.
std::string TextOf(const std::any& value) {
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* v = std::any_cast<std::string_view>(&value)) return std::string(*v);
    if (const auto* c = std::any_cast<const char*>(&value)) return *c ? std::string(*c) : std::string();
    return {};
}

// Takes its parameters by value because the coroutine outlives the call: the argument list given
// to Open may be gone when it resumes.
engine::Routine ShowLater(engine::Ref<UILoading> screen, std::string text, ObjectKey owner) {
    co_await Async::WaitforSecondsRealTime(UILoading::kSecondTextDelay, owner);
    if (UILoading* loading = screen.Get()) loading->SetText(text);
}

}  // namespace

void UILoading::Awake() {
    m_open = Loading::AddOpenCallback([ref = engine::Ref<UILoading>(this)](std::string type, std::vector<std::any> args) {
        if (UILoading* self = ref.Get()) self->Open(type, args);
    });
    m_close = Loading::AddCloseCallback([ref = engine::Ref<UILoading>(this)](std::string type) {
        if (UILoading* self = ref.Get()) self->Close(type);
    });
    // The subscriptions stay in place while the object is inactive, which is how a later Open can
    // reach it and activate it again.
    gameObject()->SetActive(false);
}

void UILoading::OnDestroy() {
    Async::StopAsync(ObjectKey(this));
    Loading::RemoveOpenCallback(m_open);
    Loading::RemoveCloseCallback(m_close);
}

engine::CanvasGroup* UILoading::Group() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) return group;
    engine::CanvasGroup* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    return group;
}

void UILoading::Open(const std::string& type, const std::vector<std::any>& args) {
    (void)type;
    Async::StopAsync(ObjectKey(this));
    Group()->alpha = 1;
    gameObject()->SetActive(true);
    // Without texts the title is left alone: hidden if a Close came before, but still showing the
    // earlier text if this open follows another open directly.
    if (args.empty()) return;
    SetText(TextOf(args[0]));
    if (args.size() > 1) ShowLater(engine::Ref<UILoading>(this), TextOf(args[1]), ObjectKey(this));
}

void UILoading::Close(const std::string& type) {
    (void)type;
    Async::StopAsync(ObjectKey(this));
    Group()->alpha = 0;
    gameObject()->SetActive(false);
    if (engine::Text* text = title.Get()) text->gameObject()->SetActive(false);
}

void UILoading::SetText(std::string_view text) {
    engine::Text* label = title.Get();
    if (!label) return;
    label->gameObject()->SetActive(true);
    label->text = std::string(text);
}

}  // namespace Module
