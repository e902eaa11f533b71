/*
 * Owns scenes and objects, runs the frame and calls the components' lifecycle hooks. Enabling a
 * component runs Awake and OnEnable at once and queues its Start; the start phase then enters it
 * in the run lists that the update phases walk. Disabling leaves it in those lists, and
 * destruction moves its memory to dead lists, until the flush at the end of the frame compacts the
 * first and frees the second. Hooks can change the tree while it is being walked, so flags are set
 * before a hook runs and checked again after it.
 */
#include "engine/core/World.h"

#include "engine/prefs/Prefs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Scene handles are unique in the process, so a reference kept from an ended world never names
// a scene of a later one.
int32_t NextSceneHandle() {
    static int32_t next = 0;
    return ++next;
}

World*& CurrentSlot() {
    static World* current = nullptr;
    return current;
}

// Null both for an id that no longer resolves and for an object that is not a component. The start
// and join queues hold ids for this reason: an entry that died while queued is skipped.
Component* AsComponent(ObjectId id) { return dynamic_cast<Component*>(Object::Resolve(id)); }

}  // namespace

World::World()
    : tweenManager_(std::make_unique<TweenManager>()),
      animators_(std::make_unique<AnimatorSystem>()),
      physicsScene_(std::make_unique<PhysicsScene>()),
      navigation_(std::make_unique<NavMeshWorld>()) {
    // The newest world takes the slot, and the shared time and input state starts over with it.
    CurrentSlot() = this;
    Time::Reset();
    Input::Reset();
    keepAlive_ = std::make_unique<Scene>("DontDestroyOnLoad", NextSceneHandle());
    scenes_.push_back(std::make_unique<Scene>("Main", NextSceneHandle()));
    active_ = scenes_.back().get();
}

World::~World() {
    Shutdown();
    deadComponents_.clear();
    deadObjects_.clear();
    objects_.clear();
    // Cleared only while it still points here; a world created later has taken the slot and must
    // keep it.
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

World* World::Current() { return CurrentSlot(); }

// One frame, top to bottom. The order is fixed (docs/architecture.md, "The frame").
void World::Step(float dt) {
    if (inFrame_) {
        Log::Error("World::Step called inside a frame: ignored");
        return;
    }
    if (shutDown_) return;
    inFrame_ = true;
    using Part = FrameProfile::Scope;
    Time::BeginFrame(dt);  // 1. time
    {
        Part p("frame: input");
        Input::BeginFrame(Time::unscaledTimeAsDouble());  // 2. input
    }
    {
        Part p("frame: fixed steps");
        RunFixedSteps();  // 3. fixed steps
    }
    {
        Part p("frame: start hooks");
        RunStartHooks();  // 4. start hooks of new components
    }
    {
        Part p("frame: updates");
        RunUpdates();  // 5. per-frame hooks
    }
    {
        Part p("frame: routines");
        frameWaits_.Poll();  // 6. routines resume
    }
    {
        Part p("frame: asset completions");
        RunPhase(FramePhase::AssetCompletions);  // 7. asset completions
    }
    {
        Part p("frame: tweens");
        Guarded("Tweens", [this] { tweenManager_->Update(); });  // 8. tweens
        RunPhase(FramePhase::Tweens);
    }
    {
        Part p("frame: navigation");
        Guarded("Navigation", [this] { navigation_->Update(); });  // 8a. agents move
    }
    {
        Part p("frame: animators");
        animators_->Update();  // 8b. animators
    }
    {
        Part p("frame: late updates");
        RunLateUpdates();  // 9. late hooks
    }
    {
        Part p("frame: visibility");
        Guarded("Visibility", [] { Renderer::UpdateVisibility(); });  //  visibility changes
    }
    {
        Part p("frame: end of frame");
        endOfFrameWaits_.Poll();  // 10. end-of-frame routines
    }
    {
        Part p("frame: destruction");
        FlushDestroyed();  // 11. deferred destruction, memory freed
    }
    {
        Part p("frame: preferences");
        Guarded("Prefs", [] { Prefs::FlushIfDirty(); });  //     preferences changed this frame
    }
    inFrame_ = false;
}

void World::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    std::vector<Scene*> all;
    for (const auto& s : scenes_) all.push_back(s.get());
    all.push_back(keepAlive_.get());
    for (Scene* s : all) {
        // A copy, because DestroyObjectNow takes each root out of the scene's own list.
        const std::vector<SceneObject*> roots = s->roots_;
        for (SceneObject* root : roots) DestroyObjectNow(root);
    }
    tweenManager_->Shutdown();
    // Ends the routines that are still waiting after every object's own routines were stopped.
    frameWaits_.DiscardAll();
    endOfFrameWaits_.DiscardAll();
    CompactRunLists();
    deadComponents_.clear();
    deadObjects_.clear();
}

