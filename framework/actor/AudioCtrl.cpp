/*
 * Starts sounds through AudioPlay and keeps those belonging to an animation layer in allPlay,
 * keyed by layer. File stores each handle with a subscription to its onStop, and that hook calls
 * Unfile, so a sound that raises onStop leaves the list without the caller's help.
 * BreakAnimationAudio stops a layer's sounds through the same path. Volume refreshes on station
 * changes run only between OnCreat and OnDestroy.
 */
#include "framework/actor/AudioCtrl.h"

#include <algorithm>

#include "framework/actor/AgentAudio.h"

namespace Module {

AudioCtrl::AudioCtrl(IAgentAudioObject& owner) : AgentCtrlBase(owner), owner(owner) {
    EachSource([this](AgentAudio& a) {
        a.owner = &this->owner;
        claimed.emplace_back(&a);
    });
}

// The owner may be part way through its own destruction: only the sources claimed are touched.
AudioCtrl::~AudioCtrl() {
    // A source may have been destroyed or given to another owner since it was claimed; the first
    // reads as null and the second is left as it is.
    for (const engine::Ref<AgentAudio>& ref : claimed)
        if (AgentAudio* a = ref.Get(); a && a->owner == &owner) a->owner = nullptr;
}

template <class F>
void AudioCtrl::EachSource(F f) const {
    for (const engine::Ref<AgentAudio>& ref : owner.allAudio())
        if (AgentAudio* a = ref.Get()) f(*a);
}

AudioPlayPtr AudioCtrl::PlayAnimation(std::string_view name, std::string_view audio, int32_t animationLayer, bool loop) {
    if (!owner.isAlive()) return nullptr;
    Module::LogFormat(owner, "播放声音{0}", name);
    AudioPlayPtr play = AudioPlay::Play(name, owner.GetAudio(audio));
    play->SetLoop(loop);
    return File(std::move(play), animationLayer);
}

AudioPlayPtr AudioCtrl::PlayAnimationOneShot(std::string_view name, std::string_view audio, int32_t animationLayer) {
    if (!owner.isAlive()) return nullptr;
    Module::LogFormat(owner, "播放音效{0}", name);
    return File(AudioPlay::PlayOneShot(name, owner.GetAudio(audio)), animationLayer);
}

AudioPlayPtr AudioCtrl::PlayAudio(std::string_view audioPart, std::string_view audioKey) {
    AgentAudio* source = owner.GetAudio(audioPart);
    // GetAudioActive decides here instead of isAlive. As the handle is not filed,
    // BreakAnimationAudio won't stop this sound.
    return owner.GetAudioActive(source) ? AudioPlay::Play(audioKey, source) : nullptr;
}

AudioPlayPtr AudioCtrl::PlayAudioOneShot(std::string_view key, std::string_view audioKey) {
    AgentAudio* source = owner.GetAudio(key);
    return owner.GetAudioActive(source) ? AudioPlay::PlayOneShot(audioKey, source) : nullptr;
}

AudioPlayPtr AudioCtrl::PlayMusic(std::string_view audio) {
    return owner.isAlive() ? AudioPlay::PlayBackGroundMusic(audio) : nullptr;
}

void AudioCtrl::PlayBackMusic() {
    if (owner.isAlive()) AudioPlay::PlayBackMusic();
}

// Each stop takes its handle out of the layer's list, so the stops walk a copy of it.
void AudioCtrl::BreakAnimationAudio(int32_t layer) {
    for (const AudioPlayPtr& play : LayerPlays(layer)) play->Stop(false);
    // Unfile removes handles but leaves the empty list in the map, so the entry is erased here to
    // make HasLayer false.
    allPlay.erase(layer);
}

std::vector<AudioPlayPtr> AudioCtrl::LayerPlays(int32_t layer) const {
    std::vector<AudioPlayPtr> out;
    if (auto it = allPlay.find(layer); it != allPlay.end())
        for (const Filed& f : it->second) out.push_back(f.play);
    return out;
}

// A handle that ended without raising onStop (its name unknown, stopped before its source came)
// is dropped when the next one is filed.
AudioPlayPtr AudioCtrl::File(AudioPlayPtr play, int32_t layer) {
    std::vector<Filed>& list = allPlay[layer];
    std::erase_if(list, [](const Filed& f) { return f.play->stopped() || f.play->failed(); });
    const AudioPlay* key = play.get();
    // The hook captures the handle's plain address, which Unfile only compares and never
    // dereferences.
    Subscription hook = play->onStop.Subscribe([this, key, layer](bool) { Unfile(key, layer); });
    list.push_back(Filed{play, std::move(hook)});
    return play;
}

void AudioCtrl::Unfile(const AudioPlay* play, int32_t layer) {
    // Looks up with find because indexing would create an entry for a layer that has none.
    auto it = allPlay.find(layer);
    if (it == allPlay.end()) return;
    std::erase_if(it->second, [play](const Filed& f) { return f.play.get() == play; });
}

void AudioCtrl::RefreshAudio() {
    EachSource([](AgentAudio& a) { a.Refresh(); });
}

void AudioCtrl::OnCreat() { stationHook = owner.onSwitchStation().Subscribe(Bind(this, &AudioCtrl::RefreshAudio)); }

void AudioCtrl::OnBorn() {
    if (owner.isAlive()) RefreshAudio();
}

void AudioCtrl::Pause() {
    if (!owner.isAlive()) return;
    EachSource([](AgentAudio& a) {
        // An AgentAudio may have no engine source, in which case it is skipped.
        if (engine::AudioSource* s = a.source()) s->Pause();
    });
    SetPause(true);
}

void AudioCtrl::Continue() {
    // The flag test keeps a Continue without an earlier Pause from touching the sources.
    if (!owner.isAlive() || !isPause()) return;
    EachSource([](AgentAudio& a) {
        if (engine::AudioSource* s = a.source()) s->UnPause();
    });
    SetPause(false);
}

// The station hook calls into this object, so it must be dropped before the controller goes away.
void AudioCtrl::OnDestroy() { stationHook.Reset(); }

}  // namespace Module
