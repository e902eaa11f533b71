// The props of the first level over the real content: the lever (103) opens the stone door (102)
// through event 1, the door's flags leave in order ("Locked", then "Off"), and after a save and
// a continue the door is still open and the lever used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelRunWorld.h"
#include "framework/events/EventSender.h"
#include "framework/events/EventTools.h"
#include "game/level/PropsBase.h"
#include "game/level/PropsCreator.h"

namespace Game::Testing {
namespace {

using PropsLevelTest = LevelRunWorld;

PropsCreator* Creator(int32_t id) {
    for (PropsCreator* creator : PropsCreator::editorList())
        if (creator->id == id) return creator;
    return nullptr;
}

Module::EventSender Sender(PropsCreator* owner, const char* flag, int32_t event) {
    Module::EventSender sender;
    sender.InitSender(owner);
    sender.predicate = "RemoveStation";
    sender.predicateArgs = {flag};
    sender.eventKey = {{event, ""}};
    return sender;
}

TEST_F(PropsLevelTest, TheLeverOpensTheDoorAndBothStaySoAfterAContinue) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    PropsCreator* door = Creator(102);
    PropsCreator* lever = Creator(103);
    ASSERT_TRUE(door && lever);
    ASSERT_TRUE(door->prop() && lever->prop());
    EXPECT_EQ(door->prop()->station, PropsStation::Locked | PropsStation::Off);
    EXPECT_TRUE(lever->prop()->isActive());
    ASSERT_TRUE(Creator(104)->prop()) << "the trigger is placed with the first node";
    EXPECT_FALSE(Creator(104)->prop()->isInit) << "and set up with the second";

    std::vector<int32_t> heard;
    for (int32_t event : {2, 3})
        Module::EventTools::ReceiveEvent(event, [&heard, event](const std::string&, Module::IEventCallback*) { heard.push_back(event); });
    door->senders.push_back(Sender(door, "off", 3));
    door->senders.push_back(Sender(door, "locked", 2));

    EXPECT_TRUE(lever->prop()->Interactive());
    EXPECT_EQ(door->prop()->station, PropsStation::None);
    EXPECT_EQ(heard, (std::vector<int32_t>{2, 3})) << "Locked leaves first, then Off";
    EXPECT_FALSE(lever->prop()->isActive());
    EXPECT_TRUE(lever->isGet());
    Frames(1);
    BattleController::Instance().Save(SaveFlag::None);
    Frames(2);

    ASSERT_TRUE(Leave(OutGameStation::Break));
    ASSERT_TRUE(Enter(17001, EnterNodeType::FromSave));
    door = Creator(102);
    lever = Creator(103);
    ASSERT_TRUE(door && lever && door->prop() && lever->prop());
    EXPECT_EQ(door->prop()->station, PropsStation::None) << "the door stays open";
    EXPECT_EQ(lever->prop()->interactiveCount, 1);
    EXPECT_FALSE(lever->prop()->isActive()) << "the lever stays used";
    EXPECT_EQ(lever->prop()->station, PropsStation::None) << "and switched on";
    EXPECT_TRUE(lever->isGet());
    // The door's receiver reached its count before the save: it stays off.
    ASSERT_EQ(door->receivers.size(), 1u);
    EXPECT_EQ(door->receivers.front()->currReceiveCount, 1);
    Module::EventTools::SendEvent(1, "", nullptr);
    EXPECT_EQ(door->prop()->station, PropsStation::None);
}

}  // namespace
}  // namespace Game::Testing
