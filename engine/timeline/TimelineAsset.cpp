#include "engine/timeline/TimelineAsset.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TimelineAsset::AddTrack(std::string name, std::string type) {
    tracks_.push_back({std::move(name), std::move(type)});
}

std::vector<PlayableBinding> TimelineAsset::outputs() const {
    std::vector<PlayableBinding> out;
    out.reserve(tracks_.size());
    for (size_t i = 0; i < tracks_.size(); ++i) {
        out.push_back({tracks_[i].name, tracks_[i].type, static_cast<int32_t>(i)});
    }
    return out;
}

void TimelineAsset::AddMarker(double time, std::string signal) {
    const auto at = std::upper_bound(markers_.begin(), markers_.end(), time,
                                     [](double t, const TimelineMarker& m) { return t < m.time; });
    markers_.insert(at, {time, std::move(signal)});
}

namespace {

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
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0) {
        error = std::string(key) + " must be a number of seconds, at least 0";
        return false;
    }
    out = v.get<double>();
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

}  // namespace

std::shared_ptr<TimelineAsset> TimelineAsset::Read(std::string address, std::string_view bytes, std::string& error) {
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
    for (const char* list : {"tracks", "markers"}) {
        if (doc.contains(list) && !doc.at(list).is_array()) {
            error = std::string(list) + " must be a list";
            return nullptr;
        }
    }
    if (doc.contains("tracks")) {
        for (const Json& t : doc.at("tracks")) {
            if (!t.is_object() || !OnlyKeys(t, {"name", "type"}, "track", error)) {
                if (error.empty()) error = "a track is a JSON object";
                return nullptr;
            }
            TimelineTrack track;
            if (!ReadText(t, "name", track.name, error) || !ReadText(t, "type", track.type, error)) return nullptr;
            asset->AddTrack(std::move(track.name), std::move(track.type));
        }
    }
    if (doc.contains("markers")) {
        for (const Json& m : doc.at("markers")) {
            if (!m.is_object() || !OnlyKeys(m, {"time", "signal"}, "marker", error)) {
                if (error.empty()) error = "a marker is a JSON object";
                return nullptr;
            }
            TimelineMarker marker;
            if (!ReadTime(m, "time", marker.time, error) || !ReadText(m, "signal", marker.signal, error)) return nullptr;
            asset->AddMarker(marker.time, std::move(marker.signal));
        }
    }
    return asset;
}

}  // namespace engine
