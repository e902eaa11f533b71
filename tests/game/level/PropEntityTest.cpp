// Prop entities: one per row with its registered class (an unknown class logs and gives the
// base), rewards below and above the threshold into the running level's bag, the collection
// event, icons by kind, the value by difficulty, and the UI model loaded once for two callers.
#include "game/level/PropEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "LevelRunWorld.h"
#include "engine/core/Log.h"
#include "framework/assets/SpriteLoader.h"
#include "game/commerce/Commercialize.h"
#include "framework/data/LocalSave.h"
#include "game/level/BagPackCtrl.h"
#include "game/level/PowerEntity.h"
#include "game/level/PropsTestWorld.h"
#include "game/player/Player.h"

namespace Game {
namespace {

using PropEntityTest = Testing::PropsTestWorld;

TEST_F(PropEntityTest, OneEntityPerRowInRowOrderAndUnknownClassesGetTheBase) {
    PropEntity::Reset();  // no class registered: every row names an unknown one
    engine::LogCapture log;
    PropEntity::Build();
    const auto& list = PropEntity::entityList();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front()->dbData->ID, 20001);
    PropEntity* weapon = PropEntity::GetEntity(20101);
    ASSERT_NE(weapon, nullptr);
    // typeid on the dereferenced pointer gives the dynamic type, so equality means exactly the
    // base and not a class derived from it.
    EXPECT_EQ(typeid(*weapon), typeid(PropEntity));
    const std::vector<std::string> infos = log.Infos();
    EXPECT_NE(std::find(infos.begin(), infos.end(), "PropEntity 20101: no entity class WeaponEntity, the base entity stands in"), infos.end());
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(PropEntity::GetEntity(1), nullptr);
    EXPECT_EQ(PropEntity::FindByPrefab("Blood"), PropEntity::GetEntity(20014));
    // The reward lookup gives the entity itself, not a copy. The cast turns the PropEntity pointer
    // into its IRewardObject part, so that both sides compare the same kind of address.
    EXPECT_EQ(Commercialize::GetReward(20014).get(), static_cast<Module::IRewardObject*>(PropEntity::GetEntity(20014)));
    EXPECT_EQ(Commercialize::GetReward(20999), nullptr);
}

TEST_F(PropEntityTest, RegisteredClassesAreMadeFromTheirRows) {
    struct Lamp : PropEntity {
        using PropEntity::PropEntity;
    };
    // Registered before Build, since the class is chosen while the entities are made; a later
    // registration could not change the type of an existing entity.
    PropEntity::RegisterKind("WeaponEntity", [](std::shared_ptr<Module::PropData> row) { return std::make_unique<Lamp>(std::move(row)); });
    PropEntity::Build();
    EXPECT_EQ(typeid(*PropEntity::GetEntity(20101)), typeid(Lamp));
}

TEST_F(PropEntityTest, OutsideARunARewardRaisesTheCollectionEventOnly) {
    PropEntity* blood = PropEntity::GetEntity(20014);
    int got = 0;
    blood->onGetCollection.Add([&got](PropEntity*) { ++got; });
    // Below the threshold the answer is 0 and no event is raised. Above it the amount comes back
    // unrounded, 2.7, and the event is raised once for the whole amount, not per item.
    EXPECT_EQ(blood->GetReward(0.89f, Module::RewardFlag::None), 0.0f);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(blood->GetReward(2.7f, Module::RewardFlag::None), 2.7f);
    EXPECT_EQ(got, 1);
    EXPECT_TRUE(blood->OnInteractive());
    EXPECT_EQ(got, 2);
}

TEST_F(PropEntityTest, TextsAndIconsByKind) {
    IconsLoaded();
    // Changes a copy of the row, so the shared entity keeps its own data.
    auto row = std::make_shared<Module::PropData>(*PropEntity::GetEntity(20014)->dbData);
    row->icon = "icon_gold";
    row->miniIcon = "";
    row->lockIcon = "icon_gem";
    PropEntity item(row);
    std::vector<std::string> icons;
    auto keep = [&icons](std::shared_ptr<engine::Sprite> sprite) { icons.push_back(sprite ? sprite->name : "null"); };
    item.GetIcon("MiniIcon", keep);
    item.GetIcon("Lock", keep);
    item.GetIcon(1, keep);
    // An unknown kind gets no answer at all, not even a null sprite, which keep would record as a
    // fourth entry.
    item.GetIcon("Nothing", keep);
    for (int i = 0; i < 10 && icons.size() < 3; ++i) Frame();
    EXPECT_EQ(icons, (std::vector<std::string>{"icon_gold", "icon_gem", "icon_gold"}));
    EXPECT_EQ(item.GetText("Other"), "");
}

TEST_F(PropEntityTest, TheValueFollowsTheDifficultyAndAShortListUsesItsLast) {
    PropEntity* stone = PropEntity::GetEntity(20015);
    EXPECT_EQ(stone->dbValue(), 20) << "outside a run: the first value";
    EXPECT_EQ(PropEntity::GetEntity(20014)->dbValue(), 1) << "no values: 1";
    auto row = std::make_shared<Module::PropData>(*stone->dbData);
    row->value = "";
    EXPECT_EQ(PropEntity(row).dbValue(), 1);
}

TEST_F(PropEntityTest, TwoModelCallsBeforeTheModelArrivesLoadItOnce) {
    PropEntity* blood = PropEntity::GetEntity(20014);
    std::vector<std::pair<int, engine::SceneObject*>> answers;
    blood->GetModel([&answers](engine::SceneObject* o) { answers.emplace_back(1, o); });
    blood->GetModel([&answers](engine::SceneObject* o) { answers.emplace_back(2, o); });
    // The flag marks a load in progress; while it is set, a further caller is queued instead of
    // starting a second load.
    EXPECT_TRUE(blood->isLoadModel);
    for (int i = 0; i < 10 && answers.size() < 2; ++i) Frame();
    ASSERT_EQ(answers.size(), 2u);
    // When the model arrives, the queue is served before the caller that started the load, so the
    // answers come as 2, 1. Both get the same object, not a clone each.
    EXPECT_EQ(answers[0].first, 2) << "the queued caller first";
    EXPECT_EQ(answers[1].first, 1);
    ASSERT_NE(answers[0].second, nullptr);
    EXPECT_EQ(answers[0].second, answers[1].second);
    EXPECT_FALSE(blood->isLoadModel);
    // With the model kept, the callback runs inside the call and no frame is needed.
    engine::SceneObject* again = nullptr;
    blood->GetModel([&again](engine::SceneObject* o) { again = o; });
    EXPECT_EQ(again, answers[0].second) << "answered at once";
}

TEST_F(PropEntityTest, AnEntityWithoutAModelAnswersNoneAtOnceAndLoadsNothing) {
    PropEntity* cash = PropEntity::GetEntity(20012);
    ASSERT_NE(cash, nullptr);
    ASSERT_EQ(cash->modelName(), "");
    engine::LogCapture log;
    // Tells a null answer apart from no answer, as got is null in both cases.
    bool answered = false;
    engine::SceneObject* got = nullptr;
    cash->GetModel([&](engine::SceneObject* o) {
        answered = true;
        got = o;
    });
    EXPECT_TRUE(answered);
    EXPECT_EQ(got, nullptr);
    EXPECT_FALSE(cash->isLoadModel);
    Frame();
    EXPECT_TRUE(log.Errors().empty());
}

using PropEntityRunTest = Testing::LevelRunWorld;

TEST_F(PropEntityRunTest, RewardsBelowTheThresholdGrantNothingAndCountsAreTruncatedIntoTheBag) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    // The bag belongs to the running level, so it is fetched after Enter; the entity puts its
    // rewards there.
    BagPackCtrl* bag = BattleController::GetCtrl<BagPackCtrl>();
    ASSERT_NE(bag, nullptr);
    PropEntity* key = PropEntity::GetEntity(20003);
    int got = 0;
    key->onGetCollection.Add([&got](PropEntity*) { ++got; });
    EXPECT_EQ(key->GetReward(0.89f, Module::RewardFlag::None), 0.0f);
    EXPECT_TRUE(bag->bagList.empty());
    EXPECT_EQ(got, 0);
    // 0.9 meets the threshold, so the amount is returned and the event raised, yet cutting it to a
    // whole number leaves 0 and the bag stays empty. A returned amount thus does not prove that an
    // item was added.
    EXPECT_EQ(key->GetReward(0.9f, Module::RewardFlag::None), 0.9f);
    EXPECT_TRUE(bag->bagList.empty()) << "0.9 truncates to no item";
    EXPECT_EQ(got, 1);
    // 2.7 is returned whole while the bag gets 2. The editor id and the keys go along into the bag
    // item.
    EXPECT_EQ(key->GetReward(2.7f, 7, {"k"}, Module::RewardFlag::NoAudio), 2.7f);
    ASSERT_EQ(bag->bagList.size(), 1u);
    EXPECT_EQ(bag->bagList.front()->count, 2);
    EXPECT_EQ(bag->bagList.front()->editorId, 7);
    EXPECT_EQ(bag->bagList.front()->keys, std::vector<std::string>{"k"});
    EXPECT_EQ(got, 2);
}

