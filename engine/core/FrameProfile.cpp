/*
 * Sums the time of named scopes into one process-wide list, which keeps its totals when profiling
 * is switched off.
 */
#include "engine/core/FrameProfile.h"

#include <chrono>

namespace engine {
namespace {
std::vector<FrameProfile::Part>& PartList() {
    static std::vector<FrameProfile::Part> parts;
    return parts;
}
}  // namespace

bool& FrameProfile::Enabled() {
    static bool on = false;
    return on;
}

void FrameProfile::SetEnabled(bool enabled) { Enabled() = enabled; }

const std::vector<FrameProfile::Part>& FrameProfile::Parts() { return PartList(); }

void FrameProfile::Clear() { PartList().clear(); }

int64_t FrameProfile::Now() {
    // The steady clock never runs backwards, so a scope's duration can't be negative.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void FrameProfile::Add(std::string_view name, int64_t nanoseconds) {
    // A repeated name adds to its entry: 3 ns then 5 ns gives 8 ns and count 2.
    for (Part& part : PartList()) {
        if (part.name != name) continue;
        part.nanoseconds += nanoseconds;
        ++part.count;
        return;
    }
    PartList().push_back({std::string(name), nanoseconds, 1});
}

}  // namespace engine
