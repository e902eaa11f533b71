#pragma once
// EscapeMonster: a monster that never fights. It wanders under its behaviour tree and flees, on
// the "Escape" tree, when it hears any noise or has seen the player without a break for
// seePlayerEscape seconds of game time. It has no skills, buffs or paralysis.
#include "game/monsters/Monster.h"

namespace Game {

class EscapeMonster : public Monster {
public:
    // Seconds of seeing the player before it flees.
    float seePlayerEscape = 3;
    // Seconds the player has been seen without a break.
    float seePlayerTime = 0;
    // Set by the first Escape, for the life of the monster.
    bool isEscape = false;

    // Switches to the "Escape" tree, breaks off the idle variations, sets isEscape.
    virtual void Escape();
    // Any noise makes it flee, whatever its source.
    void OnHearTarget(engine::Vector3 point, const Module::AgentHear::Args& args) override;

protected:
    // Animator, audio, navigation (unless notNav) and behaviour controllers.
    void AddCtrl() override;
    void Update() override;
};

}  // namespace Game
