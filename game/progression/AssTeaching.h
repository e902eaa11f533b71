#pragma once
// AssTeaching (AssTeaching): when a stealth-kill button shows over a monster it turns the player
// towards that monster, waits 0.2 s of real time for the turn and lifts the button above a dark
// mask; a tap inside completes the lesson, then performs the stealth kill. Execution buttons do
// not start it.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/progression/Teaching.h"

namespace Game {

class AssExcuteBtn;
class Monster;

class AssTeaching : public Teaching {
public:
    explicit AssTeaching(TeachingName name) : Teaching(name) {}
    static void Register();

    void InitTeaching() override;
    void OnAddAssMonster(Monster* m, bool isAss, AssExcuteBtn* btn);

    // The button whose appearance started the lesson; none once it ends.
    engine::Ref<AssExcuteBtn> assBtn;

protected:
    void AppendSteps() override;
    void OnDisarm() override { assBtn = nullptr; }

private:
    engine::Routine Step01();
    void OnClickAss();
};

}  // namespace Game
