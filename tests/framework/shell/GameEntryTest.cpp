/*
 * Checks what the entry component does in a frame and over its life: the back key first, then the
 * update hooks, then the system tick, with received messages dispatched from the socket in use.
 * TestEntry and the hooks append to one journal, and Frame() clears it, steps the world by 0.1 s
 * and returns what that frame added, so most checks compare an exact sequence. Time, input, clock,
 * settings and event subscriptions are global, so tests that change them put them back or rely on
 * the fixture's constructor.
 */
#include "framework/shell/GameEntry.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestEntry.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "framework/core/ContentSettings.h"
#include "framework/events/EventCenter.h"
#include "framework/net/FrameServer.h"
#include "framework/net/GameEncryption.h"
#include "framework/net/NetWorkSocket.h"

namespace Module {
namespace {
using testing::Journal;
using testing::TestEntry;

// A component with the default execution order that journals its Update.
class Other : public engine::Behaviour {
public:
    explicit Other(Journal* j) : journal_(j) {}

protected:
    void Update() override { journal_->push_back("Other.Update"); }

private:
    // Not owned; it points to the fixture's journal, which outlives the world and its components.
    Journal* journal_;
};

struct GameEntryTest : ::testing::Test {
    // The fixed step is global. Setting it for every test keeps the 0.25 s used by the physics
    // test from reaching the others.
    GameEntryTest() { engine::Time::SetFixedDeltaTime(0.0f); }

    // Adding the component already runs its Awake, so the journal is not empty afterwards; Frame()
    // or an explicit clear() removes that entry.
    TestEntry* MakeEntry() { return world.CreateObject("GamePlay")->AddComponent<TestEntry>(&journal); }
    // The frame's entries after the creation's.
    Journal Frame() {
        journal.clear();
        world.Step(0.1f);
        return journal;
    }

