/*
 * Drives idle variations through animator parameters; both Style and BreakFree restart the timer,
 * so a manual change also delays the next automatic one.
 */
#include "game/monsters/IdleStyle.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "game/monsters/Monster.h"

namespace Game {

void IdleStyle::Update() {
    const Monster* owner = monster.Get();
    if (autoRandomIdle && owner && owner->fightState() == FightState::Normal && owner->moveStyle() == MoveStyle::None) {
        currTime += owner->GetDelatime(false);
        if (currTime >= interval) Style();
    } else {
        currTime = 0;
    }
}

void IdleStyle::Style() {
    engine::Animator* anim = monster ? monster->animator() : nullptr;
    if (anim) {
        // Clears a leftover exit trigger, which could otherwise end the new variation at once.
        anim->ResetTrigger(outFree);
        // The upper bound is exclusive, hence the +1: range {0, 2} draws 0, 1 or 2.
        if (!styleKey.empty()) anim->SetInteger(styleKey, engine::Random::Range(range[0], range[1] + 1));
        anim->SetTrigger(triggerKey);
    }
    currTime = 0;
}

void IdleStyle::BreakFree() {
    engine::Animator* anim = monster ? monster->animator() : nullptr;
    if (anim && !outFree.empty()) anim->SetTrigger(outFree);
    currTime = 0;
}

}  // namespace Game
