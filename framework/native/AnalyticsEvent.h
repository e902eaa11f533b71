#pragma once
// The one call through which game code reports its events.
#include <string_view>

#include "framework/native/AnalyticsType.h"

namespace Module {

class AnalyticsEvent {
public:
    // Reports (type, targetId) with the running mission's id when `mission` is set (0 when no
    // level runs), else 0, to Analytics::SendEvent. An empty target stands for "no target".
    static void SendEvent(AnalyticsType type, std::string_view targetId, bool mission);
};

}  // namespace Module
