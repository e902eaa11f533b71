#pragma once
// WeakTeaching (StrengthTeaching): when the level's player becomes weak it lifts the strength bar
// above a dark mask; a tap anywhere completes the lesson. It follows the player placed last: each
// placement replaces the one subscription to that player's added states.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/Delegate.h"
#include "game/player/PlayerStation.h"
#include "game/progression/Teaching.h"

namespace Game {

class WeakTeaching : public Teaching {
public:
    explicit WeakTeaching(TeachingName name) : Teaching(name) {}
    static void Register();

    void InitTeaching() override;
    // The player has been placed: its added states are followed from now on.
    void OnEnterBattle();
    void OnAddStation(PlayerStation station);

protected:
    void AppendSteps() override;
    void OnDisarm() override { m_lifted = nullptr; }

private:
    void Step01();
    void OnClickSlider();
    engine::SceneObject* SliderRect() const;

    Module::Subscription m_station;
    engine::Ref<engine::SceneObject> m_lifted;
};

}  // namespace Game
