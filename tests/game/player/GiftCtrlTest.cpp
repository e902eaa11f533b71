// The talents' battle system over a real player database and the shipped talent table: the
// kinds by id, the owned ones filed by type from the save rows, a kind that cannot be made
// skipped with its error, one activation and one per-frame hook over three nodes and none after
// the run's end, and studying (owned, active at once, announced, one stored row per talent).
#include "game/player/GiftCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "framework/data/DataMgr.h"
#include "framework/data/SaveTestFolder.h"
#include "game/player/GiftSkill.h"
#include "game/player/PlayerCtrl.h"

namespace Game {
namespace {

class GiftCtrlTest : public Module::Testing::SaveTestFolder {
protected:
    void SetUp() override {
        SaveTestFolder::SetUp();
        Start();
        GiftCtrl::RegisterKinds();
        // The talents hook their per-frame work on this delegate, which the fixture owns, so
        // `frame.Count()` gives the number of hooks and `frame.Invoke()` plays a frame.
        PlayerCtrl::entry().gameUpdate = [this] { return &frame; };
    }
    // The controller goes first, while the frame delegate, the kinds and the database it worked
    // with are still there. The entry is emptied because its function captures the fixture; the
    // study event and the kinds are static and would otherwise carry over into the next test.
    void TearDown() override {
        ctrl.reset();
        PlayerCtrl::entry() = {};
        GiftCtrl::OnStudyGift().Clear();
        GiftCtrl::ClearKinds();
        SaveTestFolder::TearDown();
    }
    static Module::SqlService<Module::GiftSaveData>& Saves() { return Module::DataMgr::Instance().GetSqlService<Module::GiftSaveData>(); }
    // The tests call this before `Run`, because the talents take their state from the rows when
    // the run starts.
    static void Save(int32_t id, GiftStation station) {
        auto row = std::make_shared<Module::GiftSaveData>();
        row->targetId = id;
        row->station = static_cast<int32_t>(station);
        Saves().Insert(row);
    }
    static std::vector<int32_t> Ids(const std::vector<std::shared_ptr<Gift>>& list) {
        std::vector<int32_t> ids;
        for (const auto& g : list) ids.push_back(g->id());
        return ids;
    }
    // Every matching row is returned, so a talent stored twice shows up as a second element.
    static std::vector<int32_t> StoredStations(int32_t id) {
        std::vector<int32_t> stations;
        for (const auto& row : Saves().tableList())
            if (row->targetId == id) stations.push_back(row->station);
        return stations;
    }
    // A second call destroys the controller of the first, so references and talents taken from the
    // earlier run must not be used afterwards.
    GiftCtrl& Run() {
        ctrl = std::make_unique<GiftCtrl>();
        ctrl->OnRestart(EnterNodeType::Restart);
        return *ctrl;
    }

