#pragma once
// A timeline: its length, its tracks (each an output that a director binds to a scene object by
// the track's stream name) and its markers (a signal name at a time; the director raises the
// signal when playback passes it). A track holds typed clips (a kind name, a start and a
// duration, in the track's time order as authored); the player below only needs the outputs and
// the markers, readers of the content find clips by their track's and their own kind.
//
// File form ("*.playable"):
//   {"duration": 20.0,
//    "tracks": [{"name": "Player", "type": "Animation",
//                "clips": [{"type": "AnimationClip", "start": 0.5, "duration": 2.0}]},
//               {"name": "Camera", "type": "Activation"}],
//    "markers": [{"time": 13.0, "signal": "CheckLoop"}, {"time": 20.0, "signal": "Step", "value": 1}]}
// Every key is optional; unknown keys are refused so a typo is an error. A marker's value is a
// whole number handed to its signal's handler (0 when left out).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// One output of a timeline: what a director binds a scene object to.
struct PlayableBinding {
    std::string streamName;  // the track's name
    std::string outputType;  // the track's kind ("Animation", "Activation", ...)
    int32_t track = -1;      // index of the track in its timeline
};

// One clip of a track: its kind and its time range on the timeline.
struct TimelineClip {
    std::string type;
    double start = 0;
    double duration = 0;
};

struct TimelineTrack {
    std::string name;
    std::string type;
    std::vector<TimelineClip> clips;
};

struct TimelineMarker {
    double time = 0;
    std::string signal;
    int32_t value = 0;  // the whole number the marker carries
};

class TimelineAsset final : public Asset {
public:
    explicit TimelineAsset(std::string address) : Asset(std::move(address)) {}

    double duration() const { return duration_; }
    void SetDuration(double seconds) { duration_ = seconds < 0 ? 0 : seconds; }

    const std::vector<TimelineTrack>& tracks() const { return tracks_; }
    void AddTrack(std::string name, std::string type);
    // Appends a clip to the track at index `track` (nothing for an index past the tracks).
    void AddClip(size_t track, TimelineClip clip);
    // The outputs, one per track, in track order.
    std::vector<PlayableBinding> outputs() const;

    // Markers sorted by time (a marker added at the time of others goes after them).
    const std::vector<TimelineMarker>& markers() const { return markers_; }
    void AddMarker(double time, std::string signal, int32_t value = 0);

    static std::shared_ptr<TimelineAsset> Read(std::string address, std::string_view bytes, std::string& error);

private:
    double duration_ = 0;
    std::vector<TimelineTrack> tracks_;
    std::vector<TimelineMarker> markers_;
};

}  // namespace engine
