#pragma once
// The command line of tombgame.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tomb {

struct RunnerOptions {
    std::optional<int64_t> frames;    // --frames N
    std::optional<double> seconds;    // --seconds S
    std::string dataDir;              // --data DIR
    std::string scriptFile;           // --script FILE
    std::string nativeFile;           // --native FILE
    std::vector<std::string> answers; // --answer LINE (repeatable), after the native file
    std::string logFile;              // --log FILE
    bool help = false;                // --help
};

// The options, or nothing with `error` saying what is wrong.
std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string* error);
const char* RunnerUsage();

}  // namespace tomb
