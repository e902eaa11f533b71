#pragma once
// The analytics bridge: named events handed to the native analytics manager, tagged with the
// back end (E_AnalyticsType) that should record them. The base does nothing.
#include <array>
#include <cstdint>
#include <string>

#include "framework/core/EnumNames.h"

namespace Module::SDK {

// The analytics back ends; the native side receives the member's name.
enum class E_AnalyticsType : int32_t { GameAnalytics = 0, FireBase = 1, Adjust = 2 };

constexpr auto EnumMembers(E_AnalyticsType) {
    using M = EnumMember<E_AnalyticsType>;
    return std::array{M{E_AnalyticsType::GameAnalytics, "GameAnalytics"}, M{E_AnalyticsType::FireBase, "FireBase"},
                      M{E_AnalyticsType::Adjust, "Adjust"}};
}

class AnalyticsSDKBase {
public:
    virtual ~AnalyticsSDKBase() = default;

    virtual void InitAnalytics() {}
    virtual void OnEvent(const std::string& eventId, E_AnalyticsType type) {
        (void)eventId;
        (void)type;
    }
    virtual void OnEvent(const std::string& eventId, const std::string& attributesId, E_AnalyticsType type) {
        (void)eventId;
        (void)attributesId;
        (void)type;
    }
    virtual void OnEvnet(const std::string& eventId, const std::string& attributesKey, const std::string& attributesValue,
                         E_AnalyticsType type) {
        (void)eventId;
        (void)attributesKey;
        (void)attributesValue;
        (void)type;
    }
};

// An empty record of the analytics bridge family.
class AnalyticsState {};

}  // namespace Module::SDK