// ---- frame phases ----

void World::RunFixedSteps() {
    const float step = Time::fixedDeltaTime();
    if (step <= 0.0f || Time::timeScale() <= 0.0f) {
        // While time stands still the leftover is dropped, so no old fraction of a step carries
        // over when time runs again.
        fixedAccumulator_ = 0;
        return;
    }
    // Time not used up by whole steps carries over: with a step of 0.02, a frame of 0.05 runs two
    // steps and leaves 0.01, and the next frame of 0.05 makes 0.06 and runs three.
    fixedAccumulator_ += Time::deltaTime();
    // One ten-thousandth of a step, so a sum that rounding left just short of a full step still
    // counts as one.
    const double tolerance = step * 1e-4;
    int32_t steps = 0;
    while (fixedAccumulator_ + tolerance >= step) {
        if (steps >= Time::maximumFixedSteps()) {
            // Past the step limit the whole steps still owed are dropped and only the fraction is
            // kept, so a slow frame does not burden the next ones. With a step of 0.02, a limit of
            // 5 and 0.25 gathered, five steps leave 0.15, which becomes 0.01.
            fixedAccumulator_ = std::fmod(fixedAccumulator_, static_cast<double>(step));
            break;
        }
        fixedAccumulator_ -= step;
        ++steps;
        Time::BeginFixedStep();
        for (size_t i = 0, n = fixedUpdates_.size(); i < n; ++i) {
            Component* c = fixedUpdates_[i];
            if (c->enabledNow_) Guarded("FixedUpdate", [c] { c->FixedUpdate(); });
        }
        Guarded("Physics", [this, step] { physicsScene_->Simulate(step); });
        physicsScene_->DeliverEvents();
        Time::EndFixedStep();
    }
    // A step granted by the tolerance can take the sum slightly below zero.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

void World::RunStartHooks() {
    std::vector<Component*> added;
    std::vector<ObjectId> joins;
    // Swapped out first, so a join requested by a hook during this phase goes into a fresh queue
    // for the next frame.
    joins.swap(joinQueue_);
    for (ObjectId id : joins) {
        Component* c = AsComponent(id);
        if (!c) continue;
        c->joinQueued_ = false;
        // Joins are for components whose Start ran earlier but which are missing from a run list,
        // as after being disabled and enabled again.
        if (c->enabledNow_ && c->started_) added.push_back(c);
    }
    // Components enabled during these Start hooks start at the next frame's start phase.
    std::vector<ObjectId> starts;
    starts.swap(startQueue_);
    for (ObjectId id : starts) {
        Component* c = AsComponent(id);
        if (!c) continue;
        // Cleared even when Start is not run below, so that enabling the component later can queue
        // it again.
        c->startQueued_ = false;
        if (!c->enabledNow_ || c->started_) continue;
        c->started_ = true;
        Guarded("Start", [c] { c->Start(); });
        // Start may have disabled its own component. It is then left out here, and RequestStart
        // queues a join when it is enabled again.
        if (c->enabledNow_) added.push_back(c);
    }
    AddToRunLists(added);
}

void World::AddToRunLists(const std::vector<Component*>& added) {
    auto add = [this](std::vector<Component*>& list, Component* c, uint8_t bit) {
        if (!(c->hooks_ & bit) || (c->listed_ & bit)) return;
        // Sorting is needed only when a newcomer belongs before the last entry: after orders 0 and
        // 5, adding 7 keeps the list sorted, while adding 3 marks it dirty.
        if (!list.empty() && list.back()->executionOrder_ > c->executionOrder_) orderDirty_ = true;
        list.push_back(c);
        c->listed_ |= bit;
    };
    for (Component* c : added) {
        add(updates_, c, Component::kUpdate);
        add(fixedUpdates_, c, Component::kFixedUpdate);
        add(lateUpdates_, c, Component::kLateUpdate);
    }
    if (orderDirty_) {
        auto byOrder = [](const Component* a, const Component* b) { return a->executionOrder_ < b->executionOrder_; };
        // The sort must be stable, so that components of equal order keep the order in which they
        // joined.
        std::stable_sort(updates_.begin(), updates_.end(), byOrder);
        std::stable_sort(fixedUpdates_.begin(), fixedUpdates_.end(), byOrder);
        std::stable_sort(lateUpdates_.begin(), lateUpdates_.end(), byOrder);
        orderDirty_ = false;
    }
}

void World::RunUpdates() {
    // The list only grows at the start phase, so it is stable here; a component disabled or
    // destroyed meanwhile is skipped (its memory lives until the end of the frame).
    for (size_t i = 0, n = updates_.size(); i < n; ++i) {
        Component* c = updates_[i];
        if (c->enabledNow_) Guarded("Update", [c] { c->Update(); });
    }
}

void World::RunLateUpdates() {
    for (size_t i = 0, n = lateUpdates_.size(); i < n; ++i) {
        Component* c = lateUpdates_[i];
        if (c->enabledNow_) Guarded("LateUpdate", [c] { c->LateUpdate(); });
    }
}

void World::SetPhase(FramePhase phase, std::function<void()> handler) {
    (phase == FramePhase::AssetCompletions ? assetCompletions_ : tweens_) = std::move(handler);
}

void World::RunPhase(FramePhase phase) {
    const std::function<void()>& handler = phase == FramePhase::AssetCompletions ? assetCompletions_ : tweens_;
    if (!handler) return;
    const std::function<void()> copy = handler;  // it may replace itself
    Guarded(phase == FramePhase::AssetCompletions ? "Asset completions" : "Tweens", copy);
}

void World::FlushDestroyed() {
    // Destruction requested during this flush (by OnDestroy hooks) is flushed too, a few rounds
    // at most; anything beyond waits for the next frame.
    for (int round = 0; round < 8 && !pendingDestroy_.empty(); ++round) {
        std::vector<ObjectId> ids;
        // The loop walks its own copy, because OnDestroy hooks may call Destroy and grow
        // pendingDestroy_.
        ids.swap(pendingDestroy_);
        for (ObjectId id : ids)
            if (Object* o = Object::Resolve(id)) DestroyImmediate(o);
    }
    // Must come before the dead are freed: the run lists hold raw pointers, and compaction reads
    // flags through them.
    CompactRunLists();
    deadComponents_.clear();
    deadObjects_.clear();
    deadScenes_.clear();
}

void World::CompactRunLists() {
    if (!runListHoles_) return;
    runListHoles_ = false;
    auto compact = [](std::vector<Component*>& list, uint8_t bit) {
        std::erase_if(list, [bit](Component* c) {
            // Judged by the state at this moment, so a component disabled and enabled again since
            // the last compaction keeps its place in the list.
            if (c->enabledNow_) return false;
            // Without clearing the bit, RequestStart would take the component as still listed and
            // never queue it to join again.
            c->listed_ &= static_cast<uint8_t>(~bit);
            return true;
        });
    };
    compact(updates_, Component::kUpdate);
    compact(fixedUpdates_, Component::kFixedUpdate);
    compact(lateUpdates_, Component::kLateUpdate);
}

// ---- lifecycle ----

void World::OnAttached(Component* c) {
    SceneObject* o = c->object_;
    // Objects under construction get their hooks later, when EndConstruction activates them.
    if (o->constructing_ || o->destroying_ || !o->activeInHierarchy_) return;
    EnableComponent(c);
}

void World::EnableComponent(Component* c) {
    SceneObject* o = c->object_;
    auto usable = [c, o] { return !c->destroying_ && !o->destroying_ && !o->constructing_ && o->activeInHierarchy_; };
    // The Transform is a component too, but takes no part in the hooks.
    if (c == o->transform_ || !usable()) return;
    if (!c->awoken_) {
        // Set before the call, so that an Awake which leads back here does not run a second time.
        // Awake does not depend on enabled_: a disabled component on an active object still gets
        // it.
        c->awoken_ = true;
        Guarded("Awake", [c] { c->Awake(); });
    }
    // Everything is tested again because Awake may have disabled or destroyed the component,
    // deactivated its object, or already led to its being enabled.
    if (!c->enabled_ || c->enabledNow_ || !usable()) return;
    c->enabledNow_ = true;
    Guarded("OnEnable", [c] { c->OnEnable(); });
    if (c->enabledNow_) RequestStart(c);
}

void World::DisableComponent(Component* c) {
    if (!c->enabledNow_) return;
    // Cleared before the hook, so a nested call from OnDisable returns at once and the update
    // loops skip the component from here on.
    c->enabledNow_ = false;
    if (c->listed_) runListHoles_ = true;
    Guarded("OnDisable", [c] { c->OnDisable(); });
}

void World::RequestStart(Component* c) {
    // A component that never started goes through the start queue, which also lists it. One that
    // has started needs only to join, and only if a hook it has is missing from listed_: with
    // Update and LateUpdate hooks but only the Update bit set, it joins again. The queued flags
    // keep an id from entering a queue twice.
    if (!c->started_) {
        if (!c->startQueued_) {
            c->startQueued_ = true;
            startQueue_.push_back(c->Id());
        }
    } else if ((c->listed_ & c->hooks_) != c->hooks_ && !c->joinQueued_) {
        c->joinQueued_ = true;
        joinQueue_.push_back(c->Id());
    }
}

void World::SetHierarchyFlags(SceneObject* o, bool parentActive) {
    // Sets flags only and runs no hooks; those come from Activate and Deactivate, which rely on
    // these flags being up to date.
    o->activeInHierarchy_ = parentActive && o->activeSelf_;
    for (SceneObject* child : o->children_) SetHierarchyFlags(child, o->activeInHierarchy_);
}

// Awake / OnEnable over a subtree that became active, parents first, each object's components in
// order. Hooks may change the tree: every step re-checks.
void World::Activate(SceneObject* o) {
    if (o->constructing_ || o->destroying_ || !o->activeInHierarchy_) return;
    // Indexed, not iterated, because a hook may add components or children and so reallocate the
    // vector.
    for (size_t i = 0; i < o->components_.size(); ++i) {
        EnableComponent(o->components_[i].get());
        if (!o->activeInHierarchy_) return;
    }
    for (size_t i = 0; i < o->children_.size(); ++i) Activate(o->children_[i]);
}

// OnDisable over a subtree that became inactive; owned routines stop.
void World::Deactivate(SceneObject* o) {
    if (o->constructing_ || o->activeInHierarchy_) return;
    for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        c->StopAllRoutines();
        DisableComponent(c);
        // OnDisable may have activated the object again; the rest of it must then stay enabled.
        if (o->activeInHierarchy_) return;
    }
    // A child that is inactive by itself was inactive before its parent changed, so its subtree
    // has nothing to disable.
    for (size_t i = 0; i < o->children_.size(); ++i)
        if (o->children_[i]->activeSelf_) Deactivate(o->children_[i]);
}

