#pragma once
// The frame profile: time spent per named part of the frame (the world's phases, the system
// tick's slots, the level's battle systems), summed over the frames while it is on. Off by
// default; a part timed while it is off costs one test of a flag. Real time: what it measures is
// printed, never decided on.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FrameProfile {
public:
    struct Part {
        std::string name;
        int64_t nanoseconds = 0;
        int64_t count = 0;  // times the part ran
    };

    static void SetEnabled(bool enabled);
    static bool enabled() { return Enabled(); }
    // The parts in the order they first ran since the last Clear.
    static const std::vector<Part>& Parts();
    static void Clear();

    // Times its scope into the named part (the name must outlive the profile: a literal or a
    // name kept by its owner).
    class Scope {
    public:
        explicit Scope(std::string_view name) : name_(Enabled() ? name : std::string_view()), began_(name_.empty() ? 0 : Now()) {}
        ~Scope() {
            if (!name_.empty()) Add(name_, Now() - began_);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::string_view name_;
        int64_t began_;
    };

private:
    static bool& Enabled();
    static int64_t Now();
    static void Add(std::string_view name, int64_t nanoseconds);
};

}  // namespace engine