TEST_F(PropEntityRunTest, TheEnergyStoneShowsItsButtonBelowMaximumEnergyAndGivesItsValue) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    // Null if the base entity stood in for the row's class, so this also checks that PowerEntity
    // is registered.
    auto* stone = dynamic_cast<PowerEntity*>(PropEntity::GetEntity(20015));
    ASSERT_NE(stone, nullptr);
    BagPackCtrl* bag = BattleController::GetCtrl<BagPackCtrl>();
    EXPECT_EQ(stone->GetReward(2, Module::RewardFlag::None), 2.0f);
    ASSERT_EQ(bag->bagList.size(), 1u);
    BagItem* item = bag->bagList.front().get();
    EXPECT_TRUE(Module::LocalSave::ReadGroup(BagItem::SaveGroup).has_value()) << "granting a stone saves the run";
    EXPECT_FALSE(stone->IsShowButton(nullptr, item)) << "no player";

    Player* player = world->CreateObject("Player")->AddComponent<Player>();
    // The maximum sits in playerAtt.energy and the current amount in energy; the button shows
    // while the second is lower.
    player->playerAtt.energy = 100;
    player->energy = 100;
    EXPECT_FALSE(stone->IsShowButton(nullptr, item)) << "energy full";
    player->energy = 50;
    EXPECT_TRUE(stone->IsShowButton(nullptr, item));
    // Uses up one stone of the two: 50 + 20 = 70 energy, and the entry stays in the bag with a
    // count of 1.
    stone->OnButtonInBag(item);
    EXPECT_EQ(player->energy, 70.0f) << "the first difficulty's value, 20";
    ASSERT_EQ(bag->bagList.size(), 1u);
    EXPECT_EQ(bag->bagList.front()->count, 1);
}

}  // namespace
}  // namespace Game