void World::MarkSubtree(SceneObject* o, std::vector<SceneObject*>& out) {
    // The whole subtree is marked before any hook runs, so a hook that destroys a part of it again
    // returns at once. Parents enter the list ahead of their children.
    o->destroying_ = true;
    out.push_back(o);
    for (SceneObject* child : o->children_) MarkSubtree(child, out);
}

void World::DestroyObjectNow(SceneObject* o) {
    if (o->destroying_) return;
    std::vector<SceneObject*> tree;
    MarkSubtree(o, tree);
    // Gathered now because the flags it depends on are cleared just below.
    std::vector<SceneObject*> wasActive;
    for (SceneObject* x : tree)
        if (x->activeInHierarchy_ && !x->constructing_) wasActive.push_back(x);
    // Cleared for the whole tree before the first hook, so every OnDisable sees it inactive and
    // EnableComponent refuses to enable anything in it.
    for (SceneObject* x : tree) x->activeInHierarchy_ = false;
    // OnDisable for what was active, then OnDestroy for every component whose Awake ran.
    for (SceneObject* x : wasActive)
        for (size_t i = 0; i < x->components_.size(); ++i) {
            Component* c = x->components_[i].get();
            c->StopAllRoutines();
            DisableComponent(c);
        }
    for (SceneObject* x : tree)
        for (size_t i = 0; i < x->components_.size(); ++i) {
            Component* c = x->components_[i].get();
            c->destroying_ = true;
            // Repeated because the OnDisable hooks may have started new routines; the last pass
            // below does the same for OnDestroy.
            c->StopAllRoutines();
            if (c->awoken_) Guarded("OnDestroy", [c] { c->OnDestroy(); });
        }
    // Has to precede clearing parent_, which decides whether the object is taken from its parent's
    // children or from the scene's roots.
    RemoveFromSiblings(o);
    o->parent_ = nullptr;
    o->transform_->InvalidateWorldPose();
    for (SceneObject* x : tree) {
        for (const auto& c : x->components_) {
            c->StopAllRoutines();
            c->enabledNow_ = false;
            if (c->listed_) runListHoles_ = true;
            c->MarkDestroyed();
        }
        x->MarkDestroyed();
        // Out of the live list (swap with the last), into the list freed at the frame's end.
        const size_t index = x->storageIndex_;
        // Removal without shifting: taking a out of [a, b, c] gives [c, b, a], c gets index 0, and
        // a is popped off the end. The moved object must learn its new index, or its own removal
        // would later take out another object.
        std::swap(objects_[index], objects_.back());
        objects_[index]->storageIndex_ = index;
        deadObjects_.push_back(std::move(objects_.back()));
        objects_.pop_back();
    }
}

