/*
 * Moves a clock along a timeline and turns the stretch covered by each step into marker events.
 * Update picks the frame's delta and passes it to Advance, which cuts the stretch at the
 * timeline's end and hands each piece to RaiseMarkers. Handlers run in the middle of this, so
 * SetTime and the calls that change the play state bump generation_; a changed count tells the
 * running advance to leave the new state alone.
 */
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

namespace {
// A loop over a very short timeline never spins more than this many rounds per advance.
constexpr int32_t kMaxLoopRounds = 64;
}  // namespace

PlayableDirector::PlayableDirector() { SetExecutionOrder(kUpdateOrder); }

void PlayableDirector::Awake() {
    if (playOnAwake && playableAsset) Play();
}

void PlayableDirector::SetTime(double seconds) {
    // A NaN fails the comparison and becomes 0 too.
    time_ = seconds > 0 ? seconds : 0;
    fromInclusive_ = true;
    holdFrame_ = Time::frameCount();
    ++generation_;
}

void PlayableDirector::Prepare() {
    if (playableAsset) prepared_ = true;
}

void PlayableDirector::Play() {
    if (!playableAsset) return;
    Prepare();
    if (state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    holdFrame_ = Time::frameCount();
    ++generation_;
    played.Invoke(*this);
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    ++generation_;
    paused.Invoke(*this);
}

void PlayableDirector::Resume() {
    if (!prepared_ || state_ == PlayState::Playing) return;
    // Unlike Play, this sets no holdFrame_, so the clock can move in the same frame.
    state_ = PlayState::Playing;
    ++generation_;
}

void PlayableDirector::Stop() {
    if (!prepared_ && state_ != PlayState::Playing) return;
    Complete();
}

// Every field is reset before stopped is raised, so a handler may call Play and start again from
// 0.
void PlayableDirector::Complete() {
    prepared_ = false;
    state_ = PlayState::Paused;
    time_ = 0;
    fromInclusive_ = true;
    ++generation_;
    stopped.Invoke(*this);
}

void PlayableDirector::Update() {
    if (state_ != PlayState::Playing || holdFrame_ == Time::frameCount()) return;
    double delta = 0;
    switch (timeUpdateMode) {
        case DirectorUpdateMode::GameTime: delta = Time::deltaTime(); break;
        case DirectorUpdateMode::UnscaledGameTime: delta = Time::unscaledDeltaTime(); break;
        case DirectorUpdateMode::Manual: return;
    }
    Advance(delta * speed_);
}

void PlayableDirector::Advance(double seconds) {
    if (state_ != PlayState::Playing || !playableAsset) return;
    const uint64_t generation = generation_;
    const double length = playableAsset->duration();
    double from = time_;
    double to = from + std::max(seconds, 0.0);
    bool inclusive = fromInclusive_;
    // Cleared before any marker is raised, so that a SetTime inside a handler can set it again for
    // the next advance.
    fromInclusive_ = false;
    for (int32_t round = 0;; ++round) {
        const double end = std::min(to, length);
        time_ = end;
        if (!RaiseMarkers(from, end, inclusive, generation)) return;
        // Landing exactly on the end counts as reaching it. In a loop of length 10, a step from 9
        // to 12 raises (9, 10], then [0, 2], and leaves the time at 2.
        if (to < length) return;
        switch (extrapolationMode) {
            case DirectorWrapMode::Hold:
                time_ = length;
                return;
            case DirectorWrapMode::None:
                Complete();
                return;
            case DirectorWrapMode::Loop:
                // Subtracting a zero length would never bring the rest below it, and the loop
                // would not end.
                if (length <= 0) {
                    time_ = 0;
                    return;
                }
                to -= length;
                // Past the limit the whole loops left are dropped without raising their markers.
                // With length 1 and a step of 100.5 from 0, round 64 has 35.5 left, cut to 0.5,
                // which the next round finishes.
                if (round >= kMaxLoopRounds) to = std::fmod(to, length);
                from = 0;
                inclusive = true;
                if (to < 0) to = 0;
                break;
        }
    }
}

bool PlayableDirector::RaiseMarkers(double from, double to, bool inclusive, uint64_t generation) {
    // By index, each marker copied out: a handler may add markers or replace the asset (the
    // held pointer keeps this one alive).
    const std::shared_ptr<TimelineAsset> asset = playableAsset;
    for (size_t i = 0; i < asset->markers().size(); ++i) {
        const TimelineMarker marker = asset->markers()[i];
        // Relies on the markers being sorted by time.
        if (marker.time > to) break;
        if (marker.time < from || (marker.time == from && !inclusive)) continue;
        onMarker.Invoke(marker);
        // The state alone is not enough: a handler that pauses and plays again leaves it Playing,
        // and only the count shows the move.
        if (generation_ != generation || state_ != PlayState::Playing) return false;
    }
    return true;
}

UIEvent<const TimelineMarker&>::Key PlayableDirector::BindSignal(std::string signal, std::function<void()> handler) {
    return onMarker.AddListener([signal = std::move(signal), handler = std::move(handler)](const TimelineMarker& m) {
        if (m.signal == signal && handler) handler();
    });
}

void PlayableDirector::SetGenericBinding(std::string_view streamName, Ref<SceneObject> value) {
    // The map's transparent comparator looks up a string_view directly; a key string is built only
    // for a new entry.
    const auto it = bindings_.find(streamName);
    if (it != bindings_.end()) {
        it->second = value;
    } else {
        bindings_.emplace(std::string(streamName), value);
    }
}

SceneObject* PlayableDirector::GetGenericBinding(std::string_view streamName) const {
    const auto it = bindings_.find(streamName);
    return it == bindings_.end() ? nullptr : it->second.Get();
}

void PlayableDirector::ClearGenericBinding(std::string_view streamName) {
    const auto it = bindings_.find(streamName);
    if (it != bindings_.end()) bindings_.erase(it);
}

}  // namespace engine
