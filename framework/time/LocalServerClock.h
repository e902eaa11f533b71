#pragma once
// A clock that also counts the real time that passed while the application was closed: kept as
// "<elapsed seconds>_<local date-time of the save>" under "LocalServerClock_" + uid in the
// preference store. A restored clock starts at the stored seconds plus the time since the save
// (never less than the stored seconds: a clock set back counts 0) and has an unlimited target;
// a fresh clock gets the given target. The handlers are attached at once.
#include <string>

#include "framework/time/LocalClockBase.h"

namespace Module {

class LocalServerClock : public LocalClockBase {
public:
    explicit LocalServerClock(std::string uid, float time = Unlimited);
    void Save() override;
};

}  // namespace Module
