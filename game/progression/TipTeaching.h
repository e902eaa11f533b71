#pragma once
// TipTeaching: the objective hint lesson. On the level event "5002" it shows the HUD's tip and
// bag buttons, has the player press the tip button, then the option of the hint question that
// shows the objective hint. Only the hint question is taken: a message box shown meanwhile for
// anything else is left alone.
#include <string>

#include "engine/core/Routine.h"
#include "game/progression/ScreenTeaching.h"

namespace Game {

class TipTeaching final : public ScreenTeaching {
public:
    static constexpr const char* s_GameUI = "GameUI";
    static constexpr const char* StartArg = "5002";
    // The text key of the hint question's content.
    static constexpr const char* QuestionKey = "714";
    // Real seconds between the start and the first hint.
    static constexpr float StartDelay = 1;

    explicit TipTeaching(TeachingName name);
    static void Register();

    void InitTeaching() override;
    void GetEvent(const std::string& arg);

    bool gameUIOpen = false;

protected:
    void AppendSteps() override;

private:
    engine::Routine Step01();
    engine::Routine Step02();
    // The message box is shown and asks the hint question.
    static bool QuestionShown();
};

}  // namespace Game
