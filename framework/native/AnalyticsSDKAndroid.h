#pragma once
// The analytics bridge of the Android build: every event goes to "OnEvent" of the native manager
// "halvren.analytics.AnalyticsManager", the back end passed last as its member name. The iOS
// form keeps the base defaults.
#include <optional>

#include "engine/native/JavaBridge.h"
#include "framework/native/AnalyticsSDKBase.h"

namespace Module::SDK {

class AnalyticsSDKAndroid : public AnalyticsSDKBase {
public:
    static constexpr std::string_view JavaClassName = "halvren.analytics.AnalyticsManager";

    // Looks up the manager and calls "InitAnalytics".
    void InitAnalytics() override;
    // "OnEvent" (eventId, back end).
    void OnEvent(const std::string& eventId, E_AnalyticsType type) override;
    // "OnEvent" (eventId, attributesId, back end).
    void OnEvent(const std::string& eventId, const std::string& attributesId, E_AnalyticsType type) override;
    // "OnEvent" (eventId, attributesKey, attributesValue, attributesValue, back end).
    void OnEvnet(const std::string& eventId, const std::string& attributesKey, const std::string& attributesValue,
                 E_AnalyticsType type) override;

    std::optional<engine::JavaClass> jc;
    engine::JavaObject jo;
};

class AnalyticsSDKIOS : public AnalyticsSDKBase {};

}  // namespace Module::SDK
