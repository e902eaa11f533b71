#pragma once
// StoryTimeline: a story scene played by its key. It reports PlayAnimation with its key (the
// running mission attached) before the base part, keeps the player, and plays covered; its end,
// behind the black overlay, puts the player on endPoint (the character controller off for the
// move and on again).
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/level/PlayerTimeline.h"

namespace Game {

class StoryTimeline : public PlayerTimeline {
public:
    // Where the player is left.
    engine::Ref<engine::Transform> endPoint;
    // The player of the current play.
    engine::Ref<Player> _player;

    const char* kindName() const override { return "StoryTimeline"; }
    void Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack, const Args& args) override;
    void OnComplete() override { CoveredEnd(); }

protected:
    bool isStory() const override { return true; }
    void CleanUp() override { PlacePlayer(_player.Get(), endPoint.Get(), true); }
};

}  // namespace Game
