#pragma once
// PlayableDirector: plays one timeline. Time advances once per frame in its update hook
// (execution order kUpdateOrder, after the game's own updates), by the frame's game or unscaled
// time times `speed`; markers passed on the way raise their signals in time order; at the end
// the wrap mode holds the last frame, loops, or stops the director (None: the graph is released,
// time goes back to 0 and `stopped` is raised: the completion of a cut-scene).
//
// - A frame in which Play (from not playing) or SetTime was called does not advance: the new
//   time shows first, and a marker at exactly that time fires at the next advance.
// - A signal handler may set the time, play, pause or stop: the rest of that advance is dropped.
// - Outputs are bound by the stream (track) name; bindings stay when the director stops.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class PlayState : uint8_t { Paused = 0, Playing = 1 };
enum class DirectorWrapMode : uint8_t { Hold = 0, Loop = 1, None = 2 };
enum class DirectorUpdateMode : uint8_t { GameTime = 0, UnscaledGameTime = 1, Manual = 2 };

class PlayableDirector final : public Behaviour {
public:
    static constexpr int32_t kUpdateOrder = 500000;

    PlayableDirector();

    // Fields (as authored; set before the object's first activation for playOnAwake).
    std::shared_ptr<TimelineAsset> playableAsset;
    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;

    double time() const { return time_; }
    // Moves playback to `seconds` (negative reads 0) without raising the markers in between.
    void SetTime(double seconds);
    // The timeline's length (0 without one).
    double duration() const { return playableAsset ? playableAsset->duration() : 0; }
    PlayState state() const { return state_; }
    // Playback speed (1 at start; negative reads 0).
    double speed() const { return speed_; }
    void SetSpeed(double speed) { speed_ = speed > 0 ? speed : 0; }

    // True from Prepare (or Play) until Stop or the end under wrap mode None.
    bool isPrepared() const { return prepared_; }
    // Builds the playback for the timeline (nothing without one).
    void Prepare();
    // Prepares when needed and plays from the current time; raises `played` when it was not
    // playing. Nothing without a timeline.
    void Play();
    // Stops advancing, keeping the time; raises `paused` when it was playing.
    void Pause();
    // Plays on from the current time when prepared.
    void Resume();
    // Releases the playback, time 0; raises `stopped` when it was prepared or playing.
    void Stop();
    // Advances a playing director by `seconds` of timeline time now (Manual mode; tests).
    void Advance(double seconds);

    // Output bindings by stream name (none when unbound or destroyed).
    void SetGenericBinding(std::string_view streamName, Ref<SceneObject> value);
    SceneObject* GetGenericBinding(std::string_view streamName) const;
    void ClearGenericBinding(std::string_view streamName);

    // Raised for every marker passed, in time order.
    UIEvent<const TimelineMarker&> onMarker;
    // A listener for the markers of one signal name; the key removes it from onMarker.
    UIEvent<const TimelineMarker&>::Key BindSignal(std::string signal, std::function<void()> handler);

    UIEvent<PlayableDirector&> played;
    UIEvent<PlayableDirector&> paused;
    UIEvent<PlayableDirector&> stopped;

protected:
    void Awake() override;
    void Update() override;

private:
    // Raises the markers in (from, to] ([from, to] when inclusive); false when a handler moved
    // the playback (time set, stopped, paused).
    bool RaiseMarkers(double from, double to, bool inclusive, uint64_t generation);
    void Complete();

    double time_ = 0;
    double speed_ = 1;
    PlayState state_ = PlayState::Paused;
    bool prepared_ = false;
    bool fromInclusive_ = true;   // a marker at exactly time_ fires at the next advance
    int32_t holdFrame_ = -1;      // the frame of the latest Play or SetTime
    uint64_t generation_ = 0;     // changes whenever the playback is moved from outside
    std::map<std::string, Ref<SceneObject>, std::less<>> bindings_;
};

}  // namespace engine
