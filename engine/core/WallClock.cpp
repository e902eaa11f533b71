/*
 * Reads the system clock as 100 ns ticks and holds the replaceable clock source behind WallClock.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

int64_t SystemWallClock::UtcTicks() {
    using namespace std::chrono;
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // A tick is 100 ns, so 1,500 ns after the epoch adds 15 ticks.
    return WallClock::UnixEpochTicks + since / 100;
}

int64_t SystemWallClock::LocalTicks() {
    const int64_t utc = UtcTicks();
    const std::time_t now = static_cast<std::time_t>((utc - WallClock::UnixEpochTicks) / WallClock::TicksPerSecond);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC; one hour ahead adds 3,600 * 10,000,000 ticks.
    return utc + static_cast<int64_t>(local.tm_gmtoff) * WallClock::TicksPerSecond;
}

namespace {
std::shared_ptr<IWallClock>& Slot() {
    static std::shared_ptr<IWallClock> clock = std::make_shared<SystemWallClock>();
    return clock;
}
}  // namespace

IWallClock& WallClock::Source() { return *Slot(); }

void WallClock::SetSource(std::shared_ptr<IWallClock> clock) {
    Slot() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

}  // namespace engine
