// The main menu's collection button and notification dots over the real start-up: the button
// shows only with a found entry; the dots bind when the menu opens and follow their sources.
#include <gtest/gtest.h>

#include <string>

#include "MenuWorld.h"
#include "framework/data/tables/SaveStations.h"
#include "game/progression/Achievement.h"
#include "game/progression/Collection.h"
#include "game/progression/DailyTask.h"

namespace Game {
namespace {

class MenuDotsTest : public Testing::MenuWorld {
protected:
    void TearDown() override {
        MenuWorld::TearDown();
        Achievement::Reset();
        DailyTask::Reset();
    }
    static Collection* Entry(int32_t id) {
        for (auto& c : Collection::collectionList())
            if (c->target()->dbData->ID == id) return c.get();
        return nullptr;
    }
    // Boots, marks the relic as `station` once the collection exists, then opens the menu.
    void ToMenuFound(CollectionStation station) {
        Boot();
        ASSERT_TRUE(RunUntil([] { return Entry(20005) != nullptr; }, 600));
        Entry(20005)->SetStation(station);
        ASSERT_TRUE(RunUntil([this] { return Opened("MainUI"); }, 600));
        Idle();
    }
    static std::string Part(const char* name) { return std::string(Menu) + "mainPanel/" + name; }
};

TEST_F(MenuDotsTest, NothingFoundHidesTheCollectionButton) {
    ToMenu();
    EXPECT_FALSE(Shown(Part("collectionBtn")));
}

TEST_F(MenuDotsTest, ANewlyFoundEntryShowsTheButtonAndItsDotUntilSeen) {
    ToMenuFound(CollectionStation::NewGet);
    EXPECT_TRUE(Shown(Part("collectionBtn")));
    EXPECT_TRUE(Shown(Part("collectionBtn/collectiontip")));
    Entry(20005)->SetStation(CollectionStation::Get);
    EXPECT_TRUE(Shown(Part("collectionBtn")));
    EXPECT_FALSE(Shown(Part("collectionBtn/collectiontip")));
}

TEST_F(MenuDotsTest, ASeenEntryShowsTheButtonWithoutItsDot) {
    ToMenuFound(CollectionStation::Get);
    EXPECT_TRUE(Shown(Part("collectionBtn")));
    EXPECT_FALSE(Shown(Part("collectionBtn/collectiontip")));
    Entry(20005)->SetStation(CollectionStation::NewGet);
    EXPECT_TRUE(Shown(Part("collectionBtn/collectiontip"))) << "a hidden dot shows again on its source's change";
}

TEST_F(MenuDotsTest, TheTaskDotFollowsAClaimableTask) {
    ToMenu();
    ASSERT_FALSE(DailyTask::dailyTask().empty());
    EXPECT_FALSE(Shown(Part("dailyTaskBtn/tasktip")));
    DailyTask::dailyTask().front()->SetStation(Module::TaskStation::CompleteUnReward);
    EXPECT_TRUE(Shown(Part("dailyTaskBtn/tasktip")));
}

}  // namespace
}  // namespace Game
