// Level event tools: senders and receivers built from the editor records, the shared commands
// with their argument rules, and where the level run's tick stands against the save write.
#include "game/level/CommonTools.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioFixture.h"
#include "framework/data/LocalSave.h"
#include "framework/data/LocalSaveFile.h"
#include "framework/data/SaveTestFolder.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventTools.h"
#include "framework/time/Clock.h"
#include "game/level/EventKey.h"
#include "game/level/SystemUpdate.h"

namespace Game {
namespace {

// A level object with senders and receivers that records what reaches it.
class RecordingObject : public Module::IEventSender, public Module::IEventReceiver {
public:
    explicit RecordingObject(std::string name) : m_name(std::move(name)) {}

    std::vector<Module::EventSender>& sender() override { return senders; }
    bool TryPredicate(const std::string& predicate, const std::vector<std::string>& sendArg,
                      const std::vector<std::string>& predicateArgs) override {
        // The query is recorded before it is answered, so a test can also see conditions that were
        // asked and did not hold. The condition holds when the sent arguments equal the configured
        // ones, element by element.
        predicates.push_back(predicate);
        return sendArg == predicateArgs;
    }
    int32_t key() const override { return 0; }
    Module::EventReceiverList& receiver() override { return receivers; }
    void RunLogical(const std::string& logical, Module::IEventCallback*, Module::RunLogicalFlag flag,
                    const std::string& senderArg, const std::vector<std::string>& args) override {
        // Flattens a run into one string, so a single comparison covers the receiver, command,
        // flag bits, sender argument and response arguments. An empty sender argument leaves a
        // trailing space, which expected strings must include.
        std::string line = m_name + ":" + logical + " flag " + std::to_string(static_cast<int32_t>(flag)) + " arg " +
                           senderArg;
        for (const std::string& a : args) line += " " + a;
        (log ? *log : runs).push_back(line);
    }
    void EventCallback(int32_t eventID, Module::IEventCallback*) override { callbacks.push_back(eventID); }

    // Handed out by reference through sender() and receiver(), so tests fill these lists directly
    // with what CommonTools builds.
    std::vector<Module::EventSender> senders;
    Module::EventReceiverList receivers;
    std::vector<std::string> predicates;
    std::vector<std::string> runs;
    std::vector<std::string>* log = nullptr;  // a log shared with other objects, when set
    std::vector<int32_t> callbacks;

private:
    std::string m_name;
};

class CommonToolsTest : public ::testing::Test {
protected:
    // The event centre and the two installed calls are static. The calls capture a vector local to
    // a test, so they must be removed before another test could invoke them.
    void TearDown() override {
        Module::EventCenter::Reset();
        CommonTools::SetSceneCall(nullptr);
        CommonTools::SetStoryTimelineCall(nullptr);
    }

