/*
 * Pins down the order in which a World calls component hooks, by comparing a journal of hook names
 * with an exact expected list. Creation and activation run Awake and OnEnable at once, while
 * Start, Update and LateUpdate wait for Step, and a deferred Destroy takes effect at the end of
 * one. Tests that care about a later phase clear the journal after the setup hooks. FrameWorld
 * turns fixed steps off, so FixedUpdate does not appear in the lists.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "Recorder.h"

namespace engine {
namespace {
using testing::Journal;
using testing::Recorder;
using testing::FrameWorld;
using Hooks = std::vector<std::string>;

TEST(Lifecycle, ActiveInstantiationRunsAwakeEnableAtOnceThenStartBeforeFirstUpdate) {
    // Declared before the world on purpose: locals are destroyed in reverse order, and the world's
    // teardown still writes OnDisable and OnDestroy into the journal.
    Journal j;
    FrameWorld world;
    SceneObject* o = world.CreateObject("A");
    o->AddComponent<Recorder>(&j);
    EXPECT_EQ(j, (Hooks{"Awake", "OnEnable"}));
    world.Step(0.01f);
    EXPECT_EQ(j, (Hooks{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST(Lifecycle, InactiveInstantiationWaitsForFirstActivationAndAwakesOnce) {
    Journal j;
    FrameWorld world;
    SceneObject* parent = world.CreateObject("P");
    parent->SetActive(false);
    // The child is active itself but sits under an inactive parent, so it counts as inactive and
    // receives no hook until the parent is activated.
    SceneObject* child = world.CreateObject("C", parent->transform());
    child->AddComponent<Recorder>(&j);
    world.Step(0.01f);
    EXPECT_TRUE(j.empty());
    parent->SetActive(true);
    EXPECT_EQ(j, (Hooks{"Awake", "OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    // The second activation repeats OnEnable but not Awake, which runs once in a component's life.
    EXPECT_EQ(j, (Hooks{"Awake", "OnEnable", "OnDisable", "OnEnable"}));
}

TEST(Lifecycle, DisabledBehaviourAwakesButStartsOnlyWhenEnabled) {
    Journal j;
    FrameWorld world;
    SceneObject* o = world.CreateObject("A");
    {
        // Outside a scope AddComponent would run OnEnable before SetEnabled(false) could be
        // called. The scope holds the hooks back until its closing brace, so the component is
        // already disabled when they run.
        ConstructionScope scope(world);
        o = world.CreateObject("B");
        o->AddComponent<Recorder>(&j)->SetEnabled(false);
        EXPECT_TRUE(j.empty());  // no hooks inside a construction scope
    }
    EXPECT_EQ(j, (Hooks{"Awake"}));
    world.Step(0.01f);
    EXPECT_EQ(j, (Hooks{"Awake"}));
    o->GetComponent<Recorder>()->SetEnabled(true);
    world.Step(0.01f);
    EXPECT_EQ(j, (Hooks{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST(Lifecycle, ConstructionScopeRunsHooksParentsFirst) {
    Journal j;
    FrameWorld world;
    {
        ConstructionScope scope(world);
        SceneObject* root = world.CreateObject("Root");
        SceneObject* child = world.CreateObject("Child", root->transform());
        // The child gets its component before the root does, so the expected order can only come
        // from the hierarchy and not from the order of adding.
        child->AddComponent<Recorder>(&j, "child");
        root->AddComponent<Recorder>(&j, "root");
        SceneObject* hidden = world.CreateObject("Hidden", root->transform());
        hidden->SetActive(false);
        hidden->AddComponent<Recorder>(&j, "hidden");
    }
    EXPECT_EQ(j, (Hooks{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST(Lifecycle, PerFrameHooksOnlyWhileEnabledAndActive) {
    Journal j;
    FrameWorld world;
    SceneObject* o = world.CreateObject("A");
    auto* r = o->AddComponent<Recorder>(&j);
    world.Step(0.01f);
    j.clear();
    r->SetEnabled(false);
    world.Step(0.01f);
    // The component is already disabled, so deactivating its object adds no second OnDisable, and
    // enabling it under an inactive object adds no OnEnable. The journal therefore holds one entry
    // after both steps.
    o->SetActive(false);
    r->SetEnabled(true);
    world.Step(0.01f);
    EXPECT_EQ(j, (Hooks{"OnDisable"}));
    o->SetActive(true);
    world.Step(0.01f);
    // Start is absent because it already ran in the first step; coming back to life repeats
    // OnEnable alone.
    EXPECT_EQ(j, (Hooks{"OnDisable", "OnEnable", "Update", "LateUpdate"}));
}

TEST(Lifecycle, DeferredDestroyTakesEffectAtFrameEndAndHandlesReadNone) {
    Journal j;
    FrameWorld world;
    SceneObject* parent = world.CreateObject("P");
    SceneObject* child = world.CreateObject("C", parent->transform());
    child->AddComponent<Recorder>(&j);
    // Handles to the parent, the child and the child's component are taken, because destroying the
    // parent has to make all three read none.
    Ref<SceneObject> parentRef = parent, childRef = child;
    Ref<Recorder> recRef = child->GetComponent<Recorder>();
    world.Step(0.01f);
    j.clear();
    world.Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    world.Step(0.01f);
    // The doomed child still gets a full frame of updates before its teardown hooks run at the
    // frame's end.
    EXPECT_EQ(j, (Hooks{"Update", "LateUpdate", "OnDisable", "OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(world.pendingFreeCount(), 0u);
}

TEST(Lifecycle, DestroyFromOwnUpdateIsSafe) {
    Journal j;
    FrameWorld world;
    SceneObject* o = world.CreateObject("Self");
    auto* r = o->AddComponent<Recorder>(&j);
    Ref<Recorder> ref = r;
    // The callback asks for the destruction of the object whose Update is running. The request is
    // deferred, so LateUpdate still follows in the same frame.
    r->onUpdate = [](Recorder& self) { Destroy(self.gameObject()); };
    world.Step(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(j, (Hooks{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}));
}

TEST(Lifecycle, DestroyImmediateFromOwnUpdateReadsNoneAtOnceAndSkipsLateUpdate) {
    Journal j;
    FrameWorld world;
    SceneObject* o = world.CreateObject("Self");
    auto* r = o->AddComponent<Recorder>(&j);
    Ref<SceneObject> ref = o;
    bool noneInside = false;
    r->onUpdate = [&](Recorder& self) {
        DestroyImmediate(self.gameObject());
        // This statement runs inside a lambda stored in the recorder just destroyed. The handle
        // must read none already, while the memory has to last until the call returns;
        // pendingFreeCount() shows below that it is released by the end of the step.
        noneInside = !ref;
    };
    world.Step(0.01f);
    EXPECT_TRUE(noneInside);
    EXPECT_EQ(j, (Hooks{"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}));
    EXPECT_EQ(world.pendingFreeCount(), 0u);
}

TEST(Lifecycle, DestroyingAComponentAloneKeepsItsObject) {
    Journal j;
    FrameWorld world;
    SceneObject* o = world.CreateObject("A");
    auto* r = o->AddComponent<Recorder>(&j);
    // Destroy is called before the first step, yet the component still gets Start, Update and
    // LateUpdate, since the removal waits for the end of that frame. Afterwards r must not be
    // used, so the checks go through the object.
    world.Destroy(r);
    world.Step(0.01f);
    EXPECT_EQ(j, (Hooks{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}));
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(o->components().size(), 1u);  // the Transform
}

TEST(Lifecycle, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    Journal j;
    FrameWorld world;
    auto* bad = world.CreateObject("Bad")->AddComponent<Recorder>(&j, "bad");
    world.CreateObject("Good")->AddComponent<Recorder>(&j, "good");
    bad->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    j.clear();
    world.Step(0.01f);
    EXPECT_TRUE(log.HasError("boom"));
    // Recorder writes its entry before it runs the callback, so bad.Update is listed although it
    // threw. The exception neither keeps Good from updating nor costs Bad its own LateUpdate.
    EXPECT_EQ(j, (Hooks{"bad.Start", "good.Start", "bad.Update", "good.Update", "bad.LateUpdate", "good.LateUpdate"}));
}

TEST(Lifecycle, ExecutionOrderPutsLowerFirst) {
    Journal j;
    FrameWorld world;
    world.CreateObject("A")->AddComponent<Recorder>(&j, "a");
    auto* entry = world.CreateObject("Entry")->AddComponent<Recorder>(&j, "entry");
    // Entry is created second, so creation order alone would put it last; the lower value moves it
    // ahead in both Update and LateUpdate.
    entry->SetExecutionOrder(-100);
    world.Step(0.01f);
    j.clear();
    world.Step(0.01f);
    EXPECT_EQ(j, (Hooks{"entry.Update", "a.Update", "entry.LateUpdate", "a.LateUpdate"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Journal j;
    FrameWorld world;
    auto* r = world.CreateObject("A")->AddComponent<Recorder>(&j, "a");
    r->onUpdate = [&](Recorder& self) {
        self.world().CreateObject("B")->AddComponent<Recorder>(&j, "b");
        // Clearing the callback keeps the next step from creating a second B.
        self.onUpdate = nullptr;
    };
    world.Step(0.01f);
    world.Step(0.01f);
    // B is awake and enabled in the middle of A's Update, but gets neither Start nor LateUpdate in
    // that frame. In the next one its Start comes before any Update.
    EXPECT_EQ(j, (Hooks{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate",
                        "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, ApplicationEventsReachEveryAwokenComponent) {
    Journal j;
    FrameWorld world;
    world.CreateObject("A")->AddComponent<Recorder>(&j, "a");
    SceneObject* b = world.CreateObject("B");
    b->AddComponent<Recorder>(&j, "b");
    // B has had Awake by now, so application events must still reach it while it is inactive.
    b->SetActive(false);
    world.CreateObject("Keep")->AddComponent<Recorder>(&j, "keep");
    DontDestroyOnLoad(world.Find("Keep"));
    j.clear();
    world.SendApplicationPause(true);
    world.SendApplicationFocus(false);
    world.SendApplicationQuit();
    EXPECT_EQ(j, (Hooks{"a.Pause(true)", "b.Pause(true)", "keep.Pause(true)", "a.Focus(false)", "b.Focus(false)",
                        "keep.Focus(false)", "a.Quit", "b.Quit", "keep.Quit"}));
}

TEST(Lifecycle, ShutdownDisablesAndDestroysEverything) {
    // The journal lives outside the block so that it can be read after the world's destructor has
    // written the last two entries. No step runs, so Start never appears.
    Journal j;
    {
        World world;
        world.CreateObject("A")->AddComponent<Recorder>(&j);
    }
    EXPECT_EQ(j, (Hooks{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
}

TEST(Lifecycle, ReentrantDeactivationInsideOnEnable) {
    Journal j;
    FrameWorld world;
    SceneObject* o = world.CreateObject("A");
    // Deactivating first delays OnEnable, which leaves time to set the callback; on an active
    // object AddComponent would already have run the hook.
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>(&j);
    r->onEnable = [](Recorder& self) { self.gameObject()->SetActive(false); };
    o->SetActive(true);
    world.Step(0.01f);
    // The nested deactivation runs OnDisable before the outer SetActive(true) returns, and the
    // following step finds nothing to start or update.
    EXPECT_EQ(j, (Hooks{"Awake", "OnEnable", "OnDisable"}));
    EXPECT_FALSE(o->activeInHierarchy());
}

}  // namespace
}  // namespace engine
