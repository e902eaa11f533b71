#pragma once
// What buttons and toggles share: gating by distribution channel, the check of the transition
// mode, the analytics report of a chosen widget and the tap sound.
//
// The tap sound goes through a settable player (default: none, nothing plays); the audio service
// installs one that plays the clip by name on the effects channel ignoring the pause.
#include <functional>
#include <string>

#include "framework/core/ButtonConfig.h"

namespace engine {
class Selectable;
}

namespace Module {

class ButtonFeedback {
public:
    using SoundPlayer = std::function<void(const std::string& clipName)>;

    // On a channel that is not live: non-interactable (Uninteractive), hidden (Hide) or unchanged.
    static void ApplyNoChannel(engine::Selectable& widget, const ButtonConfig& config);
    // Logs "按钮过渡为none" (with the widget's object) when its transition mode is none.
    static void CheckTransition(const engine::Selectable& widget);
    // Analytics::SendEvent(ButtonAnalyticsType of the configuration, objectName, 0); without a
    // configuration asset nothing is sent (logged).
    static void SendAnalytics(const std::string& objectName);
    // Unless NoAudio: an empty clip name becomes the configuration's commonButtonAudio (stored in
    // `config`), then a non-empty name is played. An empty name plays nothing and logs nothing.
    static void PlayTapSound(ButtonConfig& config);

    // Replaces what plays a tap sound (default: AudioPlay::PlayOneShot, ignoring the pause).
    static void SetSoundPlayer(SoundPlayer player);
    static const SoundPlayer& soundPlayer();
};

}  // namespace Module
