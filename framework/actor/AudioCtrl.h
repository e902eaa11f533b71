#pragma once
// AudioCtrl: plays an agent's sounds on its named sources (IAgentAudioObject). Sounds started for
// an animation layer are filed under it, so that breaking the layer's animation silences them;
// a filed sound leaves its layer's list when it stops, however it stops. The sources' volumes are
// refreshed at birth and at every station change of the owner (its factor may depend on its
// state); Pause and Continue hold and resume the owner's sources.
//
// The layered animation calls PlayAnimation / PlayAnimationOneShot for the sounds of its clips and
// BreakAnimationAudio(layer) when it breaks a layer's animation.
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "framework/actor/AgentCtrlBase.h"
#include "framework/actor/AgentAudio.h"
#include "framework/actor/IAgentAudioObject.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/Delegate.h"

namespace Module {

class AudioCtrl : public AgentCtrlBase {
public:
    // Makes every source of the owner answer to it.
    explicit AudioCtrl(IAgentAudioObject& owner);
    // The owner's sources answer to nobody any more.
    ~AudioCtrl() override;

    // While the owner is alive: `name` on the owner's source `audio` (a pooled source when it has
    // none of that key), looping as asked, filed under `animationLayer`. Null otherwise.
    AudioPlayPtr PlayAnimation(std::string_view name, std::string_view audio, int32_t animationLayer, bool loop);
    // The same as a one-shot (no loop setting).
    AudioPlayPtr PlayAnimationOneShot(std::string_view name, std::string_view audio, int32_t animationLayer);
    // `audioKey` on the source `audioPart` when the owner lets that source sound, else null. Not filed.
    AudioPlayPtr PlayAudio(std::string_view audioPart, std::string_view audioKey);
    // The same as a one-shot.
    AudioPlayPtr PlayAudioOneShot(std::string_view key, std::string_view audioKey);
    // While the owner is alive: `audio` as the background music; null otherwise.
    AudioPlayPtr PlayMusic(std::string_view audio);
    // While the owner is alive: the previous music again.
    void PlayBackMusic();
    // Stops every sound filed under `layer`; the layer has no entry afterwards.
    void BreakAnimationAudio(int32_t layer);

    // The sounds filed under `layer` (empty when it has no entry).
    std::vector<AudioPlayPtr> LayerPlays(int32_t layer) const;
    // Whether `layer` has an entry.
    bool HasLayer(int32_t layer) const { return allPlay.contains(layer); }

    // Life cycle.
    void OnCreat() override;
    void OnBorn() override;
    // While alive: holds the engine source of every owner source.
    void Pause() override;
    // While alive and paused: resumes them.
    void Continue() override;
    void OnDestroy() override;

private:
    struct Filed {
        AudioPlayPtr play;
        Subscription stopHook;
    };
    AudioPlayPtr File(AudioPlayPtr play, int32_t layer);
    void Unfile(const AudioPlay* play, int32_t layer);
    // Every source of the owner takes the service's volumes again.
    void RefreshAudio();
    template <class F>
    void EachSource(F f) const;

    std::map<int32_t, std::vector<Filed>> allPlay;
    IAgentAudioObject& owner;
    std::vector<engine::Ref<AgentAudio>> claimed;  // the sources given this owner
    Subscription stationHook;
};

}  // namespace Module
