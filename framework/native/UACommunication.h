#pragma once
// The four receiver components of the object "UACommunication": each takes its native messages
// by method name and hands them to its bridge, reached through SDKMgr at the time of the
// message (a message for a bridge that does not exist yet is logged and dropped).
//   AdUACommunication             "OnAdStateChange", "Back"
//   PayUACommunication            "PayCallBack", "RecoveryOrder", "ConsumeOrder", "QuerySkuDetails"
//   InputUACommunication          "OnInputShowChange", "OnInputValueChange"
//   AntiaddictionUACommunication  "AntiaddictionLoginState"
// Payment replies and typed texts are logged by size only.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/native/NativeMessages.h"

namespace Module::SDK {

class AdUACommunication : public engine::Component, public engine::INativeMessageReceiver {
public:
    bool OnNativeMessage(std::string_view method, const std::string& text) override;
    // A decimal state code (white space allowed); another text is logged and dropped.
    void OnAdStateChange(const std::string& state);
    // Raises the event "Back".
    void Back();
};

class PayUACommunication : public engine::Component, public engine::INativeMessageReceiver {
public:
    bool OnNativeMessage(std::string_view method, const std::string& text) override;
    void PayCallBack(const std::string& state);
    void RecoveryOrder(const std::string& sku);
    void ConsumeOrder(const std::string& state);
    void QuerySkuDetails(const std::string& state);
};

class InputUACommunication : public engine::Component, public engine::INativeMessageReceiver {
public:
    bool OnNativeMessage(std::string_view method, const std::string& text) override;
    void OnInputShowChange(const std::string& isShow);
    void OnInputValueChange(const std::string& value);
};

class AntiaddictionUACommunication : public engine::Component, public engine::INativeMessageReceiver {
public:
    bool OnNativeMessage(std::string_view method, const std::string& text) override;
    void AntiaddictionLoginState(const std::string& state);
};

}  // namespace Module::SDK