    // Declared before world and therefore destroyed after it, because components still write to
    // the journal while they are torn down.
    Journal journal;
    engine::World world;
};

TEST_F(GameEntryTest, CreationKeepsTheLiveListedObjectsAliveAndStartsANewProcess) {
    auto clock = std::make_shared<engine::ManualWallClock>(638'000'000'000'000'000);
    engine::WallClock::SetSource(clock);
    engine::SceneObject* keep = world.CreateObject("Keep");
    engine::SceneObject* also = world.CreateObject("Also");
    engine::SceneObject* gone = world.CreateObject("Gone");
    engine::SceneObject* stay = world.CreateObject("Stay");
    // The reference is taken while the object lives, so the list below can hold one that points to
    // a destroyed object.
    engine::Ref<engine::SceneObject> goneRef(gone);
    world.DestroyImmediate(gone);

    TestEntry* entry = nullptr;
    {
        engine::ConstructionScope scope(world);  // the scene sets the fields before creation
        entry = world.CreateObject("GamePlay")->AddComponent<TestEntry>(&journal);
        // The list mixes live, empty and destroyed references. The live one at the end shows that
        // a dead entry is passed over and does not end the walk.
        entry->dontDestroy = {keep, {}, goneRef, also};
    }

    EXPECT_EQ(journal, (Journal{"Awake"}));
    EXPECT_EQ(keep->scene(), world.keepAliveScene());
    EXPECT_EQ(also->scene(), world.keepAliveScene());
    // Neither an unlisted object nor the entry's own object is moved; only what the list names is
    // kept alive.
    EXPECT_EQ(stay->scene(), world.GetActiveScene());
    EXPECT_EQ(entry->gameObject()->scene(), world.GetActiveScene());
    ASSERT_NE(entry->process, nullptr);
    EXPECT_FALSE(entry->process->IsDone());
    EXPECT_EQ(entry->process->currentProcess(), 0.0f);
    EXPECT_EQ(entry->record(), clock->LocalTicks());
    EXPECT_EQ(entry->config(), nullptr);
    EXPECT_EQ(TestEntry::Instance(), entry);

    clock->AdvanceSeconds(5);
    entry->Log("anything");
    // Log refreshes the record: after the clock moves on by 5 s, the record equals the new time
    // and no longer the creation time.
    EXPECT_EQ(entry->record(), clock->LocalTicks());
    // The clock source is global, so the manual clock is removed before other tests run.
    engine::WallClock::SetSource(nullptr);
}

TEST_F(GameEntryTest, AnEmptyKeepAliveListMarksNothing) {
    TestEntry* entry = MakeEntry();
    EXPECT_EQ(entry->gameObject()->scene(), world.GetActiveScene());
    EXPECT_EQ(world.keepAliveScene()->GetRootGameObjects().size(), 0u);
}

TEST_F(GameEntryTest, TheShellRunsBeforeEveryOtherComponent) {
    // This object is created first on purpose. The entry still updates before it, so the execution
    // order decides and not the order of creation.
    world.CreateObject("Early")->AddComponent<Other>(&journal);
    MakeEntry();
    EXPECT_EQ(Frame(), (Journal{"SystemUpdate", "Other.Update"}));
}

TEST_F(GameEntryTest, TheBackKeyCallsBackBeforeTheHooksAlsoWithNoHooks) {
    TestEntry* entry = MakeEntry();
    world.Step(0.1f);  // Start

    engine::Input::TapKey(engine::KeyCode::Escape);
    EXPECT_EQ(Frame(), (Journal{"Back", "SystemUpdate"}));
    EXPECT_EQ(Frame(), (Journal{"SystemUpdate"}));  // the tap's release frame

    entry->OnGameUpdate.Add([this] { journal.push_back("hook"); });
    engine::Input::TapKey(engine::KeyCode::Escape);
    EXPECT_EQ(Frame(), (Journal{"Back", "hook", "SystemUpdate"}));
}

TEST_F(GameEntryTest, AHeldBackKeyCallsBackOnce) {
    MakeEntry();
    // The key stays down over two frames, but Back comes only in the first: the press is what
    // counts, not the held state.
    engine::Input::PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(Frame(), (Journal{"Back", "SystemUpdate"}));
    EXPECT_EQ(Frame(), (Journal{"SystemUpdate"}));
    engine::Input::ReleaseKey(engine::KeyCode::Escape);
    EXPECT_EQ(Frame(), (Journal{"SystemUpdate"}));
}

TEST_F(GameEntryTest, AHookAddedDuringTheHooksIsFirstCalledInTheNextFrame) {
    TestEntry* entry = MakeEntry();
    bool added = false;
    // The hooks run over the list as it stood when the frame's calls began, so a hook added
    // meanwhile waits one frame. The flag stops this hook from adding another copy every frame.
    entry->OnGameUpdate.Add([&] {
        journal.push_back("first");
        if (!added) {
            added = true;
            entry->OnGameUpdate.Add([&] { journal.push_back("added"); });
        }
    });
    EXPECT_EQ(Frame(), (Journal{"first", "SystemUpdate"}));
    EXPECT_EQ(Frame(), (Journal{"first", "added", "SystemUpdate"}));
}

TEST_F(GameEntryTest, AHookRemovedDuringTheHooksIsStillCalledInThatFrameWhenLater) {
    TestEntry* entry = MakeEntry();
    // Captured by reference because the key is known only after the second Add, while the remover
    // reads it when it runs.
    CallbackKey later;
    entry->OnGameUpdate.Add([&] {
        journal.push_back("remover");
        entry->OnGameUpdate.Remove(later);
    });
    later = entry->OnGameUpdate.Add([&] { journal.push_back("later"); });
    // The removal does not touch the calls already under way, so a hook can run once more after it
    // was removed. What it captures must live until the end of that frame.
    EXPECT_EQ(Frame(), (Journal{"remover", "later", "SystemUpdate"}));
    EXPECT_EQ(Frame(), (Journal{"remover", "SystemUpdate"}));
}

TEST_F(GameEntryTest, AHookRemovingItselfKeepsTheOthers) {
    TestEntry* entry = MakeEntry();
    CallbackKey self;
    // The lambda reads self when it is called, and by then the assignment from Add has been made.
    self = entry->OnGameUpdate.Add([&] {
        journal.push_back("once");
        entry->OnGameUpdate.Remove(self);
    });
    entry->OnGameUpdate.Add([&] { journal.push_back("every"); });
    // Removing the current hook must not make the walk skip its neighbour, so "every" follows in
    // the same frame.
    EXPECT_EQ(Frame(), (Journal{"once", "every", "SystemUpdate"}));
    EXPECT_EQ(Frame(), (Journal{"every", "SystemUpdate"}));
}

TEST_F(GameEntryTest, AFailingHookEndsThatFrameHooksAndTheSystemTickStillRuns) {
    TestEntry* entry = MakeEntry();
    entry->OnGameUpdate.Add([&] {
        journal.push_back("throws");
        throw std::runtime_error("hook broke");
    });
    entry->OnGameUpdate.Add([&] { journal.push_back("after"); });
    engine::LogCapture log;
    // One try covers the whole walk over the hooks: the exception skips "after" as well, but not
    // SystemUpdate. The failing hook stays registered.
    EXPECT_EQ(Frame(), (Journal{"throws", "SystemUpdate"}));
    EXPECT_TRUE(log.HasError("GameEntry.OnGameUpdate: hook broke"));
    EXPECT_EQ(Frame(), (Journal{"throws", "SystemUpdate"}));  // every frame tries again
}

TEST_F(GameEntryTest, AFailingBackStillRunsTheHooks) {
    TestEntry* entry = MakeEntry();
    entry->onBack = [] { throw std::runtime_error("back broke"); };
    entry->OnGameUpdate.Add([&] { journal.push_back("hook"); });
    engine::LogCapture log;
    engine::Input::TapKey(engine::KeyCode::Escape);
    // Back has its own error handling, apart from the hooks', so a failure there costs neither the
    // hooks nor the system tick.
    EXPECT_EQ(Frame(), (Journal{"Back", "hook", "SystemUpdate"}));
    EXPECT_TRUE(log.HasError("GameEntry.Back: back broke"));
}

TEST_F(GameEntryTest, OnBackIsOnlyHeldByTheShell) {
    TestEntry* entry = MakeEntry();
    // OnBack is an event the shell does not raise for the key. The key press leads to Back, and
    // the event's listeners hear nothing until someone calls Invoke.
    entry->OnBack.Add([&] { journal.push_back("OnBack"); });
    engine::Input::TapKey(engine::KeyCode::Escape);
    EXPECT_EQ(Frame(), (Journal{"Back", "SystemUpdate"}));
    entry->OnBack.Invoke();  // the entry invokes it after its own back navigation
    EXPECT_EQ(journal.back(), "OnBack");
}

TEST_F(GameEntryTest, PauseAndFocusMapToOnPauseAndOnContinue) {
    MakeEntry();
    journal.clear();
    world.SendApplicationPause(true);
    world.SendApplicationFocus(false);
    // Pause and focus are two separate signals and each is passed on without merging. Going to the
    // background can therefore call OnPause twice, and OnContinue twice on return.
    EXPECT_EQ(journal, (Journal{"OnPause", "OnPause"}));
    journal.clear();
    world.SendApplicationPause(false);
    world.SendApplicationFocus(true);
    EXPECT_EQ(journal, (Journal{"OnContinue", "OnContinue"}));
}

TEST_F(GameEntryTest, TheFixedHooksRunOncePerPhysicsStep) {
    engine::Time::SetFixedDeltaTime(0.25f);
    TestEntry* entry = MakeEntry();
    int fixed = 0;
    int frames = 0;
    entry->OnGameFixUpdate.Add([&] { ++fixed; });
    entry->OnGameUpdate.Add([&] { ++frames; });
    world.Step(0.25f);  // its step comes before Start: not counted
    // Both counters are cleared so that only the next step is measured: 0.75 s at 0.25 s a step
    // gives three fixed calls and one frame call.
    fixed = 0;
    frames = 0;
    world.Step(0.75f);  // three steps' worth of time
    EXPECT_EQ(fixed, 3);
    EXPECT_EQ(frames, 1);
}

TEST_F(GameEntryTest, DestructionRunsTheShellTeardownAndEmptiesTheInstance) {
    TestEntry* entry = MakeEntry();
    entry->OnGameUpdate.Add([&] { journal.push_back("hook"); });
    world.Step(0.1f);
    journal.clear();
    world.DestroyImmediate(entry->gameObject());
    // The update hook must not run during teardown, and the journal shows OnDestroy alone.
    EXPECT_EQ(journal, (Journal{"OnDestroy"}));
    EXPECT_EQ(TestEntry::Instance(), nullptr);
    EXPECT_EQ(Frame(), Journal{});
}

TEST_F(GameEntryTest, TheShellDispatchesTheSocketInUseOncePerFrame) {
    ContentSettings::SetFile(TOMB_SOURCE_DIR "/content/settings.json");
    GameEncryption::AesKey();  // read before the peer's thread uses the key
    std::vector<uint8_t> received;
    // The key "12" is the message number passed to ServerFrame below. The handler keeps the first
    // payload byte, which is the frame's index.
    Subscription heard = EventCenter::Subscribe<uint16_t, std::vector<uint8_t>>(
        "12", [&received](uint16_t, const std::vector<uint8_t>& payload) { received.push_back(payload.at(0)); });
    {
        // The inner block ends the server before the key and the settings are reset at the bottom,
        // since its side of the connection uses the key.
        test::FrameServer server;
        TestEntry* entry = MakeEntry();
        Frame();  // no client in use: nothing to dispatch
        entry->socket = std::make_shared<NetWorkSocket>();
        ASSERT_TRUE(entry->socket->Connect("127.0.0.1", server.Port()));
        ASSERT_TRUE(server.Accept());
        std::vector<uint8_t> wire;
        // Eight frames are joined into one send, so the client also has to split a continuous run
        // of bytes into messages.
        for (uint8_t i = 0; i < 8; ++i) {
            const std::vector<uint8_t> frame = test::ServerFrame(12, std::vector<uint8_t>{i});
            wire.insert(wire.end(), frame.begin(), frame.end());
        }
        ASSERT_TRUE(server.Send(wire));
        // The pump does nothing, so the messages only pile up here and none is dispatched before
        // Frame().
        ASSERT_TRUE(test::PumpUntil([] {}, [entry] { return entry->socket->PendingCount() >= 8; }));
        Frame();
        EXPECT_EQ(received.size(), static_cast<size_t>(NetWorkSocket::MaxDispatchPerFrame));
        Frame();
        // The second frame must bring all the rest, in order. That holds while the limit is at
        // least 4, since two frames have to cover 8 messages.
        EXPECT_EQ(received, (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7}));
        entry->socket.reset();
    }
    // The handler refers to the local vector, so the subscription ends before that vector does.
    heard.Reset();
    EventCenter::Reset();
    GameEncryption::ResetAesKey();
    ContentSettings::Reset();
}

}  // namespace
}  // namespace Module
