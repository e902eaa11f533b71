#pragma once
// GiteUIItem: one talent cell of the talent screen. It shows its talent's icon (full once owned,
// dim otherwise), the lock while locked, the connector once owned, and plays the study and unlock
// effects in real time; the effects are keyed to the cell's object and end when it is disabled.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/player/Gift.h"

namespace Game {

class GiteUIItem final : public engine::Behaviour {
public:
    static constexpr float DimAlpha = 0.35f;
    static constexpr float SelectedScale = 1.2f;
    static constexpr float UnlockDelay = 1;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::SceneObject> selectEffect;
    engine::Ref<engine::SceneObject> lineObj;  // optional connector to the next cell
    engine::Ref<engine::SceneObject> lockIcon;
    engine::Ref<engine::SceneObject> studyEffect;
    engine::Ref<engine::SceneObject> unlockEffect;
    float studyEffectTime = 1.3f;
    float unlockEffectTime = 1;

    std::shared_ptr<Gift> gift;
    engine::Ref<engine::Toggle> toggle;
    bool waitUnlock = false;

    // Keeps the talent, routes the cell's toggle, loads the icon (then runs `callBack`), refreshes.
    void Init(std::shared_ptr<Gift> g, std::function<void()> callBack);
    void Refesh();
    // Locked -> Running, then the unlock effect.
    void Unlock();
    // Learns the talent through the run's talent system and plays the study effect.
    void OnStudy();
    void OnToggleChange(bool b);
    void OnDisable() override;

private:
    static engine::Routine StudyEffect(engine::Ref<GiteUIItem> self);
    static engine::Routine UnlockEffect(engine::Ref<GiteUIItem> self);
    void SetIconAlpha(float alpha);
};

}  // namespace Game
