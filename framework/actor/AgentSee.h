#pragma once
// AgentSee: an agent's eye, a scene component. Every frame (before the default-order updates, so
// its owner reads this frame's view) it tests each registered sight target in list order:
// a target that is sensable and seen joins the view (onFousTarget); one in view that is not
// leaves it (onLoseTarget) and ends that frame's pass, later targets waiting for the next frame.
//
// SeeTarget: the flat angle to the target within viewAngle / 2 and the distance within
// viewDistance (Distance), the target strictly inside the view pyramid (Cone), and a clear ray
// from the eye on layerMask; then onSenserTarget, raised in every frame the target is seen (in
// the first before onFousTarget). A target straight above has no flat direction: its angle is 0.
//
// A pass reads the eye's pose and builds its pyramid once, before its first target.
// A target in view that is disabled is lost at once (its onDisable). Disabling or destroying
// the eye drops its view and its subscriptions silently.
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/actor/AgentSensor.h"
#include "framework/actor/EyeSeeType.h"
#include "framework/actor/ISensorTarget.h"
#include "framework/actor/ViewPyramid.h"
#include "framework/core/Delegate.h"

namespace Module {

class AgentSee : public AgentSensor {
public:
    // The update order of every eye: before the default 0.
    static constexpr int32_t kExecutionOrder = -50;

    AgentSee();

    // The shared list of registered targets, null entries removed (last to first).
    static std::vector<ISensorTarget*>& GetTarget();
    // A target registers itself when its component becomes enabled.
    static void AddSensorTarget(ISensorTarget* tar);
    // A target leaving: raises its onDisable with itself, then it leaves the shared list.
    static void RemoveSensorTarget(ISensorTarget* tar);
    // Empties the shared list (tests, scene reloads).
    static void Reset();

    // Working storage of the cone test, built once.
    ViewPyramid view;
    EyeSeeType seeType = EyeSeeType::Distance | EyeSeeType::Cone;
    // The full vertical opening, degrees.
    float viewAngle = 90;
    float viewDistance = 10;
    // Width over height of the view pyramid.
    float aspect = 1;
    // A designer flag without effect.
    bool debug = false;
    // The targets in view now.
    std::vector<ISensorTarget*> onViewTarget;
    Delegate<ISensorTarget*> onFousTarget;
    Delegate<ISensorTarget*> onLoseTarget;
    Delegate<ISensorTarget*> onSenserTarget;

    // The sight test; raises onSenserTarget when seen.
    bool SeeTarget(ISensorTarget* tar);
    // Into view: onFousTarget, listed, lost when it is disabled.
    void AddToTarget(ISensorTarget* tar);
    // Out of view: onLoseTarget, unlisted, its onDisable left.
    void RemoveFromTarget(ISensorTarget* tar);
    // The far corners of the view pyramid at `distance`.
    void RefreshCornors(float distance);
    // Whether `tar` is inside the pyramid of the corners `cornor` (written into view.cornors).
    bool GetPlane(const std::array<engine::Vector3, 4>& cornor, engine::Vector3 tar);
    // Whether the target is in view now.
    bool InView(const ISensorTarget* tar) const;

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The eye's pose for one pass (or one test).
    struct Pose {
        engine::Vector3 position;
        engine::Vector3 forward;
        float cosHalfAngle;  // the flat test compares cosines: the same order as the angles
    };
    // Reads the pose and, with the cone test, rebuilds the pyramid from it.
    Pose Prepare();
    // The flat angle to the target within viewAngle / 2.
    static bool WithinFlatAngle(engine::Vector3 toTarget, const Pose& pose);
    // The sight test against a prepared pose.
    bool Sees(ISensorTarget* tar, const Pose& pose);
    void DropView();
};

}  // namespace Module
