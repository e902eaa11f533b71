/*
 * Starts a story scene, storing the player that the covered end will move.
 */
#include "game/level/StoryTimeline.h"

#include "framework/native/AnalyticsEvent.h"
#include "game/player/Player.h"

namespace Game {

void StoryTimeline::Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack, const Args& args) {
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::PlayAnimation, key, true);
    // The base part gets no callback, since CoveredStart takes it over below.
    PlayerTimeline::Play(player, enemy, nullptr, args);
    _player = engine::Ref<Player>(dynamic_cast<Player*>(player));
    CoveredStart(std::move(callBack), _player.Get());
}

}  // namespace Game
