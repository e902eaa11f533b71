#pragma once
// RunTeaching: on the level command "TeachEvent" with "5003" it stands the player up, refills the
// strength and puts a transparent mask directly beneath the move stick; the lesson completes once
// the player runs (the HUD's run zone). Running is allowed from the lesson's start on.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/progression/Teaching.h"

namespace Game {

class RunTeaching : public Teaching {
public:
    static constexpr const char* s_GameUI = "GameUI";
    static constexpr const char* StartArg = "5003";

    explicit RunTeaching(TeachingName name);
    static void Register();

    void InitTeaching() override;
    void GetEvent(const std::string& arg);

    bool gameUIOpen = false;

protected:
    void AppendSteps() override;

private:
    engine::Routine Step01();
};

}  // namespace Game