    // Builds one editor record; a count of -1 means the receiver never stops reacting.
    static EventReciverEditor Receiver(int32_t id, int32_t count, std::vector<ReceiveLogical> responses) {
        EventReciverEditor record;
        record.eventID = id;
        record.count = count;
        record.responseModels = std::move(responses);
        return record;
    }
};

TEST_F(CommonToolsTest, TheRecordsDefaultToOneReactionAndSavedResponses) {
    // These defaults matter because a record that leaves the fields unset gets them: it reacts
    // once, and its response is saved.
    EXPECT_EQ(EventReciverEditor{}.count, 1);
    EXPECT_TRUE(ReceiveLogical{}.save);
}

TEST_F(CommonToolsTest, ASenderFiresItsEventsInOrderWhenItsNamedConditionHolds) {
    RecordingObject door("door"), lamp("lamp");
    EventSenderEditor record;
    record.eventConditionEditor = {SendEventCondition::Interactive, {"104"}};
    record.sendEventID = {{7, "first"}, {8, "second"}};
    // The door is passed as the owner. It becomes the sender that is asked for the predicate and
    // told about each event sent.
    door.senders = CommonTools::CreatSender({record}, &door);
    ASSERT_EQ(door.senders.size(), 1u);
    EXPECT_EQ(door.senders[0].predicate, "Interactive");
    EXPECT_EQ(door.senders[0].predicateArgs, std::vector<std::string>{"104"});
    EXPECT_EQ(door.senders[0].sender, &door);

    // One receiver has a saved response without arguments and the other an unsaved one with an
    // argument, so the log shows both flag values, 3 and 1, and the place of the extra argument.
    lamp.receivers = CommonTools::CreatReceiver(
        {Receiver(7, -1, {{true, RunLogicalName::On, {}}}), Receiver(8, -1, {{false, RunLogicalName::Off, {"x"}}})},
        &lamp);
    // A condition that fails stops both events, not just the first. The predicate is still asked,
    // which is why it is recorded twice below.
    door.senders[0].TrySendEvent({"105"});  // the condition does not hold
    EXPECT_TRUE(lamp.runs.empty());
    door.senders[0].TrySendEvent({"104"});
    EXPECT_EQ(door.predicates, (std::vector<std::string>{"Interactive", "Interactive"}));
    // Bit 0 always, bit 1 only for a saved response.
    EXPECT_EQ(lamp.runs, (std::vector<std::string>{"lamp:On flag 3 arg first", "lamp:Off flag 1 arg second x"}));
    // The sender hears back once for each event, in sending order; the refused attempt adds
    // nothing.
    EXPECT_EQ(door.callbacks, (std::vector<int32_t>{7, 8}));
}

TEST_F(CommonToolsTest, AReceiverWithCountTwoReactsToTheFirstTwoEventsOnly) {
    RecordingObject lamp("lamp");
    lamp.receivers = CommonTools::CreatReceiver({Receiver(5, 2, {{true, RunLogicalName::Show, {}}})}, &lamp);
    // The loop index travels as the sender argument, so the log tells which events got through: 0
    // and 1 run, 2 and 3 are ignored.
    for (int i = 0; i < 4; ++i) Module::EventTools::SendEvent(5, std::to_string(i), nullptr);
    EXPECT_EQ(lamp.runs, (std::vector<std::string>{"lamp:Show flag 3 arg 0", "lamp:Show flag 3 arg 1"}));
}

TEST_F(CommonToolsTest, AReceiverWithCountMinusOneReactsForever) {
    RecordingObject lamp("lamp");
    lamp.receivers = CommonTools::CreatReceiver({Receiver(5, -1, {{true, RunLogicalName::Show, {}}})}, &lamp);
    for (int i = 0; i < 50; ++i) Module::EventTools::SendEvent(5, "", nullptr);
    EXPECT_EQ(lamp.runs.size(), 50u);
    // An endless receiver does not count its reactions, so there is no counter that could reach a
    // limit after many events.
    EXPECT_EQ(lamp.receivers[0]->currReceiveCount, 0);
}

TEST_F(CommonToolsTest, ADefaultReceiverReactsOnce) {
    RecordingObject lamp("lamp");
    EventReciverEditor record;
    record.eventID = 9;
    // A default response carries the command None and is saved, hence flag 3 in the expected line.
    record.responseModels = {ReceiveLogical{}};
    lamp.receivers = CommonTools::CreatReceiver({record}, &lamp);
    Module::EventTools::SendEvent(9, "", nullptr);
    Module::EventTools::SendEvent(9, "", nullptr);
    EXPECT_EQ(lamp.runs, std::vector<std::string>{"lamp:None flag 3 arg "});
}

TEST_F(CommonToolsTest, SeveralReceiversOfOneNumberRunInRegistrationOrder) {
    std::vector<std::string> log;
    RecordingObject first("first"), second("second");
    first.log = &log;
    second.log = &log;
    // The object called second registers first on purpose: the order must come from registration,
    // not from the names or from the order in which the objects were built.
    second.receivers = CommonTools::CreatReceiver({Receiver(3, -1, {{true, RunLogicalName::Hide, {}}})}, &second);
    first.receivers = CommonTools::CreatReceiver({Receiver(3, -1, {{true, RunLogicalName::Show, {}}})}, &first);
    Module::EventTools::SendEvent(3, "", nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"second:Hide flag 3 arg ", "first:Show flag 3 arg "}));
}

