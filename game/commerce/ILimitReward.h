#pragma once
// An in-level limited offer as the level's offer controller drives it: whether it can be shown and
// taken now, the seconds left in its window, the trigger test, the per-frame countdown and the end
// of the level run.
namespace Game {

class ILimitReward {
public:
    virtual ~ILimitReward() = default;
    // The offer can be shown and taken now.
    virtual bool isActive() = 0;
    // Seconds left in its window.
    virtual float remainTime() = 0;
    // Tests the offer's condition and arms it when met.
    virtual void TryTrigger() = 0;
    // Advances its countdown by one frame.
    virtual void OnUpdate() = 0;
    // The level run ends.
    virtual void OnExitBattle() = 0;
};

}  // namespace Game
