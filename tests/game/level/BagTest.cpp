// The bag of a level run: stacking and separate items, taking items out, the item that fits a
// locked prop, the gain shown for currencies and ammunition, the developer exception, and the
// save round trip of separate items of one entity.
#include "game/level/BagPackCtrl.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/data/LocalSave.h"
#include "game/level/EventKey.h"
#include "game/level/PropsTestWorld.h"

namespace Game {
namespace {

// A currency-like entity: its puts show their gain.
class CoinEntity : public PropEntity {
public:
    using PropEntity::PropEntity;
    bool showDropGain() const override { return true; }
};

class BagTest : public Testing::PropsTestWorld {
protected:
    // The developer hook is static and so outlives the test. Without this reset, a hook set by one
    // test would still accept non-positive counts in the next.
    void TearDown() override {
        BagPackCtrl::developerMode() = nullptr;
        PropsTestWorld::TearDown();
    }
    static PropEntity* Blood() { return PropEntity::GetEntity(20014); }  // stacks
    static PropEntity* Key() { return PropEntity::GetEntity(20003); }    // separate items
    static PropEntity* Idol() { return PropEntity::GetEntity(20005); }   // not a bag item
    // The test framework builds a new fixture for each test, so the bag starts empty every time.
    BagPackCtrl bag;
};

TEST_F(BagTest, AStackingEntityFormsOneItemAndAnotherOneItemPerPut) {
    EXPECT_EQ(bag.PutToBag(Blood(), 3, 101, {}, PutBagFlag::None), 3);
    EXPECT_EQ(bag.PutToBag(Blood(), 2, 102, {}, PutBagFlag::None), 2);
    EXPECT_EQ(bag.PutToBag(Key(), 1, 7, {"a", "b"}, PutBagFlag::None), 1);
    EXPECT_EQ(bag.PutToBag(Key(), 1, 8, {}, PutBagFlag::None), 1);
    ASSERT_EQ(bag.bagList.size(), 3u);
    // The puts of 3 and 2 merge into one item of 5 although their editor ids 101 and 102 differ.
    // The two key puts stay apart, which makes three items.
    EXPECT_EQ(bag.bagList[0]->count, 5);
    EXPECT_TRUE(bag.bagList[0]->showCount());
    EXPECT_EQ(bag.bagList[1]->keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(bag.bagList[2]->editorId, 8);
    EXPECT_EQ(bag.PutToBag(Idol(), 1, 0, {}, PutBagFlag::None), 1) << "granted by its entity, not kept";
    EXPECT_EQ(bag.bagList.size(), 3u);
}

TEST_F(BagTest, ANonPositiveCountIsRefusedOutsideDeveloperMode) {
    EXPECT_EQ(bag.PutToBag(Key(), 0, 1, {}, PutBagFlag::None), 0);
    EXPECT_TRUE(bag.bagList.empty());
    BagPackCtrl::developerMode() = [] { return true; };
    // The return value is the count that was put, so it is 0 with and without developer mode. The
    // list size tells the two cases apart: here an item is added.
    EXPECT_EQ(bag.PutToBag(Key(), 0, 1, {}, PutBagFlag::None), 0);
    EXPECT_EQ(bag.bagList.size(), 1u);
}

TEST_F(BagTest, ConsumingTakesFromTheFirstItemOnly) {
    bag.PutToBag(Blood(), 5, 0, {}, PutBagFlag::None);
    EXPECT_EQ(bag.ConsumeItem(Blood(), 4), 4);
    EXPECT_EQ(bag.bagList.front()->count, 1);
    bag.PutToBag(Blood(), 2, 0, {}, PutBagFlag::None);
    // One is left and two more are put, so 3 are held. Asking for 4 takes those 3 and returns what
    // was really taken, and the emptied item leaves the list.
    EXPECT_EQ(bag.ConsumeItem(Blood(), 4), 3);
    EXPECT_TRUE(bag.bagList.empty());
    EXPECT_EQ(bag.ConsumeItem(Blood(), 1), 0);
    bag.PutToBag(Key(), 1, 1, {}, PutBagFlag::None);
    bag.PutToBag(Key(), 1, 2, {}, PutBagFlag::None);
    // Both keys are separate items; the one put first goes, and the item with editor id 2 remains.
    EXPECT_EQ(bag.ConsumeItem(Key(), 1), 1);
    ASSERT_EQ(bag.bagList.size(), 1u);
    EXPECT_EQ(bag.bagList.front()->editorId, 2);
    EXPECT_EQ(bag.ConsumeItem(Idol(), 1), 0);
}

TEST_F(BagTest, MatchFindsTheFirstItemSharingAKeyWithTheProp) {
    // The key is given to the spawner, from which the door takes it, and has to be there before
    // the door's Init.
    PropsCreator* creator = Spawner(102, PropsModelName::StoneDoor, [](PropsCreator& c) { c.matchInfo = {"blood"}; });
    PropsBase* door = Loaded(creator);
    door->Init(creator->initLogical, creator->entity, std::nullopt);
    EXPECT_EQ(bag.Match(door), nullptr);
    bag.PutToBag(Key(), 1, 1, {"other"}, PutBagFlag::None);
    bag.PutToBag(Blood(), 1, 101, {"blood"}, PutBagFlag::None);
    // The item at index 0 carries only "other" and is passed over, so position alone does not
    // decide the match.
    EXPECT_EQ(bag.Match(door), bag.bagList[1].get());
    EXPECT_TRUE(door->CanMatch(bag.bagList[1].get()));
    EXPECT_FALSE(door->CanMatch(bag.bagList[0].get()));
    // Items leave their stores when they go.
    bag.ConsumeItem(Blood(), 1);
    EXPECT_FALSE(door->CanMatch(nullptr));
    EXPECT_EQ(bag.Match(door), nullptr);
}

TEST_F(BagTest, CurrenciesAndAmmunitionShowTheirGain) {
    // The listener below expects a real icon, so the sprites have to be loaded before the put.
    IconsLoaded();
    // Works on a copy of the blood row, so changing putBag and icon leaves the row used by the
    // other tests alone.
    auto row = std::make_shared<Module::PropData>(*Blood()->dbData);
    row->putBag = 0;
    row->icon = "icon_gold";
    CoinEntity coin(row);
    std::vector<float> gains;
    auto listen = Module::EventCenter::Subscribe(EventKey::DropProps, [&gains](const engine::Sprite* icon, float count) {
        EXPECT_NE(icon, nullptr);
        gains.push_back(count);
    });
    EXPECT_EQ(bag.PutToBag(&coin, 10, 0, {}, PutBagFlag::NotAnalystic), 10);
    // The gain may be announced some frames after the put; the loop stops at the first one or
    // after ten frames.
    for (int i = 0; i < 10 && gains.empty(); ++i) Frame();
    EXPECT_EQ(gains, std::vector<float>{10.0f});
    bag.PutToBag(Blood(), 3, 0, {}, PutBagFlag::None);
    // Gives a gain time to arrive, so the unchanged size shows that none was sent.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(gains.size(), 1u) << "other entities show nothing";
}

TEST_F(BagTest, SeparateItemsOfOneEntityRoundTripThroughTheSave) {
    // The two keys are put around the blood on purpose: restoring has to bring back this mixed
    // order, not group items by entity.
    bag.PutToBag(Key(), 1, 7, {"a", "b"}, PutBagFlag::None);
    bag.PutToBag(Blood(), 4, 101, {}, PutBagFlag::None);
    bag.PutToBag(Key(), 2, 8, {}, PutBagFlag::None);
    bag.Save();
    // A value holds row id, count, keys joined by "_" and editor id, parted by "|". No keys leave
    // an empty field, as in "20014|4||101". A second item of the same entity gets the suffix _1 in
    // its entry name, so it does not overwrite the first.
    EXPECT_EQ(Module::LocalSave::Read("Bag_20003"), std::optional<std::string>("20003|1|a_b|7"));
    EXPECT_EQ(Module::LocalSave::Read("Bag_20014"), std::optional<std::string>("20014|4||101"));
    EXPECT_EQ(Module::LocalSave::Read("Bag_20003_1"), std::optional<std::string>("20003|2||8"));
    BagPackCtrl restored;
    restored.OnRestart(EnterNodeType::FromSave);
    ASSERT_EQ(restored.bagList.size(), 3u);
    const std::vector<std::tuple<int32_t, int32_t, std::vector<std::string>, int32_t>> want = {
        {20003, 1, {"a", "b"}, 7}, {20014, 4, {}, 101}, {20003, 2, {}, 8}};
    for (size_t i = 0; i < want.size(); ++i) {
        const BagItem& item = *restored.bagList[i];
        EXPECT_EQ(item.entity->dbData->ID, std::get<0>(want[i]));
        EXPECT_EQ(item.count, std::get<1>(want[i]));
        EXPECT_EQ(item.keys, std::get<2>(want[i]));
        EXPECT_EQ(item.editorId, std::get<3>(want[i]));
    }
    // A save after an item went leaves no stale entry behind.
    restored.ConsumeItem(Key(), 1);
    // With the first key gone, the second becomes the first of its entity and moves from
    // Bag_20003_1 to Bag_20003. If the old entry stayed, the next load would bring the same item
    // back twice.
    restored.Save();
    EXPECT_FALSE(Module::LocalSave::Read("Bag_20003_1"));
    EXPECT_EQ(Module::LocalSave::Read("Bag_20003"), std::optional<std::string>("20003|2||8"));
    BagPackCtrl fresh;
    // The entries are still stored at this point; a restart ignores them, whereas FromSave reads
    // them.
    fresh.OnRestart(EnterNodeType::Restart);
    EXPECT_TRUE(fresh.bagList.empty());
}

TEST_F(BagTest, AMalformedSaveValueIsSkipped) {
    // Both entries are written straight into the group the bag loads from. The bad one is logged
    // and skipped, and must not stop the good one from loading.
    Module::LocalSave::Write("Bag_1", "nonsense", BagItem::SaveGroup);
    Module::LocalSave::Write("Bag_20014", "20014|2||0", BagItem::SaveGroup);
    engine::LogCapture log;
    BagPackCtrl restored;
    restored.OnRestart(EnterNodeType::FromSave);
    ASSERT_EQ(restored.bagList.size(), 1u);
    EXPECT_EQ(restored.bagList.front()->count, 2);
    EXPECT_TRUE(log.HasError("BagItem: unreadable save value \"nonsense\""));
}

}  // namespace
}  // namespace Game
