/*
 * Applies the shared button rules to a widget and its ButtonConfig, and reports or sounds a tap.
 * The methods are independent of one another; the only state they share is the installed sound
 * player, which PlayTapSound reads at each tap.
 */
#include "framework/ui/ButtonFeedback.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "framework/assets/Config.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/GameDebug.h"
#include "framework/native/Analytics.h"

namespace Module {
namespace {

// By default a tap sound is a one-shot on the shared 2D source that plays through a pause.
ButtonFeedback::SoundPlayer& Player() {
    // Built on first use, so SetSoundPlayer can replace it at any time, even before the first tap.
    static ButtonFeedback::SoundPlayer player = [](const std::string& clipName) {
        if (AudioPlayPtr sound = AudioPlay::PlayOneShot(clipName)) sound->SetIgnorePause(true);
    };
    return player;
}

}  // namespace

void ButtonFeedback::ApplyNoChannel(engine::Selectable& widget, const ButtonConfig& config) {
    switch (config.logical) {
        case NoChannelLogical::Uninteractive: widget.SetInteractable(false); break;
        case NoChannelLogical::Hide: widget.gameObject()->SetActive(false); break;
        case NoChannelLogical::None: break;
    }
}

void ButtonFeedback::CheckTransition(const engine::Selectable& widget) {
    if (widget.transition == engine::Selectable::Transition::None)
        engine::Log::Error("按钮过渡为none (" + widget.gameObject()->transform()->GetPath() + ")");
}

void ButtonFeedback::SendAnalytics(const std::string& objectName) {
    // Fetched at each call, so a configuration that arrives later is used from then on.
    const std::shared_ptr<Config> config = Config::globleConfig();
    if (!config) {
        GameDebug::LogError("ButtonFeedback: no configuration asset, the analytics report of " + objectName + " is dropped");
        return;
    }
    Analytics::SendEvent(config->ButtonAnalyticsType, objectName, 0);
}

void ButtonFeedback::PlayTapSound(ButtonConfig& config) {
    if (HasFlag(config.flag, UIButtonFlag::NoAudio)) return;
    // The clip found is kept in the caller's config, so later taps skip the lookup. With no
    // configuration it stays empty and the next tap tries again.
    if (config.audio.empty())
        if (const std::shared_ptr<Config> global = Config::globleConfig()) config.audio = global->commonButtonAudio;
    if (config.audio.empty()) return;
    // An empty player silences taps; calling it unchecked would throw.
    if (const SoundPlayer& player = Player()) player(config.audio);
}

void ButtonFeedback::SetSoundPlayer(SoundPlayer player) { Player() = std::move(player); }
const ButtonFeedback::SoundPlayer& ButtonFeedback::soundPlayer() { return Player(); }

}  // namespace Module
