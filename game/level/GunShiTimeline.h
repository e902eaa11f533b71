#pragma once
// GunShiTimeline: the rolling-stone scene. It reports PlayAnimation with its key before the base
// part, keeps the player and plays covered. Its timeline's markers: "Check" sends playback back
// to 34.41 s every time until the player's weapon rig holds the pistol (then hasPistol is set
// and stays); "CheckComplete" with its number ends the scene when the number is 0 and hasPistol
// is set. Its end, behind the black overlay, puts the player on endPoint (the character
// controller is not toggled); after the wait the director is paused.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/level/PlayerTimeline.h"

namespace Game {

class GunShiTimeline : public PlayerTimeline {
public:
    // The pistol's weapon row and the mark the section repeats from.
    static constexpr int32_t PistolId = 23002;
    static constexpr double LoopMark = 34.41;
    static constexpr const char* CheckSignal = "Check";
    static constexpr const char* CheckCompleteSignal = "CheckComplete";

    // Where the player is left.
    engine::Ref<engine::Transform> endPoint;
    // The player of the current play.
    engine::Ref<Player> _player;
    // The player has been seen holding the pistol.
    bool hasPistol = false;

    const char* kindName() const override { return "GunShiTimeline"; }
    void Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack, const Args& args) override;
    void OnComplete() override { CoveredEnd(); }

    // The "Check" marker.
    void Check();
    // The "CheckComplete" marker with its number.
    void CheckComplete(int32_t index);

protected:
    bool isStory() const override { return true; }
    void OnSignal(const engine::TimelineMarker& marker) override;
    void CleanUp() override { PlacePlayer(_player.Get(), endPoint.Get(), false); }
    void AfterWait() override;
};

}  // namespace Game
