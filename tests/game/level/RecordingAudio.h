#pragma once
// A sound source that records the game time of every clip it is asked to play, with the clip's
// name ("" for the source's own clip), and plays nothing.
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/audio/Audio.h"
#include "framework/audio/AudioPlay.h"

namespace Game::Testing {

class RecordingAudio final : public Module::Audio {
public:
    std::vector<std::pair<float, std::string>> played;

    // A recording source on `object` (with its engine source).
    static RecordingAudio* On(engine::SceneObject* object) {
        object->AddComponent<engine::AudioSource>();
        return object->AddComponent<RecordingAudio>();
    }

    void Play(std::shared_ptr<engine::AudioClip> clip, std::shared_ptr<Module::AudioPlay> play, bool oneShot,
              Module::AudioFlag flag) override {
        (void)clip;
        (void)oneShot;
        (void)flag;
        played.emplace_back(engine::Time::time(), play && play->info() ? play->info()->name : std::string());
    }
};

}  // namespace Game::Testing
