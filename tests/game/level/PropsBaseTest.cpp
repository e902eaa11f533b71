// The prop base: its flags and their refusals, the interaction limit, the base commands as
// performances ("Lock" is two adds with their senders in order) and silently, the device-wide
// initialisation limit over two processes, and the process-wide idle event.
#include "game/level/PropsBase.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/LookPoint.h"
#include "game/level/PropsTestWorld.h"

namespace Game {
namespace {

using S = PropsStation;

// Tests that need a prop get it from Prop(), which also leaves the spawner in `creator`; a second
// call replaces that pointer.
class PropsBaseTest : public Testing::PropsTestWorld {
protected:
    // A Blood spawner with the given limit, its prop loaded and initialised with no command.
    PropsBase* Prop(int32_t limit = 1, const std::function<void(PropsCreator&)>& more = nullptr) {
        creator = Spawner(101, PropsModelName::Blood, [limit, &more](PropsCreator& c) {
            c.remainInteractiveCount = limit;
            if (more) more(c);
        });
        PropsBase* prop = Loaded(creator);
        prop->Init(creator->initLogical, creator->entity, std::nullopt);
        return prop;
    }
    // Makes a sender that raises `event` when `condition` is met with `args`: Sender(AddStation,
    // {"off"}, 7) raises 7 once Off has been added.
    static EventSenderEditor Sender(SendEventCondition condition, std::vector<std::string> args, int32_t event) {
        EventSenderEditor record;
        record.eventConditionEditor = {condition, std::move(args)};
        record.sendEventID = {{event, ""}};
        return record;
    }
    PropsCreator* creator = nullptr;
};

// One row of the table: adding `flags` to `start`, or removing them from it, must return `answer`
// and leave `after`.
struct FlagCase {
    const char* name;
    S start;
    S flags;
    bool add;       // AddStation, else RemoveStation
    bool answer;
    S after;
};

class PropsFlagTest : public PropsBaseTest, public ::testing::WithParamInterface<FlagCase> {};

// An add passes if at least one asked bit is still unset, so Locked | Off added to Off succeeds. A
// remove passes only if every asked bit is set, so taking Locked | Off from Off is refused and Off
// stays.
TEST_P(PropsFlagTest, AddAndRemoveChangeOnlyWhenTheTestPasses) {
    const FlagCase& c = GetParam();
    PropsBase* prop = Prop();
    Listen(7);
    prop->station = c.start;
    const bool answer = c.add ? prop->AddStation(c.flags) : prop->RemoveStation(c.flags);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(prop->station, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, PropsFlagTest,
    ::testing::Values(FlagCase{"AddToNone", S::None, S::Off, true, true, S::Off},
                      FlagCase{"AddAlreadySet", S::Off, S::Off, true, false, S::Off},
                      FlagCase{"AddPartlySet", S::Off, S::Locked | S::Off, true, true, S::Locked | S::Off},
                      FlagCase{"RemoveSet", S::Locked | S::Off, S::Off, false, true, S::Locked},
                      FlagCase{"RemoveNotAllSet", S::Off, S::Locked | S::Off, false, false, S::Off},
                      FlagCase{"RemoveUnset", S::None, S::Hide, false, false, S::None}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

TEST_F(PropsBaseTest, ContainNeedsEveryBitAndSwitchSetsOutright) {
    PropsBase* prop = Prop();
    prop->station = S::Off;
    // None asks for no bits, so every set of flags contains it.
    EXPECT_TRUE(prop->ContainStation(S::None));
    EXPECT_TRUE(prop->ContainStation(S::Off));
    EXPECT_FALSE(prop->ContainStation(S::Locked | S::Off));
    int switched = 0;
    prop->onSwitchStation().Add([&switched] { ++switched; });
    // Switching to the value already held is refused and raises no callback, which is why the
    // counter ends at 1 after two calls.
    EXPECT_FALSE(prop->SwitchStation(S::Off));
    EXPECT_TRUE(prop->SwitchStation(S::Locked | S::Hide));
    EXPECT_EQ(prop->station, S::Locked | S::Hide);
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(PropsStationName(S::Locked | S::Off), "Locked, Off");
    EXPECT_EQ(PropsStationName(S::None), "None");
}

TEST_F(PropsBaseTest, ARefusedAddFiresNoSender) {
    PropsBase* prop = Prop(1, [](PropsCreator& c) { c.eventSenders = {Sender(SendEventCondition::AddStation, {"off"}, 7)}; });
    Listen(7);
    // Direct writes fire no senders, so only the two AddStation calls can reach `heard`.
    prop->station = S::Off;
    EXPECT_FALSE(prop->AddStation(S::Off));
    EXPECT_TRUE(heard.empty());
    prop->station = S::None;
    EXPECT_TRUE(prop->AddStation(S::Off));
    EXPECT_EQ(heard, std::vector<int32_t>{7});
}

TEST_F(PropsBaseTest, WithoutALimitEveryInteractionSucceedsAndTheCountStays) {
    PropsBase* prop = Prop(-1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(prop->Interactive());
    EXPECT_EQ(prop->interactiveCount, 0);
    EXPECT_TRUE(prop->isActive());
    // The prop counts as got although the count is still 0, so isGet does not rest on
    // interactiveCount alone.
    EXPECT_TRUE(creator->isGet());
}

TEST_F(PropsBaseTest, WithLimitOneTheFirstInteractionEndsTheProp) {
    PropsBase* prop = Prop(1, [](PropsCreator& c) { c.eventSenders = {Sender(SendEventCondition::Interactive, {}, 9)}; });
    Listen(9);
    EXPECT_EQ(prop->interactiveStyle(), Module::InterActiveStyle::Handle);  // Blood goes into the bag
    EXPECT_TRUE(prop->Interactive());
    EXPECT_EQ(prop->interactiveCount, 1);
    EXPECT_FALSE(prop->isActive());
    EXPECT_FALSE(prop->canInteractive());
    EXPECT_EQ(prop->interactiveStyle(), Module::InterActiveStyle::None);
    EXPECT_FALSE(prop->Interactive());
    EXPECT_EQ(heard, std::vector<int32_t>{9});
    // Retiring goes through the spawner's Destroy command, which is why lastLogical names it.
    prop->DestroyWhileUnActive();
    EXPECT_FALSE(prop->isInit);
    EXPECT_EQ(creator->lastLogical, "Destroy");
}

TEST_F(PropsBaseTest, LockAsAPerformanceAddsLockedThenOffWithTheirSendersInOrder) {
    PropsBase* prop = Prop(1, [](PropsCreator& c) {
        // The senders are listed against the expected order, so 11 before 12 proves that the order
        // of the adds decides and not that of the list. The capitals in "LOCKED" show that case is
        // ignored.
        c.eventSenders = {Sender(SendEventCondition::AddStation, {"off"}, 12), Sender(SendEventCondition::AddStation, {"LOCKED"}, 11)};
    });
    Listen(11);
    Listen(12);
    prop->CommonRun("Lock");
    EXPECT_EQ(prop->station, S::Locked | S::Off);
    EXPECT_EQ(heard, (std::vector<int32_t>{11, 12}));
    heard.clear();
    // RemoveLock takes Locked and On takes Off, so Locked | Off goes to Off and then to None;
    // neither removal meets an AddStation condition.
    prop->CommonRun("RemoveLock");
    prop->CommonRun("On");
    EXPECT_EQ(prop->station, S::None);
    EXPECT_TRUE(heard.empty());
}

TEST_F(PropsBaseTest, SilentCommandsChangeNoFlagButUnActiveSetsItDirectly) {
    PropsBase* prop = Prop(1, [](PropsCreator& c) { c.eventSenders = {Sender(SendEventCondition::AddStation, {"UnActive"}, 5)}; });
    Listen(5);
    // An empty RunLogicalFlag leaves out the performance, and without it Lock does not touch the
    // flags.
    creator->RunLogical("Lock", creator, Module::RunLogicalFlag{}, "", {});
    EXPECT_EQ(prop->station, S::None);
    // The flag is set without AddStation, so the sender waiting for UnActive stays quiet.
    creator->RunLogical("UnActive", creator, Module::RunLogicalFlag{}, "", {});
    EXPECT_EQ(prop->station, S::UnActive);
    EXPECT_FALSE(prop->isActive());
    creator->RunLogical("RemoveUnActive", creator, Module::RunLogicalFlag{}, "", {});
    EXPECT_EQ(prop->station, S::None);
    EXPECT_TRUE(heard.empty());
    // Hide and Show switch the object; Destroy retires the prop but keeps it visible by default.
    creator->RunLogical("Hide", creator, Module::RunLogicalFlag{}, "", {});
    EXPECT_FALSE(prop->gameObject()->activeSelf());
    creator->RunLogical("Show", creator, Module::RunLogicalFlag{}, "", {});
    EXPECT_TRUE(prop->gameObject()->activeSelf());
    creator->RunLogical("Destroy", creator, Module::RunLogicalFlag{}, "", {});
    EXPECT_FALSE(prop->isInit);
    EXPECT_TRUE(prop->gameObject()->activeSelf());
}

TEST_F(PropsBaseTest, InitBindsLookPointsAndJoinsTheMatchStores) {
    PropsBase* prop = Prop(1, [](PropsCreator& c) { c.matchInfo = {"blood"}; });
    ASSERT_EQ(prop->lookPoints.size(), 1u);
    EXPECT_EQ(prop->lookPoints.front()->target, prop);
    // One matchInfo entry gives one store; the size is asserted first because front() on an empty
    // list is undefined.
    ASSERT_EQ(prop->matchObject.size(), 1u);
    EXPECT_TRUE(prop->matchObject.front()->CanMatch({prop}));
    EXPECT_EQ(prop->progressTipsPoint(), prop->lookPoints.front()->transform());
    EXPECT_EQ(prop->gameObject()->layer(), PropsBase::DefaultActiveLayer);  // retagged from "UnVisiableProps"
    // Destroying the prop leaves its store.
    const auto store = prop->matchObject.front();
    // The object is fetched while the prop still exists, since the prop goes with it.
    engine::SceneObject* object = prop->gameObject();
    world->Destroy(object);
    Frame();
    EXPECT_FALSE(store->matchStore() && !store->matchStore()->empty());
}

TEST_F(PropsBaseTest, InitLocalCountOneInitialisesInTheFirstProcessOnly) {
    PropsBase* prop = Prop(1, [](PropsCreator& c) { c.initLocalCount = 1; });
    EXPECT_TRUE(prop->isInit);
    EXPECT_EQ(prop->localInitCount(), 1);
    Frame();  // the preference store is written at the end of the frame
    // Restart begins the second process, so the component types and the prop entities have to be
    // set up again before a spawner is made.
    Restart();
    GameBoot::RegisterComponents();
    PropEntity::Build();
    PropsBase* again = Prop(1, [](PropsCreator& c) { c.initLocalCount = 1; });
    EXPECT_FALSE(again->isInit);
    EXPECT_FALSE(again->isActive());
    // The refused initialisation is not counted, so the stored number stays at 1.
    EXPECT_EQ(again->localInitCount(), 1);
}

TEST_F(PropsBaseTest, TheIdleEventFiresOnceAfter180SecondsOfGameTime) {
    std::vector<bool> events;
    PropsBase::OnUnInteractiveProp().Add([&events](bool idle) { events.push_back(idle); });
    float elapsed = 0;
    // The cap of 4000 steps ends the loop even if game time stands still; at 0.1 seconds a step,
    // 179 seconds take about 1790.
    for (int i = 0; i < 4000 && elapsed < 179.0f; ++i) {
        world->Step(0.1f);
        PropsBase::UpdateTime();
        elapsed += Module::TimeHelper::deltaTime();
    }
    EXPECT_TRUE(events.empty());
    // 40 steps of 0.1 seconds add 4 seconds, which carries the idle time from about 179 past the
    // 180 mark.
    for (int i = 0; i < 40; ++i) {
        world->Step(0.1f);
        PropsBase::UpdateTime();
    }
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_FALSE(PropsBase::isCountTime());
    for (int i = 0; i < 40; ++i) PropsBase::UpdateTime();
    EXPECT_EQ(events, std::vector<bool>{true});
    // An interaction after the idle event sends false, sets the time back to 0 and starts the
    // counting again.
    PropsBase::InteractiveKeyObject();
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    EXPECT_TRUE(PropsBase::isCountTime());
    EXPECT_EQ(PropsBase::unInteractiveTime(), 0.0f);
}

}  // namespace
}  // namespace Game