// Installs the scene and cut-scene calls and listens to the two events, recording each in calls.
class OwnerCalls {
public:
    // The vector is captured by reference and must outlive the installed calls. Destroying this
    // object does not uninstall the scene and cut-scene calls; the fixture's TearDown does that.
    explicit OwnerCalls(std::vector<std::string>& calls) {
        CommonTools::SetSceneCall([&calls](CommonTools::SceneCommand command, const std::string& scene) {
            calls.push_back((command == CommonTools::SceneCommand::Load ? "load " : "unload ") + scene);
        });
        CommonTools::SetStoryTimelineCall([&calls](const std::string& key) { calls.push_back("timeline " + key); });
        m_piao = Module::EventCenter::Subscribe(EventKey::piao, [&calls](const std::string& t) { calls.push_back("piao " + t); });
        m_teach = Module::EventCenter::Subscribe(EventKey::TeachEvent,
                                                 [&calls](const std::string& t) { calls.push_back("teach " + t); });
    }

private:
    // The subscriptions are kept as members so that they last as long as this object.
    Module::Subscription m_piao;
    Module::Subscription m_teach;
};

// One row of the shared commands' table: the command, its arguments, whether it is handled here.
struct LogicalCase {
    const char* name;
    std::string command;
    std::vector<std::string> args;
    bool handled;
};

// Test names and failure messages show the row by name.
void PrintTo(const LogicalCase& row, std::ostream* os) { *os << row.name; }

class CommonlogicalTest : public CommonToolsTest, public ::testing::WithParamInterface<LogicalCase> {};

TEST_P(CommonlogicalTest, AnswersByCommandAndArgumentRule) {
    const LogicalCase& c = GetParam();
    std::vector<std::string> calls;
    const OwnerCalls owners(calls);
    // The return value says whether the command was taken here. False leaves it for the object's
    // own commands, such as Show.
    EXPECT_EQ(CommonTools::Commonlogical(c.command, c.args), c.handled);
    // A refused command must not have reached an owner halfway. What an accepted command delivers
    // is checked in the tests below.
    if (!c.handled) {
        EXPECT_TRUE(calls.empty());
    }
}

// The rows fix the argument rules: the scene commands take one or more names, while flyFont,
// TimeLine and TeachEvent take exactly one. Bgm refuses an empty first argument; its accepted case
// needs audio and has a fixture of its own. Command names must match exactly, so a different case
// or a number is refused.
const LogicalCase kLogicalCases[] = {
    {"LoadSceneOne", "LoadScene", {"Room"}, true},
    {"LoadSceneNone", "LoadScene", {}, false},
    {"UnloadSceneTwo", "UnloadScene", {"A", "B"}, true},
    {"UnloadSceneNone", "UnloadScene", {}, false},
    {"BgmEmptyFirst", "Bgm", {""}, false},
    {"BgmNone", "Bgm", {}, false},
    {"FlyFontOne", "flyFont", {"2001"}, true},
    {"FlyFontTwo", "flyFont", {"2001", "2002"}, false},
    {"FlyFontNone", "flyFont", {}, false},
    {"TimeLineOne", "TimeLine", {"Wake"}, true},
    {"TimeLineTwo", "TimeLine", {"Wake", "Up"}, false},
    {"TeachEventOne", "TeachEvent", {"Move"}, true},
    {"TeachEventTwo", "TeachEvent", {"Move", "Jump"}, false},
    {"PropCommand", "Show", {}, false},
    {"NumberInsteadOfName", "15", {"Room"}, false},
    {"CaseDiffers", "loadscene", {"Room"}, false},
};

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, CommonlogicalTest, ::testing::ValuesIn(kLogicalCases),
                         [](const ::testing::TestParamInfo<LogicalCase>& info) { return std::string(info.param.name); });

TEST_F(CommonToolsTest, SharedCommandsReachTheirOwners) {
    std::vector<std::string> calls;
    const OwnerCalls owners(calls);
    // The scene call is made once for each argument, in order, so two names give two separate
    // loads.
    EXPECT_TRUE(CommonTools::Commonlogical("LoadScene", {"A", "B"}));
    EXPECT_TRUE(CommonTools::Commonlogical("UnloadScene", {"A"}));
    EXPECT_TRUE(CommonTools::Commonlogical("flyFont", {"2001"}));
    EXPECT_TRUE(CommonTools::Commonlogical("TimeLine", {"Wake"}));
    EXPECT_TRUE(CommonTools::Commonlogical("TeachEvent", {"Move"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"load A", "load B", "unload A", "piao 2001", "timeline Wake", "teach Move"}));
}

