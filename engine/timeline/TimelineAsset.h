#pragma once
// A timeline: its length, its tracks (each an output that a director binds to a scene object by
// the track's stream name) and its markers (a signal name at a time; the director raises the
// signal when playback passes it). Cut-scene content grows on the tracks (clips, activation
// ranges); the player below only needs the outputs and the markers.
//
// File form ("*.playable"):
//   {"duration": 20.0,
//    "tracks": [{"name": "Player", "type": "Animation"}, {"name": "Camera", "type": "Activation"}],
//    "markers": [{"time": 13.0, "signal": "CheckLoop"}]}
// Every key is optional; unknown keys are refused so a typo is an error.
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

struct TimelineTrack {
    std::string name;
    std::string type;
};

struct TimelineMarker {
    double time = 0;
    std::string signal;
};

class TimelineAsset final : public Asset {
public:
    explicit TimelineAsset(std::string address) : Asset(std::move(address)) {}

    double duration() const { return duration_; }
    void SetDuration(double seconds) { duration_ = seconds < 0 ? 0 : seconds; }

    const std::vector<TimelineTrack>& tracks() const { return tracks_; }
    void AddTrack(std::string name, std::string type);
    // The outputs, one per track, in track order.
    std::vector<PlayableBinding> outputs() const;

    // Markers sorted by time (a marker added at the time of others goes after them).
    const std::vector<TimelineMarker>& markers() const { return markers_; }
    void AddMarker(double time, std::string signal);

    static std::shared_ptr<TimelineAsset> Read(std::string address, std::string_view bytes, std::string& error);

private:
    double duration_ = 0;
    std::vector<TimelineTrack> tracks_;
    std::vector<TimelineMarker> markers_;
};

}  // namespace engine
