#pragma once
// What the framework reads of the running level, which the game owns: the game's level runner
// installs a source while it exists, and without one no level run is active.
#include <cstdint>

namespace Module {

class LevelRunHook {
public:
    using MissionIdSource = int32_t (*)();

    // The table ID of the mission of the running level run; 0 when none runs.
    static int32_t missionId() { return source ? source() : 0; }

    // Installed by the level runner when it is created and removed (nullptr) when it ends.
    static void SetMissionIdSource(MissionIdSource missionIdSource) { source = missionIdSource; }

private:
    static inline MissionIdSource source = nullptr;
};

}  // namespace Module