TEST_F(CommonToolsTest, ACommandWhoseOwnerIsMissingIsStillHandledAndLogged) {
    // The capture must exist before the commands run in order to collect their errors. No
    // OwnerCalls is made here, so neither owner is installed.
    engine::LogCapture capture;
    // True here means the command was recognised, not that a scene was loaded; the missing owner
    // shows only in the log, one error per command.
    EXPECT_TRUE(CommonTools::Commonlogical("LoadScene", {"A"}));
    EXPECT_TRUE(CommonTools::Commonlogical("TimeLine", {"Wake"}));
    EXPECT_EQ(capture.Errors().size(), 2u);
}

class CommonToolsMusicTest : public Module::Testing::AudioFixture {};

TEST_F(CommonToolsMusicTest, BgmPlaysTheFirstArgumentAndKeepsTheHistory) {
    Module::AudioPlay::PlayBackGroundMusic("menu");
    // Only the first argument is played. The new track is added behind the earlier one in the
    // queue instead of replacing it.
    EXPECT_TRUE(CommonTools::Commonlogical("Bgm", {"bgm_battle", "ignored"}));
    EXPECT_EQ(Module::AudioPlay::musicQueue(), (std::vector<std::string>{"menu", "bgm_battle"}));
}

// The per-frame order: waits and timers, then the save write, then the level run.
class TickOrderTest : public Module::Testing::SaveTestFolder {
protected:
    void SetUp() override {
        SaveTestFolder::SetUp();
        Start();
        // Stands for the game's entry: it drives the level run once per frame from an ordinary
        // Update. It is added after Start, since it needs the world.
        world->CreateObject("Entry")->AddComponent<EntryTick>();
    }
    void TearDown() override {
        // Clocks and slots are static. The slot set in the test holds a reference to a local
        // variable, so it has to be dropped before another frame runs.
        Module::Clock::KillAll();
        SystemUpdate::Reset();
        SaveTestFolder::TearDown();
    }
    // Dereferences the lookup directly, so the save file must already be registered when this is
    // called.
    static const Module::LocalSaveFile& Save() { return *Module::LocalSaveFile::Find(Module::LocalSave::savePath); }

    class EntryTick : public engine::Behaviour {
    protected:
        void Update() override { SystemUpdate::Update(); }
    };
};

TEST_F(TickOrderTest, AnEntryStoredByATimerIsWrittenInItsFrameOneStoredByTheLevelRunInTheNext) {
    // The clock is short enough to finish within the first frame. Timers run before the save
    // write, so the entry is stored and written in that same frame and the changed mark is already
    // gone.
    Module::Clock clock(0.01f);
    clock.onComplete.Add([] { Module::LocalSaveFile::SetString(Module::LocalSave::savePath, {"Test", "timer", "1"}); });
    clock.StartTick();
    Frame();
    EXPECT_EQ(Save().info().size(), 1u);
    EXPECT_FALSE(Save().isChanged());  // written in the frame the timer stored it

    bool stored = false;
    SystemUpdate::SetSlot(SystemUpdate::Slot::BattleController, [&stored] {
        // Without this guard the slot would store again in each frame, and the file would still be
        // marked as changed after the last one.
        if (stored) return;
        stored = true;
        Module::LocalSaveFile::SetString(Module::LocalSave::savePath, {"Test", "level", "1"});
    });
    Frame();
    EXPECT_TRUE(Save().isChanged());  // stored after this frame's write
    // The second frame's write came before the level run stored its entry, so this third frame is
    // the first that can write it.
    Frame();
    EXPECT_FALSE(Save().isChanged());
    EXPECT_EQ(Save().info().size(), 2u);
}

TEST_F(TickOrderTest, TheLevelRunnersSlotStartsFilled) {
    EXPECT_TRUE(SystemUpdate::HasSlot(SystemUpdate::Slot::BattleController));
    // The slot is emptied first, so that the final check proves Reset puts the default back and
    // does not merely leave the slot alone.
    SystemUpdate::SetSlot(SystemUpdate::Slot::BattleController, nullptr);
    SystemUpdate::Reset();
    EXPECT_TRUE(SystemUpdate::HasSlot(SystemUpdate::Slot::BattleController));
}

}  // namespace
}  // namespace Game
