#pragma once
// Cat: the hidden cat of a level, a fleeing monster the player may sneak up on and grab with the
// stealth button. A grab is remembered per spawner and mission in the player database (a grabbed
// cat is not born again in that mission), grants the reward of common value 33012 five times
// over, and raises onGrab.
#include <cstdint>
#include <string>

#include "framework/core/Delegate.h"
#include "game/monsters/EscapeMonster.h"

namespace Game {

class Cat : public EscapeMonster {
public:
    // The common value naming the grab's reward, and the reward's base count.
    static constexpr int32_t RewardCommonId = 33012;
    static constexpr float RewardCount = 5;

    // Raised after the player grabs a cat and its reward is granted.
    static Module::Delegate<>& onGrab() {
        static Module::Delegate<> event;
        return event;
    }

    // Skipped, and the object destroyed, when this spawner's cat was grabbed in this mission.
    void Born() override;
    // Not fleeing, the player behind it, able to be grabbed, within reach and angle, in clear sight.
    bool canAss() override;
    float stopMoveDistance() const override { return 0.05f; }
    std::string GetLayerDefaultAnimation(int32_t) override { return "Normal"; }
    // Only while alive with a navigation controller.
    bool MoveTo(MoveStyle style, engine::Vector3 point, MoveCallback callback) override;
    // Records the grab, grants the reward with its popup, destroys the cat, plays "daidao_mao",
    // raises onGrab. Once per cat.
    void Grab();

    // This cat's spawner id (0 without a spawner).
    int32_t editorID() const;

private:
    bool grabbed = false;
};

}  // namespace Game
