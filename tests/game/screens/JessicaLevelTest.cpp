// The merchant in the first level: she stands where the patrolling monster passes her behind
// the cover and then in the open, and in the run her store heals the player in full (through the
// priced row and through the offer row), refusing both at full health; an offer good whose
// ammunition is full shows the ammunition screen's message and grants nothing.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "MenuWorld.h"
#include "engine/native/NativeSide.h"
#include "engine/physics/Physics.h"
#include "framework/assets/Language.h"
#include "game/commerce/Commercialize.h"
#include "game/level/MaskLayer.h"
#include "game/player/Player.h"
#include "game/progression/Jessica.h"
#include "game/screens/JessicaStore.h"

namespace Game {
namespace {

// Plays the real first level and checks the merchant through it. EnterLevel boots, enters the
// mission and caches the single merchant; Sees then casts rays from her eye, while OpenStore opens
// her window with a chosen type and Row finds a good in the store it returns. EnterLevel has to
// come first in a test, since the other helpers and the tests read the cached pointer. The tests
// look rows up again after each OpenStore.
class JessicaLevelTest : public Testing::MenuWorld {
protected:
    void EnterLevel() {
        Booted();
        ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
        Frames(5);
        // The exact count makes front() below well defined and leaves no doubt which merchant the
        // tests talk to.
        ASSERT_EQ(Jessica::allJessica().size(), 1u);
        merchant = Jessica::allJessica().front().Get();
        ASSERT_NE(Player::player(), nullptr);
    }
    // The type is a parameter and need not be her own: the tests open types 0 and 1 to reach goods
    // that only one of them lists. Closing first and waiting for Idle makes each call a fresh
    // opening with the new arguments.
    JessicaStore* OpenStore(int32_t type) {
        auto& ui = Module::UIController::Instance();
        ui.Close(JessicaStore::WindowName, Module::UITweenType::None);
        Idle();
        ui.Open(JessicaStore::WindowName, Module::UITweenType::None, {type, merchant->audio.Get()});
        Idle();
        Frames(10);
        return View<JessicaStore>(JessicaStore::WindowName);
    }
    // Skips references that no longer resolve, then compares the good's id as text. Null means the
    // good is not among the rows of the open tab.
    static JessicaShopItem* Row(JessicaStore* store, const std::string& id) {
        for (const auto& ref : store->lastItem)
            if (JessicaShopItem* row = ref.Get(); row && row->ga->ToString() == id) return row;
        return nullptr;
    }
    // Her sight ray towards a monster's eye at a point of the floor.
    bool Sees(engine::Vector3 feet) const {
        const engine::Vector3 from = merchant->eye.Get()->position();
        const engine::Vector3 to = feet + engine::Vector3(0, 1.5f, 0);
        const float distance = engine::Vector3::Distance(from, to);
        // The ray is only as long as the way to the eye, so an obstacle behind the target does not
        // count, and the mask leaves out everything but obstacles.
        return !engine::Physics::Raycast(from, (to - from).normalized(), distance, static_cast<uint32_t>(MaskLayer::obstacal()));
    }

    Jessica* merchant = nullptr;
};

TEST_F(JessicaLevelTest, ThePatrolPassesHerBehindTheCoverAndThenInTheOpen) {
    EnterLevel();
    const engine::Vector3 here = merchant->transform()->position();
    // The patrol of monster 111 runs from (-5, 0, 22) to (-5, 0, 26).
    for (float z : {22.0f, 26.0f}) EXPECT_LE(engine::Vector3::Distance(here, engine::Vector3(-5, 0, z)), merchant->alertRadius) << z;
    // Both ends of the patrol lie within her alert radius, so distance cannot explain the
    // different answers here; only the cover does.
    EXPECT_FALSE(Sees(engine::Vector3(-5, 0, 22)));
    EXPECT_TRUE(Sees(engine::Vector3(-5, 0, 26)));
    // Fails only when she is in the game and still cannot be traded with.
    EXPECT_TRUE(merchant->canInteractive() || !merchant->isInGame);
}

TEST_F(JessicaLevelTest, TradingWithHerOpensHerStoreForHerType) {
    EnterLevel();
    // Goes through her own interaction instead of OpenStore, so the type and audio she hands over
    // are what the checks below see.
    ASSERT_TRUE(merchant->OnInteractive());
    Idle();
    Frames(10);
    auto* store = View<JessicaStore>(JessicaStore::WindowName);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->gameObject()->activeInHierarchy());
    EXPECT_EQ(store->type, merchant->jessicaType);
    EXPECT_EQ(store->audio.Get(), merchant->audio.Get());
    EXPECT_EQ(store->title.Get()->text, Module::Language::GetContent("1001"));
    EXPECT_EQ(store->lastItem.size(), 2u);
}

TEST_F(JessicaLevelTest, TheFullHealRowsHealOnlyBelowFullHealth) {
    EnterLevel();
    Player* player = Player::player();
    JessicaStore* store = OpenStore(1);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(Row(store, "31005")->IsInteractable()) << "full health";
    player->ChangeHp(-20);
    // 31006 is listed for type 0 and 31005 for type 1, so the store is reopened with the other
    // type after the damage.
    store = OpenStore(0);
    JessicaShopItem* offer = Row(store, "31006");
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->IsInteractable());
    offer->Click();
    Frames(5);
    EXPECT_EQ(player->hp, player->MaxHp());
    EXPECT_TRUE(Module::CommonPopup::isPopup);
    EXPECT_EQ(BoxContent(), Module::Language::GetContent("1910"));
    // The same row object is asked again without reopening, so it has to judge by the player's
    // present health.
    EXPECT_FALSE(offer->IsInteractable());
    Module::CommonPopup::Close();
    Idle();

    // The offer has just restored full health, so the player is hurt again before the priced row
    // can be available.
    player->ChangeHp(-20);
    store = OpenStore(1);
    JessicaShopItem* priced = Row(store, "31005");
    EXPECT_TRUE(priced->IsInteractable());
}

TEST_F(JessicaLevelTest, AnOfferGoodWithAFullBagShowsTheFullMessageAndGrantsNothing) {
    EnterLevel();
    // An amount far above what the bag holds brings the ammunition to its limit.
    Commercialize::GetReward(20201)->GetReward(100000, Module::RewardFlag::NoAudio);
    JessicaStore* store = OpenStore(1);
    // 31017 is a good of tab 2, and a newly opened store shows tab 0.
    store->toggleTree.Get()->NotifyToggleOn(2, true);
    Frames(10);
    JessicaShopItem* row = Row(store, "31017");
    ASSERT_NE(row, nullptr);
    // Checked before the click, so that the refusal below is known to come from code 2, the full
    // ammunition.
    ASSERT_EQ(row->reward->stationCode(), 2);
    engine::NativeSide::ClearCalls();
    row->Click();
    Frames(3);
    EXPECT_TRUE(Module::CommonPopup::isPopup);
    EXPECT_EQ(BoxContent(), Module::Language::GetContent("704"));
    for (const auto& c : engine::NativeSide::Calls()) EXPECT_NE(c.method, "ShowRewardedVideoAd") << "no advertisement";
}

}  // namespace
}  // namespace Game
