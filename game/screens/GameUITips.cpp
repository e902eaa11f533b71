/*
 * Turns three event centre messages into on-screen notices, each with its own timing. A warning is
 * driven by its clock, whose restart and complete callbacks show and fade the text. Toasts pass
 * through propInfos, drained by one coroutine that m_toastRunning keeps single. A floating word
 * gets a small coroutine that hides it later. The toast and word waits share the object's key, so
 * one StopAsync reaches them both.
 */
#include "game/screens/GameUITips.h"

#include <algorithm>
#include <utility>

#include "engine/tween/Tweens.h"
#include "framework/assets/Language.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/StringFormat.h"
#include "framework/events/EventCenter.h"
#include "framework/time/Async.h"
#include "game/level/EventKey.h"
#include "game/screens/GameUI.h"

namespace Game {
namespace {

void SetAlpha(engine::Text* text, float alpha) {
    engine::Color c = text->color;
    c.a = alpha;
    text->color = c;
}

}  // namespace

std::string GameUITips::ToastText(float count) { return Module::StringFormat::Format("+{0}", count); }

void GameUITips::Start() {
    for (size_t i = 0; i < textTips.size(); ++i) {
        TextTip& tip = textTips[i];
        tip.clock = Module::Clock::Create(tip.showTime);
        // With both flags set, a warning's time runs on at time scale 0 and during a pause.
        tip.clock->SetIgnoreTimescale(true);
        tip.clock->SetIgnorePause(true);
        // The callbacks look the tip up by index on each call, so textTips must keep its order and
        // not shrink after Start.
        tip.clock->onRestart.Add([this, i] { OnTipRestart(textTips[i]); });
        tip.clock->onComplete.Add([this, i] { OnTipComplete(textTips[i]); });
    }
    m_subscriptions.push_back(Module::EventCenter::Subscribe(EventKey::ShowTextTip, [this](TextTipType t) { ShowTextTip(t); }));
    m_subscriptions.push_back(Module::EventCenter::Subscribe(EventKey::DropProps, [this](const engine::Sprite* sprite, float count) {
        // The bag hands the icon by address only; the queued toast keeps a copy of it.
        GetProp(sprite ? std::make_shared<engine::Sprite>(*sprite) : nullptr, count);
    }));
    m_subscriptions.push_back(Module::EventCenter::Subscribe(EventKey::piao, [this](const std::string& key) { PiaoZi(key); }));
}

void GameUITips::OnDestroy() {
    m_subscriptions.clear();
    // The clocks' callbacks capture this object and the fades write to its texts, so both are
    // stopped here. A clock is null when Start never ran.
    for (TextTip& tip : textTips) {
        if (tip.clock) tip.clock->Stop();
        tip.tweener.Kill(false);
    }
    Module::Async::StopAsync(Module::ObjectKey(gameObject()));
}

// ---- warnings ----

void GameUITips::ShowTextTip(TextTipType type) {
    // Only the first entry of a type is used. A warning raised before Start has created the clocks
    // is dropped.
    const auto found = std::find_if(textTips.begin(), textTips.end(), [type](const TextTip& t) { return t.type == type; });
    if (found == textTips.end() || !found->clock) return;
    found->clock->Restart();
    GameUI::onShown()(std::string("warning ") + (type == TextTipType::Bullet ? "Bullet" : "Energy"));
}

// A hidden text is made opaque and shown, a fading one has its fade killed and its alpha restored,
// and one in full view needs nothing but the clock's new run.
void GameUITips::OnTipRestart(TextTip& tip) {
    engine::Text* text = tip.text.Get();
    if (!text) return;
    if (!text->gameObject()->activeSelf()) {
        // The last fade left the alpha at 0, so activating the text alone would show nothing.
        SetAlpha(text, 1);
        text->gameObject()->SetActive(true);
    }
    if (tip.tweener.IsActive()) {
        tip.tweener.Kill(false);
        SetAlpha(text, 1);
    }
}

void GameUITips::OnTipComplete(TextTip& tip) {
    engine::Text* text = tip.text.Get();
    if (!text) return;
    // The completion handler keeps the tip's address, so textTips must not be reallocated while a
    // fade runs.
    tip.tweener = engine::Tweens::To([text] { return text->color.a; }, [text](float a) { SetAlpha(text, a); }, 0.0f, FadeSeconds)
                      .SetIgnoreTimeScale(true)
                      .SetTarget(gameObject())
                      .OnComplete([text, &tip] {
                          text->gameObject()->SetActive(false);
                          tip.tweener = {};
                      });
}

// ---- toasts ----

void GameUITips::GetProp(std::shared_ptr<engine::Sprite> sprite, float count) {
    propInfos.push_back({std::move(sprite), count});
    // An entry stays queued while it is on screen, so a size above 1 means the running loop or a
    // later OnEnable will reach this one. While the HUD is hidden, entries only collect.
    if (propInfos.size() == 1 && gameObject()->activeInHierarchy()) StartToasts();
}

void GameUITips::StartToasts() {
    if (m_toastRunning) return;
    m_toastRunning = true;
    ShowToasts(engine::Ref<GameUITips>(this));
}

// The component may be destroyed during a wait, so it is held by Ref and fetched again after the
// wait.
engine::Routine GameUITips::ShowToasts(engine::Ref<GameUITips> self) {
    while (GameUITips* tips = self.Get()) {
        if (tips->propInfos.empty()) {
            tips->m_toastRunning = false;
            co_return;
        }
        const PropInfo& info = tips->propInfos.front();
        if (engine::Image* icon = tips->propIcon.Get()) icon->sprite = info.sp;
        if (engine::Text* text = tips->propText.Get()) text->text = ToastText(info.count);
        GameUI::onShown()("toast " + ToastText(info.count));
        if (engine::SceneObject* toast = tips->propTip.Get()) toast->SetActive(true);
        co_await Module::Async::WaitforSecondsRealTime(tips->porpTipTime, Module::ObjectKey(tips->gameObject()));
        tips = self.Get();
        if (!tips) co_return;
        if (engine::SceneObject* toast = tips->propTip.Get()) toast->SetActive(false);
        // Removed only after its full time: a toast cut short by hiding is still at the front and
        // shows again.
        if (!tips->propInfos.empty()) tips->propInfos.pop_front();
        // When the HUD is hidden the loop ends and leaves the rest queued for OnEnable.
        if (!tips->gameObject()->activeInHierarchy()) {
            tips->m_toastRunning = false;
            co_return;
        }
    }
}

void GameUITips::OnEnable() {
    const engine::SceneObject* toast = propTip.Get();
    if (!propInfos.empty() && !m_toastRunning && !(toast && toast->activeSelf())) StartToasts();
}

void GameUITips::OnDisable() {
    // The waits stop with the HUD: nothing that was showing stays on for good.
    Module::Async::StopAsync(Module::ObjectKey(gameObject()));
    // Cleared here rather than left to the coroutine, because OnEnable and StartToasts refuse to
    // start while it is set.
    m_toastRunning = false;
    if (engine::SceneObject* toast = propTip.Get()) toast->SetActive(false);
    if (engine::SceneObject* word = piaoziObj.Get()) word->SetActive(false);
}

// ---- floating word ----

void GameUITips::PiaoZi(const std::string& key) {
    Module::AudioPlay::Play(WordSound);
    if (engine::Text* text = piaozi.Get()) text->text = Module::Language::GetContent(key);
    // The hook receives the language key, not the translated text.
    GameUI::onShown()("word " + key);
    if (engine::SceneObject* word = piaoziObj.Get()) word->SetActive(true);
    HideWordAfter(engine::Ref<GameUITips>(this), pzTime);
}

// Both parameters are passed by value because the coroutine outlives its caller's statement and
// reads self after the wait.
engine::Routine GameUITips::HideWordAfter(engine::Ref<GameUITips> self, float seconds) {
    co_await Module::Async::WaitforSecondsRealTime(seconds, Module::ObjectKey(self.Get() ? self->gameObject() : nullptr));
    if (GameUITips* tips = self.Get())
        if (engine::SceneObject* word = tips->piaoziObj.Get()) word->SetActive(false);
}

}  // namespace Game
