#pragma once
// EndTimeline: a level-end scene. Not covered at the start: it keeps the callback, shows the
// director's object, puts each of its cameras at index 0 of the camera stack in list order,
// waits 0.3 s of real time, starts the director, fades the overlay out over 0.25 s and marks
// itself playing. No back-key step, no binding. Its end covers the screen, takes its cameras out
// of the stack and leaves the overlay black for the end flow to open.
//
// While it plays with updateCamera set, each frame after the timeline has moved its cameras, the
// game's camera rig (CameraCtrl::trans) takes the rotation of its first camera; its late hook
// runs after the first-person rig's, which would otherwise turn the camera back to the eye.
// Destroying it resets the rig when updateCamera is set.
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "game/level/PlayerTimeline.h"

namespace Game {

class EndTimeline : public PlayerTimeline {
public:
    // The game's camera rig follows the first scene camera.
    bool updateCamera = false;
    // The scene's cameras.
    std::vector<engine::Ref<engine::Camera>> _camera;
    // Playing: false until the director has started.
    bool isPlay = false;

    // After the first-person rig's late hook.
    static constexpr int32_t kExecutionOrder = 200;

    EndTimeline() { SetExecutionOrder(kExecutionOrder); }
    const char* kindName() const override { return "EndTimeline"; }
    void Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack, const Args& args) override;
    void OnComplete() override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static engine::Routine StartRoutine(engine::Ref<EndTimeline> self, Module::ObjectKey owner);
};

}  // namespace Game
