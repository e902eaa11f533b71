/*
 * Starts an encounter cut-scene through the base timeline, then binds the player's and the
 * monster's bodies to it.
 */
#include "game/level/AssExcuteTimeline.h"

#include "engine/animation/Animator.h"
#include "game/player/Player.h"

namespace Game {

void AssExcuteTimeline::Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack, const Args& args) {
    // The base gets a null callback; the real one goes into onFinishEvent before StartDirector, so
    // it is in place once the director runs.
    PlayerTimeline::Play(player, enemy, nullptr, args);
    ShowDirector(true);
    onFinishEvent = std::move(callBack);
    StartDirector();
    BlockBackKey(true);
    BindPlayerBody(dynamic_cast<const Player*>(player));
    if (enemy) {
        engine::Animator* animator = enemy->gameObject()->GetComponentInChildren<engine::Animator>(true);
        Bind(MonsterAnim, animator ? animator->gameObject() : nullptr);
    }
}

}  // namespace Game
