#pragma once
// Component: a part of a scene object, with the engine's hooks.
//
// Hook order (the World runs them, each inside Guarded: a throwing hook is logged and the
// frame goes on):
// - Awake: once, when the component is added to an object active in the hierarchy, or at the
//   object's first activation when it was inactive. Runs whether or not the component is enabled.
// - OnEnable: after Awake when enabled, and at every later activation / re-enabling.
// - Start: once, at the start phase of the next frame, before its first Update / FixedUpdate;
//   only while enabled and active (a disabled component starts when enabled again).
// - FixedUpdate, Update, LateUpdate: each fixed step / frame while enabled and active in the
//   hierarchy and started. Only the hooks a class overrides are dispatched.
// - OnDisable: at deactivation / disabling, and before destruction when enabled.
// - OnDestroy: at destruction, for components whose Awake ran.
// - OnApplicationPause, OnApplicationFocus, OnApplicationQuit: to every live component whose
//   Awake ran, active or not.
// The constructor runs before the component is attached: gameObject() is null there.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class World;

class Component : public Object {
public:
    ~Component() override;

    // The object this component is part of (null only inside the constructor).
    SceneObject* gameObject() const { return object_; }
    Transform* transform() const;
    World& world() const;
    const std::string& name() const;
    // Enabled and its object active in the hierarchy (OnEnable ran, OnDisable not yet).
    bool isActiveAndEnabled() const { return enabledNow_; }

    // Components of this object; see SceneObject.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

    // Adopts a routine that already started (see Routine.h): it is stopped when this component's
    // object is deactivated or destroyed, or by StopRoutine / StopAllRoutines. A routine that
    // already ended gives an empty handle; so does starting on an inactive object (logged,
    // and the routine is stopped).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // Routines owned and still running.
    size_t RoutineCount() const { return routines_.size(); }

    // Per-frame hooks of lower order run first (default 0; the entry component uses a negative
    // order to run before every other Update). Set it before Start; a later change applies from
    // the next start phase.
    void SetExecutionOrder(int32_t order);
    int32_t executionOrder() const { return executionOrder_; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

    // Behaviour's enabled flag lives here so that dispatch reads one object.
    bool enabled_ = true;

private:
    friend class World;
    friend class SceneObject;
    friend class Behaviour;
    friend class detail::RoutinePromise;
    void ForgetRoutine(detail::RoutinePromise* p);

    enum HookBits : uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };
    uint8_t DetectHooks();

    SceneObject* object_ = nullptr;
    int32_t executionOrder_ = 0;
    uint8_t hooks_ = 0;          // which per-frame hooks the class overrides
    uint8_t listed_ = 0;         // which run lists hold an entry for it
    bool awoken_ = false;
    bool enabledNow_ = false;    // OnEnable ran and OnDisable not since
    bool started_ = false;
    bool startQueued_ = false;
    bool joinQueued_ = false;
    bool destroying_ = false;
    std::vector<detail::RoutinePromise*> routines_;
};

}  // namespace engine

// The templates above are defined at the end of SceneObject.h.
#include "engine/core/SceneObject.h"
