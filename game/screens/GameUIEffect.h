#pragma once
// GameUIEffect: one pooled picture of the HUD's hurt effects. A continuous one stays owned by its
// entry and is kept on while hits re-arm it (its time runs on the game clock, so a pause holds
// it); a single one shows for its time in real seconds and goes back to its pool.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/player/PooledBehaviour.h"

namespace Game {

class GameUIEffect : public PooledBehaviour {
public:
    float time = 1;
    float tempTime = 0;
    bool isContinue = false;

    void Show();
    void ContinueShow();
    void OnceShow();
    // Hidden and back to its pool.
    void ReturnToPool() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Routine ReturnAfter(engine::Ref<GameUIEffect> self, float seconds);
};

}  // namespace Game
