/*
 * Sends analytics events to a Java manager object that InitAnalytics fetches and keeps in jo, so
 * that call comes first. The overloads share one native method name and differ in how many texts
 * they pass.
 */
#include "framework/native/AnalyticsSDKAndroid.h"

namespace Module::SDK {

void AnalyticsSDKAndroid::InitAnalytics() {
    jc.emplace(std::string(JavaClassName));
    jo = jc->GetStatic("Instance");
    jo.Call("InitAnalytics");
}

void AnalyticsSDKAndroid::OnEvent(const std::string& eventId, E_AnalyticsType type) {
    // The back end travels as text, for example "FireBase" rather than 1.
    jo.Call("OnEvent", {eventId, EnumToString(type)});
}

void AnalyticsSDKAndroid::OnEvent(const std::string& eventId, const std::string& attributesId, E_AnalyticsType type) {
    jo.Call("OnEvent", {eventId, attributesId, EnumToString(type)});
}

void AnalyticsSDKAndroid::OnEvnet(const std::string& eventId, const std::string& attributesKey,
                                  const std::string& attributesValue, E_AnalyticsType type) {
    jo.Call("OnEvent", {eventId, attributesKey, attributesValue, attributesValue, EnumToString(type)});
}

}  // namespace Module::SDK
