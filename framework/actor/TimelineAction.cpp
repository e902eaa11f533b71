/*
 * Plays one timeline asset on the owner's director and steps it by hand. Start hands the asset to
 * the director, and OnUpdate then advances it, turns its time into a progress share, reports that
 * share and calls End once it reaches 1. End, Break and Dispose drop the frame callbacks, so a
 * replay needs them added again. The director is asked from the owner on every call, and where
 * there is none the playback steps do nothing.
 */
#include "framework/actor/TimelineAction.h"

namespace Module::SkillAction {

TimelineAction::TimelineAction(std::shared_ptr<engine::TimelineAsset> asset, ITimelineSkillObject& owner)
    : _asset(std::move(asset)), m_owner(&owner) {
    if (!_asset) return;
    // try_emplace leaves an existing key alone, so of two outputs with the same stream name the
    // earlier one stays. A null asset leaves the map empty, and SetValue then finds no key.
    for (engine::PlayableBinding& output : _asset->outputs()) m_bindings.try_emplace(output.streamName, output);
}

void TimelineAction::Start() {
    engine::PlayableDirector* director = Director();
    if (!director) return;
    // Manual mode is set before Play so that the time moves through Advance in OnUpdate, by the
    // owner's delta.
    director->timeUpdateMode = engine::DirectorUpdateMode::Manual;
    director->playableAsset = _asset;
    director->Play();
}

void TimelineAction::StopDirector(bool clearAsset) {
    engine::PlayableDirector* director = Director();
    if (!director) return;
    director->Stop();
    if (clearAsset) director->playableAsset = nullptr;
}

void TimelineAction::End() {
    StopDirector(false);
    m_callbacks.Clear();
    if (engine::PlayableDirector* director = Director()) director->playableAsset = nullptr;
    Module::LogFormat(*m_owner, "动画结束: {0}", _asset ? _asset->name() : std::string());
    // Raised last: by now the director is stopped and its asset cleared, so a listener may start
    // another action on the same director.
    onEnd.Invoke(this);
}

void TimelineAction::Break() {
    StopDirector(true);
    m_callbacks.Clear();
}

void TimelineAction::Pause() {
    if (engine::PlayableDirector* director = Director()) director->Pause();
}

void TimelineAction::Continue() {
    if (engine::PlayableDirector* director = Director()) director->Resume();
}

void TimelineAction::Dispose() {
    StopDirector(false);
    m_callbacks.Clear();
}

void TimelineAction::OnUpdate() {
    engine::PlayableDirector* director = Director();
    // A paused or stopped director leaves here, so neither onUpdate nor End is repeated after the
    // action has ended.
    if (!director || director->state() != engine::PlayState::Playing) return;
    const double duration = director->duration();
    director->Advance(m_owner->GetDelatime(false));
    // A director that reached the end of its asset under wrap mode None has stopped (time 0):
    // that is the end too. A zero-length asset is complete at once.
    const bool stopped = !director->isPrepared();
    // With time 1.5 in a duration of 2 the progress is 0.75. A stopped director has its time back
    // at 0, so the plain ratio would give 0 and the end would be missed; the duration test also
    // keeps the division away from zero.
    const float progress = stopped || duration <= 0 ? 1.0f : static_cast<float>(director->time() / duration);
    onUpdate.Invoke(this, progress);
    m_callbacks.Fire(progress);
    if (progress >= 1.0f) End();
}

void TimelineAction::SetTimeCallback(float percent, std::function<void(float)> callback) {
    m_callbacks.Add(percent, std::move(callback));
}

void TimelineAction::SetValue(std::string_view key, engine::Ref<engine::SceneObject> value) {
    const auto it = m_bindings.find(key);
    engine::PlayableDirector* director = Director();
    if (it == m_bindings.end() || !director) return;
    director->SetGenericBinding(it->second.streamName, value);
}

const engine::TimelineClip* TimelineAction::FindClip(std::string_view trackType, std::string_view clipType) const {
    // The search runs on the director's current asset and not on _asset, so it gives null before
    // Start and after End or Break. The clip returned belongs to that asset and is valid only as
    // long as the asset keeps it.
    engine::PlayableDirector* director = Director();
    if (!director || !director->playableAsset) return nullptr;
    const auto& tracks = director->playableAsset->tracks();
    for (const engine::PlayableBinding& output : director->playableAsset->outputs()) {
        // An output may carry a track index outside the list; the negative test comes first
        // because the cast to size_t would turn -1 into a huge number.
        if (output.track < 0 || static_cast<size_t>(output.track) >= tracks.size()) continue;
        const engine::TimelineTrack& track = tracks[static_cast<size_t>(output.track)];
        if (track.type != trackType) continue;
        for (const engine::TimelineClip& clip : track.clips)
            if (clip.type == clipType) return &clip;
    }
    return nullptr;
}

}  // namespace Module::SkillAction
