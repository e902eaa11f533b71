// Drops: the chance that nothing drops, the weighted pick and the uniform count, a row that
// does not exist, and in a level run the bag: picked up (granted into the bag, not saved),
// lying in the level (restored with its reward where it lay), and rows that are never saved.
#include "game/level/Drop.h"

#include <gtest/gtest.h>

#include "LevelRunWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "framework/data/LocalSave.h"
#include "game/level/BagPackCtrl.h"
#include "game/level/DropBag.h"
#include "game/level/DropCtrl.h"
#include "game/level/PropsCtrl.h"
#include "game/level/PropsTestWorld.h"

namespace Game {
namespace {

using DropTest = Testing::PropsTestWorld;

// Runs frames until the drop's bag arrived; null when it never does.
template <class World>
DropBag* Dropped(World& world, const std::shared_ptr<Drop>& drop, std::vector<std::string> keys = {}) {
    // Null stands for "not within ten frames" here. The loop tests `got` before it steps, so a
    // callback that already ran inside GetDropBag costs no frame, and a late one ends the loop in
    // the frame that delivered it.
    DropBag* got = nullptr;
    drop->GetDropBag(std::move(keys), [&got](DropBag* bag) { got = bag; });
    for (int i = 0; i < 10 && !got; ++i) world.Frames(1);
    return got;
}

// The random source is left as it is here, so twenty fresh draws have to agree. A single draw
// could land on the second reward by luck.
TEST_F(DropTest, TheZeroOneWeightsAlwaysDrawTheSecondRewardWithItsFixedCount) {
    for (int i = 0; i < 20; ++i) {
        Drop drop(19004);
        ASSERT_TRUE(drop.reward);
        EXPECT_EQ(drop.rewardId, 20014);
        EXPECT_EQ(drop.entity(), PropEntity::GetEntity(20014));
        EXPECT_EQ(drop.count, 2);
        EXPECT_TRUE(drop.isSaved());
    }
}

TEST_F(DropTest, TheCountIsDrawnUniformlyFromMinToMaxIncluded) {
    auto random = std::make_shared<engine::ScriptedRandom>();
    // Drop draws in its constructor, so both values must be queued before it is built. The 0.2
    // selects reward 20013 and the 9 comes back unchanged as the count.
    random->PushFloat(0.2f).PushInt(9);  // the weight draw, then the count
    engine::Random::SetSource(random);
    Drop drop(19003);
    // The source is shared by the whole process. It is taken out before the checks so that no
    // later draw runs on the script.
    engine::Random::SetSource(nullptr);
    EXPECT_EQ(drop.rewardId, 20013);
    EXPECT_EQ(drop.count, 9);
}

TEST_F(DropTest, ARowThatDoesNotExistLogsAndNeverDrops) {
    engine::LogCapture log;
    // The error is logged while the constructor looks up the row, so the capture has to exist
    // before this line.
    auto drop = std::make_shared<Drop>(19999);
    EXPECT_TRUE(log.HasError("19999没有掉落物,请检查表"));
    bool called = false;
    drop->GetDropBag({}, [&called](DropBag*) { called = true; });
    // GetDropBag may answer in a later frame, so a few frames pass before the silence counts as a
    // refusal.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(called);
}

TEST_F(DropTest, AWeightedPickThatFindsNoIndexDropsNothing) {
    auto random = std::make_shared<engine::ScriptedRandom>();
    // Row 19004 otherwise gives 20014 on each draw, as the first test shows. At exactly 1.0 the
    // pick matches no index, `reward` stays null, and GetDropBag must then never call back.
    random->PushFloat(1.0f);  // the very top of the range
    engine::Random::SetSource(random);
    auto drop = std::make_shared<Drop>(19004);
    engine::Random::SetSource(nullptr);
    EXPECT_FALSE(drop->reward);
    bool called = false;
    drop->GetDropBag({}, [&called](DropBag*) { called = true; });
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(called);
}

using DropRunTest = Testing::LevelRunWorld;

// The rate is the chance of nothing, so 1 blocks each drop and 0 lets each through. Row 19003 can
// still draw a reward, as the count test shows, so the null here comes from the rate and not from
// a missing reward.
TEST_F(DropRunTest, ARateOfOneNeverDropsAndZeroAlways) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    EXPECT_EQ(Dropped(*this, std::make_shared<Drop>(19003)), nullptr);
    EXPECT_NE(Dropped(*this, std::make_shared<Drop>(19004)), nullptr);
}

TEST_F(DropRunTest, APickedBagGrantsItsRewardAndIsNotSaved) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    DropCtrl* drops = BattleController::GetCtrl<DropCtrl>();
    BagPackCtrl* bag = BattleController::GetCtrl<BagPackCtrl>();
    ASSERT_TRUE(drops && bag);
    DropBag* dropped = Dropped(*this, std::make_shared<Drop>(19004), {"m1", "m2"});
    ASSERT_NE(dropped, nullptr);
    // A lying bag is listed in DropCtrl from the moment it is delivered. Interactive() below takes
    // it off that list and moves its reward into the bag pack.
    ASSERT_EQ(drops->drops.size(), 1u);
    ASSERT_TRUE(dropped->lookpoint);
    EXPECT_EQ(dropped->lookpoint->target, dropped);
    // `dropped` is not used after this call: the bag has been picked up, and the checks go on
    // through the two controllers.
    EXPECT_TRUE(dropped->Interactive());
    EXPECT_TRUE(drops->drops.empty());
    ASSERT_EQ(bag->bagList.size(), 1u);
    EXPECT_EQ(bag->bagList.front()->entity, PropEntity::GetEntity(20014));
    EXPECT_EQ(bag->bagList.front()->count, 2);
    // The keys handed to GetDropBag travel with the bag into the bag pack entry, in the same
    // order.
    EXPECT_EQ(bag->bagList.front()->keys, (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(bag->bagList.front()->editorId, 0);
    // Save still writes the key when no bag is lying; the read must give a value, not nullopt.
    drops->Save();
    EXPECT_EQ(Module::LocalSave::Read(DropCtrl::saveKey), std::optional<std::string>(""));
}

TEST_F(DropRunTest, ALyingBagIsRestoredWithItsRewardWhereItLay) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    DropBag* dropped = Dropped(*this, std::make_shared<Drop>(19004), {"k"});
    ASSERT_NE(dropped, nullptr);
    dropped->transform()->SetPosition({1.5f, 0.1f, -3});
    // Row 19005 does deliver a bag, yet the list keeps its single entry. Save walks that list, so
    // a bag left out of it leaves no record.
    EXPECT_EQ(Dropped(*this, std::make_shared<Drop>(19005)) != nullptr, true) << "drops, but is never saved";
    DropCtrl* drops = BattleController::GetCtrl<DropCtrl>();
    ASSERT_EQ(drops->drops.size(), 1u);
    drops->Save();
    // A record reads row, position, keys, reward and count, split by "|", with "^" between the
    // coordinates. Row 19004 at (1.5, 0.1, -3) with key "k" and two of 20014 gives the text below.
    EXPECT_EQ(Module::LocalSave::Read(DropCtrl::saveKey), std::optional<std::string>("19004|1.5^0.1^-3|k|20014|2"));
    // The run is saved before the record is written by hand, because saving the drops writes the
    // same key and would put the one-bag text back.
    BattleController::Instance().Save(SaveFlag::None);
    // A record of the older three-field form draws anew.
    Module::LocalSave::Write(DropCtrl::saveKey, "19004|1.5^0.1^-3|k|20014|2_19004|4^5^6|", DropCtrl::SaveGroup);
    Frames(1);
    ASSERT_TRUE(Leave(OutGameStation::Break));
    ASSERT_TRUE(Enter(17001, EnterNodeType::FromSave));
    // Fetched again because Enter started a new run; the earlier pointer belongs to the run that
    // was left.
    drops = BattleController::GetCtrl<DropCtrl>();
    ASSERT_TRUE(RunUntil([drops] { return drops->drops.size() == 2; }, 20));
    const DropBag* first = drops->drops[0].Get();
    const DropBag* second = drops->drops[1].Get();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->transform()->position(), engine::Vector3(1.5f, 0.1f, -3));
    EXPECT_EQ(first->drop->rewardId, 20014);
    EXPECT_EQ(first->drop->count, 2);
    EXPECT_EQ(first->drop->match, std::vector<std::string>{"k"});
    EXPECT_EQ(second->transform()->position(), engine::Vector3(4, 5, 6));
    // Reward and count are missing from the second record, so they come from the row. Its fixed
    // count of 2 keeps the result predictable despite the new draw.
    EXPECT_EQ(second->drop->count, 2) << "drawn anew from the row";
}

TEST_F(DropRunTest, AShownRewardIsRecordedOnceARun) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    PropsCtrl* props = BattleController::GetCtrl<PropsCtrl>();
    ASSERT_NE(props, nullptr);
    PropEntity* blood = PropEntity::GetEntity(20014);
    // ShownBefore records as well as asks: the first call answers false and marks the entity, so
    // the same call answers true the next time.
    EXPECT_FALSE(props->ShownBefore(blood));
    EXPECT_TRUE(props->ShownBefore(blood));
}

}  // namespace
}  // namespace Game