    Module::Delegate<> frame;
    std::unique_ptr<GiftCtrl> ctrl;
};

TEST_F(GiftCtrlTest, WithoutSaveRowsEveryTalentOfTheTableIsLockedAndOfTheTypeItsIdNames) {
    GiftCtrl& gifts = Run();
    ASSERT_EQ(gifts.gift.size(), 20u);
    EXPECT_NE(gifts.initGift, nullptr);
    EXPECT_TRUE(gifts.attGift.empty() && gifts.buffGift.empty() && gifts.skillGift.empty());
    for (const auto& g : gifts.gift) {
        EXPECT_EQ(g->station, GiftStation::Locked);
        const int32_t id = g->id();
        // Ids up to 15010 are buffs, 15011 to 15015 attributes and those from 15016 on skills;
        // 15010 and 15016 are the edges.
        const GiftType expected = id <= 15010 ? GiftType::Buff : id >= 15016 ? GiftType::Skill : GiftType::Attribute;
        EXPECT_EQ(g->giftType(), expected) << id;
        EXPECT_EQ(dynamic_cast<GiftSkill*>(g.get()) != nullptr, expected == GiftType::Skill) << id;
        if (expected == GiftType::Attribute) {
            // `typeid` compares the exact dynamic type, so an attribute talent must be a plain
            // `Gift` and not something derived from it.
            EXPECT_EQ(typeid(*g), typeid(Gift)) << id;
        }
    }
    const Gift* hp = gifts.Find(15011);
    ASSERT_NE(hp, nullptr);
    // An attribute talent puts the row's numbers into its base and leaves its growth at zero; a
    // buff talent does the reverse.
    EXPECT_GT(hp->baseAttribute.hp, 0);
    EXPECT_FLOAT_EQ(hp->growUpAttribute.hp, 0);
    const Gift* pulse = gifts.Find(15018);
    ASSERT_NE(pulse, nullptr);
    EXPECT_FLOAT_EQ(pulse->arg1(), 6);
    EXPECT_FLOAT_EQ(pulse->arg2(), 3);
}

TEST_F(GiftCtrlTest, SavedRowsFileTheOwnedTalentsByTypeAndAnotherStateIsKeptButNotFiled) {
    Save(15016, GiftStation::Owned);
    Save(15011, GiftStation::Owned);
    // 15002 is a buff by its id, so only its state keeps it out of `buffGift`.
    Save(15002, GiftStation::Running);
    Save(15001, GiftStation::Owned);
    GiftCtrl& gifts = Run();
    EXPECT_EQ(Ids(gifts.attGift), std::vector<int32_t>{15011});
    EXPECT_EQ(Ids(gifts.buffGift), std::vector<int32_t>{15001}) << "table order at the start of a run";
    EXPECT_EQ(Ids(gifts.skillGift), std::vector<int32_t>{15016});
    EXPECT_EQ(gifts.Find(15002)->station, GiftStation::Running);
}

TEST_F(GiftCtrlTest, AKindThatCannotBeMadeIsSkippedWithItsError) {
    // This undoes the fixture's registration. Attribute talents are made without a registered
    // kind, which is why they survive.
    GiftCtrl::ClearKinds();
    // The capture must exist before `Run`, since the errors are logged while the talents are being
    // made.
    engine::LogCapture log;
    GiftCtrl& gifts = Run();
    EXPECT_EQ(gifts.gift.size(), 5u) << "only the attribute talents remain";
    EXPECT_TRUE(log.HasError("初始化Gift失败:15001"));
    EXPECT_TRUE(log.HasError("初始化Gift失败:15020"));
    EXPECT_FALSE(log.HasError("初始化Gift失败:15011"));
}

TEST_F(GiftCtrlTest, ThreeNodesActivateAnOwnedTalentOnceAndTheRunsEndUnhooksIt) {
    Save(15016, GiftStation::Owned);
    GiftCtrl& gifts = Run();
    auto* punch = dynamic_cast<RocketBoxing*>(gifts.Find(15016));
    ASSERT_NE(punch, nullptr);
    // Each pass stands for entering one node. A second hook would raise the count to 2 and make
    // the punch act twice in a frame.
    for (int node = 0; node < 3; ++node) {
        ASSERT_NE(gifts.initGift, nullptr) << "the step stays set";
        gifts.initGift->BeginAction();
        EXPECT_EQ(frame.Count(), 1u) << "node " << node;
    }
    EXPECT_TRUE(punch->hooked());
    gifts.ExitBattle(OutGameStation::Win);
    EXPECT_EQ(frame.Count(), 0u);
    EXPECT_FALSE(punch->hooked());
    gifts.initGift->BeginAction();
    EXPECT_EQ(frame.Count(), 0u) << "an ended run activates nothing";
    // With nothing hooked this call does nothing; a hook left behind would run the talent after
    // its run had ended.
    frame.Invoke();
}

TEST_F(GiftCtrlTest, StudyingOwnsActivatesAnnouncesAndStoresOneRowPerTalent) {
    // One of the two talents studied below already has a row and the other has none, so both the
    // update and the insert are covered.
    Save(15001, GiftStation::Running);
    GiftCtrl& gifts = Run();
    std::vector<int32_t> announced;
    auto listener = GiftCtrl::OnStudyGift().Subscribe([&](Gift* g) {
        announced.push_back(g->id());
        // The state is checked inside the handler, so it must be set before the event goes out and
        // not after it.
        EXPECT_EQ(g->station, GiftStation::Owned);
    });
    gifts.StudyGift(gifts.Find(15016));
    gifts.StudyGift(gifts.Find(15001));
    EXPECT_EQ(announced, (std::vector<int32_t>{15016, 15001}));
    EXPECT_EQ(Ids(gifts.skillGift), std::vector<int32_t>{15016});
    EXPECT_EQ(Ids(gifts.buffGift), std::vector<int32_t>{15001});
    EXPECT_EQ(frame.Count(), 1u) << "the punch acts at once";
    EXPECT_TRUE(gifts.IsActive(gifts.Find(15001)));
    // 2 is the stored number of `Owned`.
    EXPECT_EQ(StoredStations(15016), std::vector<int32_t>{2});
    EXPECT_EQ(StoredStations(15001), std::vector<int32_t>{2}) << "the existing row is updated";

    gifts.initGift->BeginAction();
    EXPECT_EQ(frame.Count(), 1u) << "not activated a second time by the next node";
    gifts.ExitBattle(OutGameStation::Fail);

    // The save is opened again as a new process would find it, so the ownership seen below can
    // come only from the stored rows. The kinds are registered anew for the same reason.
    Restart();
    GiftCtrl::RegisterKinds();
    GiftCtrl& next = Run();
    EXPECT_EQ(Ids(next.skillGift), std::vector<int32_t>{15016}) << "owned in the next process's run";
    EXPECT_EQ(Ids(next.buffGift), std::vector<int32_t>{15001});
}

}  // namespace
}  // namespace Game
