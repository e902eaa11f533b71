/*
 * Stores the quality level and target frame rate in one process-wide state that the setters
 * overwrite and Reset returns to its defaults.
 */
#include "engine/core/QualitySettings.h"

#include <algorithm>

namespace engine {
namespace {

struct QualityState {
    int32_t level = 2;
    int32_t targetFrameRate = -1;
};

QualityState& S() {
    static QualityState state;
    return state;
}

}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> levels = {"Low", "Medium", "High"};
    return levels;
}

int32_t QualitySettings::GetQualityLevel() { return S().level; }

void QualitySettings::SetQualityLevel(int32_t level, bool applyExpensiveChanges) {
    (void)applyExpensiveChanges;
    // With three names, level 7 is stored as 2 and -1 as 0, so the stored level stays a valid
    // index into names().
    S().level = std::clamp(level, 0, static_cast<int32_t>(names().size()) - 1);
}

int32_t QualitySettings::targetFrameRate() { return S().targetFrameRate; }
void QualitySettings::SetTargetFrameRate(int32_t fps) { S().targetFrameRate = fps; }
void QualitySettings::Reset() { S() = QualityState{}; }

}  // namespace engine
