#pragma once
// SuXingTimeline: the awakening ("SuXing"). It keeps the player and plays covered; right after
// the director starts it shows the child "zuoshou" and hides "zuoshouquantao" of the player's
// cut-scene body. Its end is not covered: the two children are swapped back, then the base part.
#include "engine/core/Ref.h"
#include "game/level/PlayerTimeline.h"

namespace Game {

class SuXingTimeline : public PlayerTimeline {
public:
    // Children of the player's cut-scene body: the bare hand and the gloved one.
    static constexpr const char* Hand = "zuoshou";
    static constexpr const char* GlovedHand = "zuoshouquantao";

    // The player of the current play.
    engine::Ref<Player> _player;

    const char* kindName() const override { return "SuXingTimeline"; }
    void Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack, const Args& args) override;
    void OnComplete() override;

protected:
    bool isStory() const override { return true; }
    void OnDirectorStarted() override { ShowHand(true); }

private:
    // The bare hand shown and the gloved one hidden (true), or the other way round.
    void ShowHand(bool bare);
};

}  // namespace Game
