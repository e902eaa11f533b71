/*
 * Passes a game event to the rule matching as a plain number: ThreeDay arrives there as type 24.
 */
#include "framework/native/AnalyticsEvent.h"

#include "framework/core/LevelRunHook.h"
#include "framework/native/Analytics.h"

namespace Module {

void AnalyticsEvent::SendEvent(AnalyticsType type, const std::string& targetId, bool mission) {
    Analytics::SendEvent(static_cast<int32_t>(type), targetId, mission ? LevelRunHook::missionId() : 0);
}

}  // namespace Module
