#pragma once
// A clock whose elapsed time survives a restart: it is kept as a float under
// "LocalClock" + uid in the preference store, saved at every new whole second once ReadData has
// attached the handlers, and deleted when the clock completes.
#include <optional>
#include <string>
#include <string_view>

#include "framework/time/LocalClockBase.h"

namespace Module {

class LocalClock : public LocalClockBase {
public:
    // ID uid (a text key); the stored elapsed seconds, when present, become the current time.
    // Not started.
    explicit LocalClock(std::string uid, float time = Unlimited);

    // With data, the current time becomes its float value (unreadable text: 0); then the second
    // and completion handlers are attached (again at each call).
    void ReadData(std::optional<std::string_view> data);
    void Save() override;
};

}  // namespace Module
