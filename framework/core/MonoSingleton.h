#pragma once
// A manager that lives as a component of the running scene and is found there by type.
//
// Instance() returns the cached component; when the cache is empty or its component has been
// destroyed, it looks the first component of type T on an active object up in the loaded scenes
// (then the keep-alive scene) and caches that. It returns null when there is none, or outside a
// world: a caller that can run while no such component exists checks the result.
// The cache is a handle (engine::Ref), so it never dangles; it is cleared when the application
// quits (OnApplicationQuit: a subclass that overrides it calls this one).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Module {

template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        engine::Ref<T>& cached = Cache();
        T* found = cached.Get();
        if (found) return found;
        engine::World* world = engine::World::Current();
        found = world ? world->FindObjectOfType<T>() : nullptr;
        cached = engine::Ref<T>(found);
        return found;
    }

    // Empty; managers override it.
    virtual void Init() {}

protected:
    MonoSingleton() = default;

    // When an instance is already cached, this component's object is made to survive scene
    // changes. It does not set the cache itself: Instance() does that on its next lookup.
    void Awake() override {
        if (Cache()) engine::DontDestroyOnLoad(gameObject());
    }
    // Empty.
    void OnDestroy() override {}
    void OnApplicationQuit() override { Cache().Reset(); }

private:
    static engine::Ref<T>& Cache() {
        static engine::Ref<T> instance;
        return instance;
    }
};

}  // namespace Module
