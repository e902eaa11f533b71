#pragma once
// Setting: the player's settings, one preference key per value (each key ends in "Setting"), in
// four groups created at the first use, in this order: audio, graphics, controls, HUD layout.
// Init is the first start-up step: it reads every value and applies the audio values to the
// audio service and the graphics values to the engine. Update runs the frame-rate meter; the
// system tick calls it first in every frame. Setters store and apply a value only when it
// differs from the current one; the store is read only at Init.
#include "framework/audio/SettingGroups.h"
#include "framework/time/AsyncLoadProcess.h"

namespace Module {

class Setting {
public:
    static AudioSetting& audioSetting();
    static GraphicSetting& graphicSetting();
    static ControllerSetting& controllerSetting();
    static UILocationSetting& uiLocationSetting();

    // Clears the done flag, initialises the four groups in order (and fills the game clock's
    // audio seam), marks the process complete and returns it. Synchronous.
    static AsyncLoadProcessPtr Init(AsyncLoadProcessPtr process);
    // Once per frame: the frame-rate meter.
    static void Update();
    // New groups with their defaults, the meter's last rate 0 (tests).
    static void Reset();
};

}  // namespace Module
