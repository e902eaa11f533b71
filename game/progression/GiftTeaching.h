#pragma once
// GiftTeaching: the talent lesson. Once the player owns the talent gloves it leads, in five
// steps, from the HUD's upgrade button through the in-level hub's talent button to the talent
// screen: the fourth branch's tab, that branch's first talent, and the study button. Started at
// start-up (gloves already owned) it waits for the HUD of a level and takes the level's locks
// there; since its start does not recur, a level left mid-lesson keeps it started and it begins
// again at its first step.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Routine.h"
#include "game/progression/ScreenTeaching.h"

namespace Game {

class GiftTeaching final : public ScreenTeaching {
public:
    static constexpr int32_t GlovesId = 23001;
    // The talent screen's branch the lesson switches on (the fourth).
    static constexpr size_t Branch = 3;
    static constexpr const char* s_GameUI = "GameUI";
    static constexpr const char* s_Save = "SaveAndGiftUI";
    static constexpr const char* s_GiftUI = "GiftUI";

    explicit GiftTeaching(TeachingName name);
    static void Register();

    void InitTeaching() override;
    void OnGetWeapon(int32_t weaponID);

    bool gameUIOpen = false;
    bool saveUIOpen = false;
    bool giftUIOpen = false;

protected:
    void AppendSteps() override;
    bool StaysReadyOnExit() const override { return true; }

private:
    engine::Routine Step01();
    engine::Routine Step02();
    engine::Routine Step03();
    void Step04();
    void Step05();
};

}  // namespace Game
