#pragma once
// The tutorials' completion as the screens read it. The tutorial registry is not part of this
// build: every tutorial counts as complete, which is the registry's own answer for a tutorial
// that is not registered. A registry, once built, answers through `source`.
#include <cstdint>
#include <functional>

namespace Game {

class TutorialState {
public:
    // The tutorial numbers the screens ask about (the registry's names and values).
    static constexpr int32_t WeaponFire = 6;
    static constexpr int32_t WeaponUpgrade = 8;

    static std::function<bool(int32_t)>& source() {
        static std::function<bool(int32_t)> answer;
        return answer;
    }
    static bool CompleteTeaching(int32_t name) { return source() ? source()(name) : true; }
};

}  // namespace Game
