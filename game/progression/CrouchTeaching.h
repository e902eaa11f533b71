#pragma once
// CrouchTeaching: on the level command "TeachEvent" with "5001" it lifts the HUD's crouch button
// above a dark mask; a tap inside the button completes the lesson, then presses the button so
// that the player crouches through the HUD's own handling.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/progression/Teaching.h"

namespace Game {

class CrouchTeaching : public Teaching {
public:
    static constexpr const char* s_GameUI = "GameUI";
    static constexpr const char* StartArg = "5001";

    explicit CrouchTeaching(TeachingName name);
    static void Register();

    void InitTeaching() override;
    void GetEvent(const std::string& arg);

    bool gameUIOpen = false;
    engine::Ref<GameUI> gameUI;

protected:
    void AppendSteps() override;
    void OnDisarm() override { gameUI = nullptr; }

private:
    engine::Routine Step01();
    void OnClickCrouch();
};

}  // namespace Game