void World::DestroyComponentNow(Component* c) {
    SceneObject* o = c->object_;
    // When the whole object is being destroyed, DestroyObjectNow sees to its components.
    if (c->destroying_ || o->destroying_) return;
    if (c == o->transform_) {
        Log::Error("The Transform of '" + o->name_ + "' cannot be destroyed; destroy the object instead");
        return;
    }
    c->destroying_ = true;
    c->StopAllRoutines();
    DisableComponent(c);
    if (c->awoken_) Guarded("OnDestroy", [c] { c->OnDestroy(); });
    c->StopAllRoutines();
    c->enabledNow_ = false;
    if (c->listed_) runListHoles_ = true;
    auto it = std::find_if(o->components_.begin(), o->components_.end(), [c](const auto& p) { return p.get() == c; });
    if (it != o->components_.end()) {
        // Moved, not freed, since the component may be destroying itself from one of its own
        // hooks, or a run list may still point to it.
        deadComponents_.push_back(std::move(*it));
        o->components_.erase(it);
    }
    c->MarkDestroyed();
}

void World::Destroy(Object* object) {
    if (!object || object->IsDestroyed()) return;
    // Only the id is kept, so asking twice does no harm: by the second entry the object is already
    // destroyed and is passed over.
    pendingDestroy_.push_back(object->Id());
}

