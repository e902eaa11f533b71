#pragma once
// The process-wide state of the audio service (AudioPlay's static side), for its own sources.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Ref.h"
#include "framework/audio/AudioPlay.h"

namespace Module {

struct AudioPlayService {
    using ClipCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;

    bool playAudio = true;
    bool isLog = false;
    // The name-to-path cache, and the names the table does not know.
    std::map<std::string, std::shared_ptr<AudioInfo>, std::less<>> audioPath;
    std::set<std::string, std::less<>> unknownNames;
    // The requests waiting for a clip that is loading, by clip name.
    std::map<std::string, std::vector<ClipCallback>, std::less<>> loading;
    std::vector<AudioPlayPtr> allPlay;
    AudioPlayPtr currentMusic;
    std::vector<std::string> musicQueue;
    engine::Ref<engine::AudioListener> listener;
    engine::Ref<Audio> globle;
    engine::Ref<Audio> music;
    float musicVolume = 0.0f;
    float audioVolume = 0.0f;
    bool mute = false;
    Delegate<float> onMusicVolumeChanged;
    Delegate<float> onAudioVolumeChanged;
    Delegate<bool> onMuteChanged;

    static AudioPlayService& Get();

    // The cached record of `name`, else the first AudioData row of that name (cached); null
    // (reported through the service's log) when there is none.
    std::shared_ptr<AudioInfo> Lookup(std::string_view name);
    // Calls `callback` with the clip of `info`: at once when it is loaded, else when its one
    // load ends (null when it yields no clip).
    void LoadClip(const std::shared_ptr<AudioInfo>& info, ClipCallback callback);
    void Report(std::string_view text) const;
    void Unregister(const AudioPlay* play);
    // Forgets every live handle on `audio`, from the end, without stopping them.
    void Forget(const Audio* audio);
};

}  // namespace Module
