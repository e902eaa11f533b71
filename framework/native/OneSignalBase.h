#pragma once
// The push-notification bridge: a placeholder that accepts every call and does nothing, in every
// form.
#include <cstdint>
#include <string>

namespace Module::SDK {

class OneSignalBase {
public:
    virtual ~OneSignalBase() = default;

    virtual void InitOneSignal() {}
    virtual void PostNotification(const std::string& language, const std::string& message, const std::string& title,
                                  int64_t delay) {
        (void)language;
        (void)message;
        (void)title;
        (void)delay;
    }
    virtual void CancelNotification() {}
};

class OneSignalAndroid : public OneSignalBase {};
class OneSignalIOS : public OneSignalBase {};

}  // namespace Module::SDK