// Whether the component, its object or one above it waits in the deferred-destruction list.
bool World::DestroyRequested(const Component* component) const {
    // Sees only requests still waiting; FlushDestroyed takes the ids of a round out of this list
    // before it destroys them.
    for (const ObjectId id : pendingDestroy_) {
        if (id == component->Id()) return true;
        for (const Transform* t = component->transform(); t; t = t->parent())
            if (t->gameObject()->Id() == id) return true;
    }
    return false;
}

void World::DestroyImmediate(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        DestroyObjectNow(o);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(c);
    }
}

void World::ForEachLiveComponent(const std::function<void(Component*)>& f) {
    // Ids are collected first and resolved one by one, because f may destroy components or change
    // the tree. Those destroyed on the way are skipped, and those that appear meanwhile are not
    // visited. Disabled and inactive components are included as long as their Awake ran.
    std::vector<ObjectId> ids;
    std::function<void(SceneObject*)> collect = [&](SceneObject* o) {
        for (const auto& c : o->components_)
            if (c.get() != o->transform_ && c->awoken_ && !c->destroying_) ids.push_back(c->Id());
        for (SceneObject* child : o->children_) collect(child);
    };
    for (const auto& s : scenes_)
        for (SceneObject* root : s->roots_) collect(root);
    for (SceneObject* root : keepAlive_->roots_) collect(root);
    for (ObjectId id : ids)
        if (Component* c = AsComponent(id)) f(c);
}

