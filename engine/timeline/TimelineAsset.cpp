/*
 * Stores a timeline's tracks and its time-ordered markers, and builds a timeline from JSON text.
 * Read walks the document through small helpers that share one contract: true means go on, false
 * means error is filled and the whole read is given up. An absent key counts as success and leaves
 * the output alone, so the defaults of the structs and locals stand in for it. The asset is
 * returned only after both lists have passed, so a caller gets a complete timeline or null.
 */
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

void TimelineAsset::AddTrack(std::string name, std::string type) {
    tracks_.push_back({std::move(name), std::move(type), {}});
}

void TimelineAsset::AddClip(size_t track, TimelineClip clip) {
    if (track < tracks_.size()) tracks_[track].clips.push_back(std::move(clip));
}

std::vector<PlayableBinding> TimelineAsset::outputs() const {
    std::vector<PlayableBinding> out;
    out.reserve(tracks_.size());
    for (size_t i = 0; i < tracks_.size(); ++i) {
        out.push_back({tracks_[i].name, tracks_[i].type, static_cast<int32_t>(i)});
    }
    return out;
}

void TimelineAsset::AddMarker(double time, std::string signal, int32_t value) {
    // upper_bound finds the first marker later than the new one. With markers at 1, 2, 2 and 3, a
    // new one at 2 goes in at index 3, behind its equals. Playback stops its scan at the first
    // marker past its range, so this order must hold.
    const auto at = std::upper_bound(markers_.begin(), markers_.end(), time,
                                     [](double t, const TimelineMarker& m) { return t < m.time; });
    markers_.insert(at, {time, std::move(signal), value});
}

namespace {

// Stops at the first key outside the list and names it in error, with `what` telling which kind of
// object held it.
bool OnlyKeys(const Json& object, std::initializer_list<std::string_view> keys, std::string_view what,
              std::string& error) {
    for (const auto& [k, v] : object.items()) {
        (void)v;
        if (std::find(keys.begin(), keys.end(), k) == keys.end()) {
            error = std::string(what) + ": unknown key \"" + k + "\"";
            return false;
        }
    }
    return true;
}

bool ReadTime(const Json& object, std::string_view key, double& out, std::string& error) {
    if (!object.contains(key)) return true;
    const Json& v = object.at(std::string(key));
    // The type test must come first, because get<double> throws on a value such as a text.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0) {
        error = std::string(key) + " must be a number of seconds, at least 0";
        return false;
    }
    out = v.get<double>();
    return true;
}

// A whole number that fits 32 bits.
bool ReadWhole(const Json& object, std::string_view key, int32_t& out, std::string& error) {
    if (!object.contains(key)) return true;
    const Json& v = object.at(std::string(key));
    // The JSON library keeps non-negative whole numbers as unsigned and also reports them as
    // integers, so the unsigned case is tested first. Each kind is compared in its own 64-bit type
    // before narrowing: 3000000000 is refused, -5 passes through the signed branch, and 1.0 is
    // refused as a floating-point number.
    const bool fits = v.is_number_unsigned()  ? v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                      : v.is_number_integer() ? v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX
                                              : false;
    if (!fits) {
        error = std::string(key) + " must be a whole number";
        return false;
    }
    out = static_cast<int32_t>(v.get<int64_t>());
    return true;
}

bool ReadText(const Json& object, std::string_view key, std::string& out, std::string& error) {
    if (!object.contains(key)) return true;
    const Json& v = object.at(std::string(key));
    if (!v.is_string()) {
        error = std::string(key) + " must be a text";
        return false;
    }
    out = v.get<std::string>();
    return true;
}

// A track's clips: a list of {"type", "start", "duration"}, every key optional.
bool ReadClips(const Json& list, std::vector<TimelineClip>& out, std::string& error) {
    if (!list.is_array()) {
        error = "clips must be a list";
        return false;
    }
    for (const Json& entry : list) {
        if (!entry.is_object()) {
            error = "a clip is a JSON object";
            return false;
        }
        TimelineClip clip;
        // The chain stops at the first failure, so error describes the first problem found in the
        // clip.
        if (!OnlyKeys(entry, {"type", "start", "duration"}, "clip", error) || !ReadText(entry, "type", clip.type, error) ||
            !ReadTime(entry, "start", clip.start, error) || !ReadTime(entry, "duration", clip.duration, error))
            return false;
        out.push_back(std::move(clip));
    }
    return true;
}

}  // namespace

std::shared_ptr<TimelineAsset> TimelineAsset::Read(std::string address, std::string_view bytes, std::string& error) {
    // The false argument turns off exceptions: malformed text gives a discarded value, which the
    // next test catches.
    const Json doc = Json::parse(bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "a timeline is a JSON object";
        return nullptr;
    }
    if (!OnlyKeys(doc, {"duration", "tracks", "markers"}, "timeline", error)) return nullptr;
    auto asset = std::make_shared<TimelineAsset>(std::move(address));
    double duration = 0;
    if (!ReadTime(doc, "duration", duration, error)) return nullptr;
    asset->SetDuration(duration);
    // Each entry of a list is an object of the given keys, read by `read`.
    const auto readList = [&](const char* list, std::initializer_list<std::string_view> keys, const char* what,
                              const auto& read) {
        // A missing list is an empty one, not an error.
        if (!doc.contains(list)) return true;
        if (!doc.at(list).is_array()) {
            error = std::string(list) + " must be a list";
            return false;
        }
        for (const Json& entry : doc.at(list)) {
            if (!entry.is_object()) {
                error = std::string("a ") + what + " is a JSON object";
                return false;
            }
            if (!OnlyKeys(entry, keys, what, error) || !read(entry)) return false;
        }
        return true;
    };
    // The tracks are read first, and && skips the markers when they fail, so the tracks' error is
    // not overwritten.
    const bool ok =
        readList("tracks", {"name", "type", "clips"}, "track",
                 [&](const Json& t) {
                     TimelineTrack track;
                     if (!ReadText(t, "name", track.name, error) || !ReadText(t, "type", track.type, error)) return false;
                     if (t.contains("clips") && !ReadClips(t.at("clips"), track.clips, error)) return false;
                     // The track joins the asset only once its name, type and clips have been
                     // read. AddTrack appends, so size() - 1 below is the index of this very
                     // track.
                     asset->AddTrack(std::move(track.name), std::move(track.type));
                     for (TimelineClip& clip : track.clips) asset->AddClip(asset->tracks().size() - 1, std::move(clip));
                     return true;
                 }) &&
        readList("markers", {"time", "signal", "value"}, "marker", [&](const Json& m) {
            TimelineMarker marker;
            if (!ReadTime(m, "time", marker.time, error) || !ReadText(m, "signal", marker.signal, error) ||
                !ReadWhole(m, "value", marker.value, error))
                return false;
            // Markers may stand in the file in any order, since AddMarker puts each in its place
            // by time.
            asset->AddMarker(marker.time, std::move(marker.signal), marker.value);
            return true;
        });
    if (!ok) return nullptr;
    return asset;
}

}  // namespace engine
