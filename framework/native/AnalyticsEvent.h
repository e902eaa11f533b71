#pragma once
// The one call through which the game reports its events to analytics.
#include <string>

#include "framework/native/AnalyticsType.h"

namespace Module {

class AnalyticsEvent {
public:
    // Hands (type, targetId, mission id) to Analytics::SendEvent; the mission id is the running
    // mission's (LevelRunHook::missionId(), 0 without a level run) when `mission`, else 0.
    // An empty targetId stands for none. No result, no failure.
    static void SendEvent(AnalyticsType type, const std::string& targetId, bool mission);
};

}  // namespace Module
