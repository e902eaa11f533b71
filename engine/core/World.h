#pragma once
// World: owns the scenes, their objects and components, the routine queues, and runs one frame
// per Step(dt). Nothing else advances time. One World is current at a time (the latest one
// constructed and not yet destroyed); static helpers (Find, DontDestroyOnLoad, waits) use it.
//
// The frame (World::Step), in this fixed order:
//   1. time          Time::BeginFrame: delta, unscaled delta, scale, frame count
//   2. input         Input::BeginFrame: the input source, then injected keys
//   3. fixed steps   FixedUpdate per step: an accumulator of scaled time at the fixed step length;
//                    no step when the step length or the scale is 0; at most
//                    Time::maximumFixedSteps() per frame, the rest of the time is dropped.
//                    After each step's FixedUpdate: the physics step (engine/physics/PhysicsScene.h:
//                    sync, one Bullet step, poses written back, pairs found), then its trigger and
//                    collision events
//   4. start hooks   Start of components enabled since the last start phase
//   5. updates       Update in execution order (the entry component first: back key, hook
//                    lists, the network clients, the framework's system tick)
//   6. routines      the frame waits (next frame, seconds, until, enumerators) resume
//   7. asset completions   seam: SetPhase(FramePhase::AssetCompletions, ...)
//   8. tweens        the world's TweenManager (engine/tween), then the seam SetPhase(FramePhase::Tweens, ...)
//   8a. agents       the world's NavMeshWorld (engine/navigation): navigation agents plan and move
//   8b. animators    the world's AnimatorSystem (engine/animation): each active animator moves, in
//                    creation order, after the agents' moves
//   9. late updates  LateUpdate in execution order
//      visibility    Renderer::UpdateVisibility: renderers against the enabled cameras' views;
//                    changes reach the objects' IVisibilityHandler components
//  10. end of frame  EndOfFrame waits resume
//  11. destruction   deferred Destroy takes effect; memory of everything destroyed is freed
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Waits.h"

namespace engine {

class AnimatorSystem;
class TweenManager;
class PhysicsScene;
class NavMeshWorld;

enum class LoadSceneMode : uint8_t { Single, Additive };
enum class FramePhase : uint8_t { AssetCompletions, Tweens };

class World {
public:
    // A world with one empty active scene named "Main" and the keep-alive scene. Resets Time
    // and Input.
    World();
    // Shutdown(), then frees everything.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world, or null.
    static World* Current();

    // Runs exactly one frame of unscaled length dt seconds.
    void Step(float dt);
    // Destroys every object (OnDisable, OnDestroy) and ends every routine. Idempotent.
    void Shutdown();

    // Scenes.
    // Loads an empty scene. Single: it becomes active and every other scene (not the keep-alive
    // one) is unloaded; Additive: it joins the loaded ones.
    Scene* LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Additive);
    // Destroys the scene's objects at once; the last loaded scene cannot be unloaded (logged).
    // When it was active, the first remaining scene becomes active.
    bool UnloadScene(Scene* scene);
    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(std::string_view name) const;
    int32_t sceneCount() const { return static_cast<int32_t>(scenes_.size()); }
    Scene* GetSceneAt(int32_t index) const;
    Scene* keepAliveScene() const { return keepAlive_.get(); }
    // Moves the object's root (and so the object) into the keep-alive scene.
    void DontDestroyOnLoad(SceneObject* object);

    // Objects.
    // A new active object: a child of parent, or a root of the active scene.
    SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Destruction at the end of this frame (children included; a component alone is allowed).
    void Destroy(Object* object);
    // Destruction now: OnDisable, OnDestroy, handles read none; memory freed at the frame's end.
    void DestroyImmediate(Object* object);
    // True while the component's destruction (or its object's, or an ancestor's) was asked for
    // and has not finished yet.
    bool DestroyPending(const Component* component) const {
        if (component->destroying_ || component->object_->destroying_) return true;
        return !pendingDestroy_.empty() && DestroyRequested(component);
    }
    // Deferred destructions asked for since the last flush (it only grows within a frame).
    size_t pendingDestroyCount() const { return pendingDestroy_.size(); }
    // An active object by path: "Name" anywhere, "Root/Child" (or "/Root/Child") from a root,
    // in every loaded scene and then the keep-alive one.
    SceneObject* Find(std::string_view path) const;
    // The first component of type T on an object active in the hierarchy (inactive ones too when
    // asked), scenes in load order, then the keep-alive scene.
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Application events, to every live component whose Awake ran.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Seams for later services: a handler run at its phase of every frame (inside Guarded).
    void SetPhase(FramePhase phase, std::function<void()> handler);

