#pragma once
// AudioListener: the ears of the scene, and the global pause and volume of all audio.
// The audio update runs from the listener's late hook, after the other late hooks (execution
// order AudioListener::kAudioOrder, just before the cameras render): once per frame, however many
// listeners are enabled, every playing source's heads advance by the unscaled frame delta times
// its pitch, unless the listener pause is on. Without an enabled listener, play heads stand still.
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    static constexpr int32_t kAudioOrder = 999000000;

    AudioListener() { SetExecutionOrder(kAudioOrder); }

    // While set, every play head holds (isPlaying is unchanged).
    static bool pause();
    static void SetPause(bool paused);
    static float volume();
    static void SetVolume(float volume);

protected:
    void LateUpdate() override;
};

}  // namespace engine
