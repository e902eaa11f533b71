#pragma once
// WeaponChangeTeaching (WeaponChange): once the weapon upgrade lesson is complete, in a level,
// with more than 2 owned weapons or more than 1 skill talent, it lifts the HUD's weapon button
// above a dark mask; a tap inside completes the lesson, then opens the selector. It tries to
// start when a weapon is got, a talent is learned, the player is placed (prerequisite met) or the
// upgrade lesson completes.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/progression/Teaching.h"

namespace Game {

class WeaponChangeTeaching : public Teaching {
public:
    static constexpr const char* s_GameUI = "GameUI";

    explicit WeaponChangeTeaching(TeachingName name) : Teaching(name) {}
    static void Register();

    void InitTeaching() override;
    // Starts (pausing the level) when every condition holds.
    void TryStart();

    bool gameUIOpen = false;
    // The weapon upgrade lesson is complete.
    bool giftTeachingComlete = false;
    engine::Ref<GameUI> gameUI;

protected:
    void AppendSteps() override;
    void OnDisarm() override { gameUI = nullptr; }

private:
    engine::Routine TryStartAfterFrame();
    engine::Routine Step01();
    void OnClickWeapon();
};

}  // namespace Game