    // The world's tweens (engine/tween/TweenManager.h), updated at phase 8.
    TweenManager& tweens() { return *tweenManager_; }
    // The world's animators (engine/animation/AnimatorSystem.h), moved after the tweens.
    AnimatorSystem& animators() { return *animators_; }
    // The world's navigation (engine/navigation/NavMeshWorld.h): its agents move at phase 8a.
    NavMeshWorld& navigation() { return *navigation_; }

    // The world's colliders and bodies (engine/physics/PhysicsScene.h), stepped at phase 3.
    PhysicsScene& physics() { return *physicsScene_; }

    // The routine queues (frame waits at phase 6, end-of-frame waits at phase 10).
    WaitQueue& FrameWaits() { return frameWaits_; }
    WaitQueue& EndOfFrameWaits() { return endOfFrameWaits_; }

    // Bookkeeping, for tests and the runner.
    bool inFrame() const { return inFrame_; }
    size_t objectCount() const { return objects_.size(); }
    // Objects and components destroyed but not yet freed.
    size_t pendingFreeCount() const { return deadObjects_.size() + deadComponents_.size(); }

private:
    friend class SceneObject;
    friend class Component;
    friend class Behaviour;
    friend class Transform;
    friend class ConstructionScope;

    bool DestroyRequested(const Component* component) const;

    // Frame phases.
    void RunFixedSteps();
    void RunStartHooks();
    void RunUpdates();
    void RunLateUpdates();
    void RunPhase(FramePhase phase);
    void FlushDestroyed();

    // Lifecycle.
    void OnAttached(Component* c);
    void Activate(SceneObject* o);
    void Deactivate(SceneObject* o);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void RequestStart(Component* c);
    void SetHierarchyFlags(SceneObject* o, bool parentActive);
    void DestroyObjectNow(SceneObject* o);
    void DestroyComponentNow(Component* c);
    void MarkSubtree(SceneObject* o, std::vector<SceneObject*>& out);
    void CompactRunLists();
    void AddToRunLists(const std::vector<Component*>& added);
    void ForEachLiveComponent(const std::function<void(Component*)>& f);

    // Hierarchy.
    void RemoveFromSiblings(SceneObject* o);
    void SetSceneRecursive(SceneObject* o, Scene* s);
    void EndConstruction();

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> keepAlive_;
    Scene* active_ = nullptr;

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<std::unique_ptr<Scene>> deadScenes_;
    std::vector<ObjectId> pendingDestroy_;

    // Run lists: started, enabled components with that hook, in execution order. Entries of
    // disabled components stay (skipped) until compacted at the end of the frame.
    std::vector<Component*> updates_, fixedUpdates_, lateUpdates_;
    std::vector<ObjectId> startQueue_, joinQueue_;

    WaitQueue frameWaits_;
    WaitQueue endOfFrameWaits_;
    std::unique_ptr<TweenManager> tweenManager_;
    std::unique_ptr<AnimatorSystem> animators_;
    std::unique_ptr<PhysicsScene> physicsScene_;
    std::unique_ptr<NavMeshWorld> navigation_;
    std::function<void()> assetCompletions_, tweens_;
    double fixedAccumulator_ = 0;

    int32_t constructionDepth_ = 0;
    std::vector<ObjectId> constructed_;
    bool inFrame_ = false;
    bool shutDown_ = false;
    bool orderDirty_ = false;
    bool runListHoles_ = false;  // some run-list entry belongs to a disabled component
};

// Builds a tree without hooks: objects created while a scope is alive get no Awake / OnEnable
// until the outermost scope ends; then the activation hooks run over each new tree, parents
// first (what instantiating a stored object tree needs: references are resolved in between).
class ConstructionScope {
public:
    explicit ConstructionScope(World& world);
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

private:
    World& world_;
};

// Shorthands on the object's own world.
void Destroy(Object* object);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(SceneObject* object);

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    auto scan = [&](const Scene& s) {
        for (SceneObject* root : s.GetRootGameObjects())
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    };
    for (const auto& s : scenes_) scan(*s);
    scan(*keepAlive_);
    return out;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    auto scan = [&](const Scene& s) -> T* {
        for (SceneObject* root : s.GetRootGameObjects())
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    };
    for (const auto& s : scenes_)
        if (T* t = scan(*s)) return t;
    return scan(*keepAlive_);
}

}  // namespace engine
