#pragma once
// RotateTeaching (the tutorial "MoveTeaching"): at the start of a level run it teaches looking,
// then walking. The look area is put inside a transparent mask so that only it takes the drags;
// once the summed look drag is longer than 100 screen pixels the mask goes directly beneath the
// move stick, and the stick's first drag completes the lesson. It raises no "GameTeachStart".
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "framework/core/Delegate.h"
#include "game/progression/Teaching.h"

namespace Game {

class RotateTeaching : public Teaching {
public:
    static constexpr const char* s_GameUI = "GameUI";
    // Summed look movement, in screen pixels, that ends the look step.
    static constexpr float RotateDistance = 100.0f;

    explicit RotateTeaching(TeachingName name);
    static void Register();

    void InitTeaching() override;
    void OnEnterBattle();
    void OnRotate(engine::Vector2 position, engine::Vector2 movement, float heldSeconds);
    void OnMove(engine::Vector2 position, engine::Vector2 movement, float heldSeconds);

    bool gameUIOpen = false;
    engine::Ref<GameUI> gameUI;
    engine::Vector2 rotateTemp;
    bool rotateComplete = false;
    bool moveComplete = false;

protected:
    void AppendSteps() override;
    void OnDisarm() override;

private:
    engine::Routine RotateTeach();
    void MoveTeach();

    Module::CallbackKey m_dragKey;
};

}  // namespace Game
