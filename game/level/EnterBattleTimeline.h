#pragma once
// EnterBattleTimeline: a covered scene with its own camera and music while the player is hidden.
// Before the cut it starts its music (when audioName is set); behind the black overlay it adds
// the player's Story state, hides the player's object, enables the default audio listener and
// puts its camera at index 0 of the camera stack, then shows the director's object. No
// "PlayerAnim" binding. Its end disables the default listener first, then, behind the overlay,
// shows the player's object, removes Story and takes its camera out of the stack.
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "game/level/PlayerTimeline.h"

namespace Game {

class EnterBattleTimeline : public PlayerTimeline {
public:
    // The scene's own camera.
    engine::Ref<engine::Camera> _camera;
    // Background music clip; empty for none.
    std::string audioName;

    const char* kindName() const override { return "EnterBattleTimeline"; }
    void Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack, const Args& args) override;
    void OnComplete() override;

protected:
    void Cover() override;
    void CleanUp() override;

private:
    engine::Ref<Player> m_player;
};

}  // namespace Game
