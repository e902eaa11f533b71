#pragma once
// The command line of tombgame.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tomb {

// The runner's fixed frame step.
inline constexpr float kRunnerFrameStep = 1.0f / 30.0f;

struct RunnerOptions {
    std::optional<int64_t> frames;    // --frames N
    std::optional<double> seconds;    // --seconds S
    std::string dataDir;              // --data DIR
    std::string scriptFile;           // --script FILE
    std::string nativeFile;           // --native FILE
    std::vector<std::string> answers; // --answer LINE (repeatable), after the native file
    std::string logFile;              // --log FILE
    std::optional<std::string> channel;  // --channel NAME: replaces the configuration's channel
    std::optional<std::string> clock;    // --clock "yyyy-MM-dd HH:mm:ss": the local start time of a stepped clock
    std::optional<int32_t> enterMission;  // --enter MISSION[:FromSave]: the run entered instead of "MainUI"
    bool enterFromSave = false;           // the ":FromSave" form
    std::optional<uint32_t> seed;         // --seed N: the random source's seed before the launch
    std::optional<int64_t> hashEvery;     // --hash-every N: a state hash after every N-th frame and the last
    std::string dumpStateFile;            // --dump-state FILE: the state text at the same frames
    bool help = false;                // --help

    // The frames to run: --frames, or --seconds at the runner's step; none without either.
    std::optional<int64_t> FrameLimit() const;
};

// The options, or nothing with `error` saying what is wrong. Values that name files must not be
// empty; --script and --native must not name a folder.
std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string* error);
// The frames of `seconds` at the runner's step, rounded up and at least one; none when the count
// would not fit the frame counter (or the seconds are not a positive number).
std::optional<int64_t> FramesForSeconds(double seconds);
const char* RunnerUsage();

}  // namespace tomb
