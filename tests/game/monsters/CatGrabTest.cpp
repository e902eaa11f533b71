// The cat's grab on the real databases: the saved row, the reward of the common value, the popup,
// the sound and the event, once per cat.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/commerce/MoneyWorld.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/LevelRunHook.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "game/monsters/Cat.h"

namespace Game::Testing {
namespace {

// Counts what one cat leaves behind: rows in the save table, entries in the popup log, held sounds
// and grab events. Each helper reads shared state afresh, so a test can call it again after frames
// have run.
class CatGrabTest : public MoneyWorld {
public:
    void SetUp() override {
        MoneyWorld::SetUp();
        View("RewardUI");
        // Static, so it would otherwise keep the value of the test before.
        mission = 17001;
        Module::LevelRunHook::SetMissionIdSource([] { return mission; });
        grabs = Cat::onGrab().Subscribe([this] { ++grabbed; });
    }
    void TearDown() override {
        // The handler writes to this fixture, so it is dropped before the rest comes down.
        grabs.Reset();
        Module::LevelRunHook::SetMissionIdSource(nullptr);
        MoneyWorld::TearDown();
    }

    Cat* MakeCat() { return world->CreateObject("Cat")->AddComponent<Cat>(); }

    static std::vector<std::shared_ptr<Module::CatSaveData>> Rows() {
        return Module::DataMgr::Instance().GetSqlService<Module::CatSaveData>().tableList();
    }
    // Counts openings in the hook log, not windows now open, so a second popup would show even
    // after the first had closed.
    static int RewardPopups() {
        const auto& log = Module::Testing::HookLog();
        return static_cast<int>(std::count(log.begin(), log.end(), "UIOpenStart:RewardUI"));
    }
    static int Playing(const std::string& name) {
        const auto& plays = Module::AudioPlay::allPlay();
        return static_cast<int>(std::count_if(plays.begin(), plays.end(), [&](const Module::AudioPlayPtr& p) {
            return p && p->info() && p->info()->name == name;
        }));
    }

    static inline int32_t mission = 17001;
    int grabbed = 0;
    Module::Subscription grabs;
};

TEST_F(CatGrabTest, OneGrabSavesOneRowGrantsTheRewardAndGoes) {
    const std::string common = Module::DataMgr::CommonData(Cat::RewardCommonId);
    ASSERT_EQ(common, "20012") << "the shipped reward: cash";
    const int32_t before = Cash().count();
    Cat* cat = MakeCat();
    // The reference turns false once the object is destroyed, which the raw pointer cannot show.
    const engine::Ref<Cat> held(cat);
    cat->Grab();
    // Grabbed again in the same frame, while the cat still exists; the counts below must stay at
    // one.
    cat->Grab();
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows().front()->missionId, 17001);
    EXPECT_EQ(Rows().front()->editorID, 0);
    EXPECT_EQ(Cash().count(), before + 5);
    EXPECT_EQ(grabbed, 1);
    Frames(1);
    EXPECT_FALSE(held) << "destroyed";
    EXPECT_EQ(Playing("daidao_mao"), 1);
    Settle();
    EXPECT_EQ(RewardPopups(), 1);
    // Drops the loaded tables and loads them again, so the row counted next has to come from
    // storage and not from the list in memory.
    Module::DataMgr::Instance().Dispose();
    Module::SqlData::Reset();
    Module::DataMgr::Instance().Init(std::make_shared<Module::AsyncLoadProcess>());
    EXPECT_EQ(Rows().size(), 1u) << "stored in the player database";
}

}  // namespace
}  // namespace Game::Testing
