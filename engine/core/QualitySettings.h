#pragma once
// The graphics quality level (an index into the project's level names) and the target frame
// rate. Headless: the values are only stored, for the settings code to read back.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class QualitySettings {
public:
    // "Low", "Medium", "High".
    static const std::vector<std::string>& names();
    static int32_t GetQualityLevel();
    // Out-of-range levels are clamped to the names.
    static void SetQualityLevel(int32_t level, bool applyExpensiveChanges = true);
    // Frames per second the platform should aim for; -1 is the platform default.
    static int32_t targetFrameRate();
    static void SetTargetFrameRate(int32_t fps);
    // Level 2 ("High"), frame rate -1.
    static void Reset();
};

}  // namespace engine
