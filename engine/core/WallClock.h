#pragma once
// The wall clock: local and universal date-time as 100 ns ticks since 0001-01-01 00:00:00.
// Injectable, so every date, login and daily reset can be tested.
#include <cstdint>
#include <memory>

namespace engine {

class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual int64_t LocalTicks() = 0;
    virtual int64_t UtcTicks() = 0;
};

// The machine's clock and time zone.
class SystemWallClock final : public IWallClock {
public:
    int64_t LocalTicks() override;
    int64_t UtcTicks() override;
};

// A clock that stands still until moved; local time is UTC plus a fixed offset.
class ManualWallClock final : public IWallClock {
public:
    explicit ManualWallClock(int64_t localTicks = 0, int64_t utcOffsetTicks = 0)
        : local_(localTicks), offset_(utcOffsetTicks) {}
    int64_t LocalTicks() override { return local_; }
    int64_t UtcTicks() override { return local_ - offset_; }
    void SetLocalTicks(int64_t ticks) { local_ = ticks; }
    void Advance(int64_t ticks) { local_ += ticks; }
    void AdvanceSeconds(double seconds) { local_ += static_cast<int64_t>(seconds * 1e7); }

private:
    int64_t local_;
    int64_t offset_;
};

class WallClock {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static int64_t LocalTicks() { return Source().LocalTicks(); }
    static int64_t UtcTicks() { return Source().UtcTicks(); }
    static IWallClock& Source();
    // Replaces the clock (a null pointer restores the system clock).
    static void SetSource(std::shared_ptr<IWallClock> clock);
};

}  // namespace engine
