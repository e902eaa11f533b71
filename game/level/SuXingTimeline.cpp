/*
 * Starts the awakening covered and swaps the hands of the player's cut-scene body, which is
 * reached through the player stored in Play.
 */
#include "game/level/SuXingTimeline.h"

#include "engine/animation/Animator.h"
#include "framework/core/ExtendUtil.h"
#include "game/player/Player.h"

namespace Game {

void SuXingTimeline::Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack, const Args& args) {
    PlayerTimeline::Play(player, enemy, nullptr, args);
    // Null when the component is not a Player; ShowHand then does nothing.
    _player = engine::Ref<Player>(dynamic_cast<Player*>(player));
    CoveredStart(std::move(callBack), _player.Get());
}

void SuXingTimeline::OnComplete() {
    ShowHand(false);
    PlayerTimeline::OnComplete();
}

void SuXingTimeline::ShowHand(bool bare) {
    const Player* player = _player.Get();
    engine::Animator* body = player ? player->timelineAnim.Get() : nullptr;
    if (!body) return;
    engine::Transform* root = body->transform();
    // The two children are looked up separately, so a body that lacks one still has the other
    // switched.
    if (engine::Transform* hand = Module::ExtendUtil::GetNameChild(root, Hand, true)) hand->gameObject()->SetActive(bare);
    if (engine::Transform* gloved = Module::ExtendUtil::GetNameChild(root, GlovedHand, true)) gloved->gameObject()->SetActive(!bare);
}

}  // namespace Game
