#pragma once
// The runner's state checkpoints: after every N-th frame and after the last one, the line
// "state hash @<frame>: <16 hex digits>" and, when asked, the digest's text into a file.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace tomb {

class Checkpoints {
public:
    // `every`: the interval of the hash lines (none: no lines); `dumpFile`: where the texts go
    // (empty: nowhere). A dump without an interval is taken after the last frame only.
    Checkpoints(std::optional<int64_t> every, std::string dumpFile) : every_(every), dumpFile_(std::move(dumpFile)) {}
    // Opens the dump file afresh; false with `error` when it cannot be written.
    bool Open(std::string* error);
    // After frame `frame` (counted from 1) ran, its destruction included.
    void AfterFrame(const engine::World& world, int64_t frame);
    // After the run's last frame, unless that frame was just taken.
    void AfterLast(const engine::World& world, int64_t frame);

private:
    void Take(const engine::World& world, int64_t frame);

    std::optional<int64_t> every_;
    std::string dumpFile_;
    std::ofstream dump_;
    int64_t lastTaken_ = -1;
};

}  // namespace tomb
