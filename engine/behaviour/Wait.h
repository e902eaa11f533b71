#pragma once
// Wait: an action that runs for `waitTime` seconds of scaled game time, counted from the frame in
// which it started, then succeeds (0 or less: on its first tick).
#include "engine/behaviour/Task.h"

namespace engine {

class Wait final : public Action {
public:
    float waitTime = 1.0f;

    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    double startTime_ = 0;
};

}  // namespace engine