void World::SendApplicationPause(bool paused) {
    ForEachLiveComponent([paused](Component* c) { Guarded("OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); }); });
    // Saved after the hooks, so that preferences they set are written as well.
    if (paused) Guarded("Prefs", [] { Prefs::Save(); });
}

void World::SendApplicationFocus(bool focused) {
    ForEachLiveComponent([focused](Component* c) { Guarded("OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); }); });
}

void World::SendApplicationQuit() {
    ForEachLiveComponent([](Component* c) { Guarded("OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
    Guarded("Prefs", [] { Prefs::Save(); });
}

// ---- objects and hierarchy ----

SceneObject* World::CreateObject(std::string name, Transform* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(*this, std::move(name)));
    SceneObject* o = owned.get();
    o->storageIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    // Inside a ConstructionScope the object is held back: no component gets Awake or OnEnable
    // until the outermost scope ends and finds it through this list.
    if (constructionDepth_ > 0) {
        o->constructing_ = true;
        constructed_.push_back(o->Id());
    }
    auto transform = std::make_unique<Transform>();
    transform->object_ = o;
    o->transform_ = transform.get();
    // Added directly and not through OnAttached, so the Transform is the first component from the
    // start.
    o->components_.push_back(std::move(transform));
    SceneObject* p = parent ? parent->gameObject() : nullptr;
    if (p && p->destroying_) {
        Log::Error("'" + o->name_ + "' cannot be created under a destroyed object; it becomes a root");
        p = nullptr;
    }
    if (p) {
        o->parent_ = p;
        o->scene_ = p->scene_;
        p->children_.push_back(o);
        o->activeInHierarchy_ = p->activeInHierarchy_;
        o->transform_->MarkSubtreeDirty();
    } else {
        // Without a usable parent the object becomes a root of the active scene; with one it takes
        // the parent's scene, whichever scene is active.
        o->scene_ = active_;
        active_->roots_.push_back(o);
        o->activeInHierarchy_ = true;
    }
    return o;
}

void World::RemoveFromSiblings(SceneObject* o) {
    auto& list = o->parent_ ? o->parent_->children_ : o->scene_->roots_;
    auto it = std::find(list.begin(), list.end(), o);
    if (it != list.end()) list.erase(it);
}

void World::SetSceneRecursive(SceneObject* o, Scene* s) {
    o->scene_ = s;
    for (SceneObject* child : o->children_) SetSceneRecursive(child, s);
}

SceneObject* World::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    // A leading slash limits the search to roots: "/A" matches only a root named A, while "A" is
    // looked for at any depth. "A/B" also starts at the roots, with or without the slash.
    const bool anchored = path.front() == '/';
    if (anchored) path.remove_prefix(1);
    const size_t slash = path.find('/');
    std::vector<const Scene*> all;
    for (const auto& s : scenes_) all.push_back(s.get());
    // Searched last, so an object in a loaded scene wins over a kept one that matches equally.
    all.push_back(keepAlive_.get());
    if (slash == std::string_view::npos && !anchored) {
        // A plain name: the first active object of that name at any depth.
        std::function<SceneObject*(SceneObject*)> search = [&](SceneObject* o) -> SceneObject* {
            if (!o->activeInHierarchy_) return nullptr;
            if (o->name_ == path) return o;
            for (SceneObject* child : o->children_)
                if (SceneObject* hit = search(child)) return hit;
            return nullptr;
        };
        for (const Scene* s : all)
            for (SceneObject* root : s->roots_)
                if (SceneObject* hit = search(root)) return hit;
        return nullptr;
    }
    // A path: every active object whose names match it, level by level; an inactive object of a
    // name does not hide an active sibling of the same name.
    std::function<SceneObject*(SceneObject*, std::string_view)> walk = [&](SceneObject* o, std::string_view rest) -> SceneObject* {
        // For "A/B/C" this object must be named A, and its children are then tried with "B/C".
        // Without a slash left, the name is the whole rest and this object is the result.
        const size_t cut = rest.find('/');
        const std::string_view name = rest.substr(0, cut);
        if (o->name_ != name || !o->activeInHierarchy_) return nullptr;
        if (cut == std::string_view::npos) return o;
        for (SceneObject* child : o->children_)
            if (SceneObject* hit = walk(child, rest.substr(cut + 1))) return hit;
        return nullptr;
    };
    for (const Scene* s : all)
        for (SceneObject* root : s->roots_)
            if (SceneObject* hit = walk(root, path)) return hit;
    return nullptr;
}

// ---- scenes ----

Scene* World::LoadScene(std::string name, LoadSceneMode mode) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), NextSceneHandle()));
    Scene* loaded = scenes_.back().get();
    if (mode == LoadSceneMode::Single) {
        // Made active before the others are unloaded, so roots that their OnDestroy hooks create
        // land in the new scene.
        active_ = loaded;
        // Collected first, because UnloadScene erases from scenes_. The new scene is already in
        // that list, so unloading the others never meets the refusal to unload the last one.
        std::vector<Scene*> others;
        for (const auto& s : scenes_)
            if (s.get() != loaded) others.push_back(s.get());
        for (Scene* s : others) UnloadScene(s);
    }
    return loaded;
}

bool World::UnloadScene(Scene* scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) {
        Log::Error("UnloadScene: the scene is not loaded");
        return false;
    }
    if (scenes_.size() == 1) {
        Log::Error("UnloadScene: '" + scene->name_ + "' is the last loaded scene");
        return false;
    }
    // Ownership is held here because the scene must outlive its objects' destruction:
    // RemoveFromSiblings still edits its roots_.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes_.erase(it);
    // Moved on before any hook runs, so that new roots do not go into the scene being unloaded.
    if (active_ == scene) active_ = scenes_.front().get();
    scene->loaded_ = false;
    const std::vector<SceneObject*> roots = scene->roots_;
    for (SceneObject* root : roots) DestroyObjectNow(root);
    deadScenes_.push_back(std::move(owned));
    return true;
}

bool World::SetActiveScene(Scene* scene) {
    // The keep-alive scene is not in scenes_, so it cannot be made active.
    for (const auto& s : scenes_)
        if (s.get() == scene) {
            active_ = scene;
            return true;
        }
    return false;
}

Scene* World::GetSceneByName(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

Scene* World::GetSceneAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= scenes_.size()) return nullptr;
    return scenes_[static_cast<size_t>(index)].get();
}

void World::DontDestroyOnLoad(SceneObject* object) {
    if (!object || object->destroying_) return;
    // A child cannot be kept without its parents, so the whole tree moves, starting from its root.
    SceneObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == keepAlive_.get()) return;
    // Must precede the change of scene_, which tells RemoveFromSiblings whose root list to search.
    RemoveFromSiblings(root);
    keepAlive_->roots_.push_back(root);
    SetSceneRecursive(root, keepAlive_.get());
}

