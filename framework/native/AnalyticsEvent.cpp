#include "framework/native/AnalyticsEvent.h"

#include "framework/core/LevelRunHook.h"
#include "framework/native/Analytics.h"

namespace Module {

void AnalyticsEvent::SendEvent(AnalyticsType type, std::string_view targetId, bool mission) {
    const int32_t missionId = mission ? LevelRunHook::missionId() : 0;
    Analytics::SendEvent(static_cast<int32_t>(type), targetId, missionId);
}

}  // namespace Module
