#pragma once
// MeleeAttackTeaching (MeleeAttack): on the level command "TeachEvent" with "5000", once the
// talent lesson is complete, it turns the player towards the prop of the level's spawner with id
// 0 and lifts the HUD's melee button above a dark mask; a tap inside completes the lesson, then
// presses and releases the button so that the player stabs once. A level without that spawner
// skips the turn.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/progression/Teaching.h"

namespace Game {

class MeleeAttackTeaching : public Teaching {
public:
    static constexpr const char* s_GameUI = "GameUI";
    static constexpr const char* StartArg = "5000";
    static constexpr int32_t FacedSpawnerId = 0;

    explicit MeleeAttackTeaching(TeachingName name) : Teaching(name) {}
    static void Register();

    void InitTeaching() override;
    void GetEvent(const std::string& arg);

    bool gameUIOpen = false;
    // The talent lesson is complete.
    bool giftTeachingComlete = false;
    engine::Ref<GameUI> gameUI;

protected:
    void AppendSteps() override;
    void OnDisarm() override { gameUI = nullptr; }

private:
    engine::Routine Step01();
    void OnClickMelee();
};

}  // namespace Game