// ---- construction ----

void World::EndConstruction() {
    std::vector<ObjectId> ids;
    // Emptied before any hook runs, so objects that an Awake builds in a scope of its own gather
    // in a fresh list.
    ids.swap(constructed_);
    std::vector<SceneObject*> built, roots;
    for (ObjectId id : ids)
        if (auto* o = dynamic_cast<SceneObject*>(Object::Resolve(id))) built.push_back(o);
    // The parents' constructing_ flags tell which objects top a newly built tree, so this comes
    // before they are cleared.
    for (SceneObject* o : built)
        if (!o->parent_ || !o->parent_->constructing_) roots.push_back(o);
    // All flags drop before the first Activate, which would otherwise stop at a child still marked
    // as under construction.
    for (SceneObject* o : built) o->constructing_ = false;
    for (SceneObject* o : roots) {
        // A hook of an earlier root may have destroyed this one.
        if (!o->IsDestroyed()) Activate(o);
    }
}

ConstructionScope::ConstructionScope(World& world) : world_(world) { ++world_.constructionDepth_; }

ConstructionScope::~ConstructionScope() {
    // Scopes nest, and only the outermost activates: going from 2 to 1 does nothing, going from 1
    // to 0 runs the held-back hooks.
    if (--world_.constructionDepth_ == 0) world_.EndConstruction();
}

void Destroy(Object* object) {
    // Without a current world the request is dropped.
    if (World* w = World::Current()) w->Destroy(object);
}

void DestroyImmediate(Object* object) {
    if (World* w = World::Current()) w->DestroyImmediate(object);
}

void DontDestroyOnLoad(SceneObject* object) {
    // Goes to the object's own world, which need not be the current one.
    if (object) object->world().DontDestroyOnLoad(object);
}

}  // namespace engine
