// One whole run of the first level with a stand-in monster: the player loaded and placed, given
// the pistol, shooting the monster, hurt by it, killed, revived through the offer, then the run
// won up to the result screen, with the run's counters.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PlayerRunWorld.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"
#include "game/level/PredicateType.h"
#include "game/monsters/MonsterKinds.h"
#include "game/monsters/MonsterPart.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/PlayerDevPanel.h"
#include "game/shell/GamePlay.h"
#include "game/player/Weapon.h"

namespace Game {
namespace {

using S = PlayerStation;

// A part that counts the hits it takes.
class CountedPart final : public BodyPart {
public:
    int hits = 0;
    Module::Damage OnHurt(Module::ITarget*, Module::Damage damage) override {
        ++hits;
        return damage;
    }
};

using PlayerScenarioTest = Testing::PlayerRunWorld;

// Plays the stages in one run without resetting anything between them, so each builds on the last:
// the pistol granted by the event is the one fired, and the counters checked after the win must
// have come through the hurt, the death and the revival.
TEST_F(PlayerScenarioTest, LoadPlaceShootGetHurtDieReviveWinAndTheResultScreen) {
    ASSERT_TRUE(Run(EnterNodeType::Restart));
    Player* p = Hero();
    ASSERT_NE(p, nullptr);
    PlayerCtrl* ctrl = Ctrl();

    // The event carries the weapon's id, and the weapon is in the player's hand as soon as the
    // dispatch returns. It cannot attack yet, which is why the test waits below.
    Module::EventCenter::Dispatch(EventKey::OnGetWeapon, 23002);
    Weapon* pistol = p->currentWeapon.Get();
    ASSERT_NE(pistol, nullptr);
    EXPECT_EQ(pistol->weaponID, 23002);
    ASSERT_TRUE(RunUntil([pistol] { return pistol->CanAttack(); })) << "drawn";

    engine::World* world = engine::World::Current();
    auto* monster = world->CreateObject("StandIn")->AddComponent<MeleeCorpse>();
    monster->initStation(Module::InitStation::Normal);
    engine::SceneObject* box = world->CreateObject("Part");
    box->SetLayer(11);
    const engine::Transform* eye = p->cameraRoot.Get();
    // The target stands four units straight ahead of the camera, so the shot meets it without any
    // turning of the player.
    box->transform()->SetPosition(eye->position() + eye->forward() * 4);
    box->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 1.5f, 0.5f});
    auto* part = box->AddComponent<CountedPart>();
    part->monster = engine::Ref<Monster>(monster);
    // One frame passes between building the target and pulling the trigger, so the new objects
    // have been through a step.
    Frames(1);
    pistol->AttackBtnDown();
    // Press and release fall into the same frame, which has to give one shot and therefore one
    // hit.
    pistol->AttackBtnUp();
    ASSERT_TRUE(RunUntil([ctrl] { return ctrl->fireCount > 0; })) << "the shot is fired and counted";
    EXPECT_EQ(part->hits, 1);

    const float full = p->hp;
    p->OnHurt(monster, Module::Damage::GetPlayerDamage({Module::DamageInfo::None, 30}, {}, Module::WeaponType::Empty), 1, 0, false);
    // A hit of 30 takes exactly 30, so nothing lowers the damage for this fresh player.
    EXPECT_FLOAT_EQ(p->hp, full - 30);

    Player::reliveOffer() = [](std::function<void(bool)> answer) { answer(true); };
    ASSERT_TRUE(Die());
    EXPECT_EQ(ctrl->deathCount, 1);
    Press(1);
    ASSERT_TRUE(RunUntil([p] { return !p->ContainStation(S::Death); })) << "revived";
    EXPECT_FLOAT_EQ(p->hp, p->maxHp);

    BattleController& run = BattleController::Instance();
    // The win goes the same way as in the run tests: skip the node at hand, then meet the next
    // node's interactive condition.
    run.SkipCurrNode();
    run.TryNextNode(PredicateType::Intaractive, {"104"});
    ASSERT_TRUE(procedure()->isResult);
    ASSERT_TRUE(RunUntil([] { return Asked("SuccessUI"); })) << "the result screen is asked for";
    EXPECT_GE(ctrl->fireCount, 1);
    // The revival neither cleared the counters nor added a death.
    EXPECT_EQ(ctrl->deathCount, 1);
}

// Presses the panel's buttons by their text and checks both the reply and the effect on the run.
// The first press comes before the display is switched on and must be refused.
TEST_F(PlayerScenarioTest, TheDeveloperPanelsButtonsWorkOnlyWhileTheDeveloperDisplayIsOn) {
    ASSERT_TRUE(Run(EnterNodeType::Restart));
    Player* p = Hero();
    EXPECT_EQ(PlayerDevPanel::Press("hp"), "the developer display is off");
    GamePlay::Instance()->GMUI = true;
    EXPECT_EQ(PlayerDevPanel::Press("weapon 23002"), "granted 1 of weapon 23002");
    ASSERT_NE(p->currentWeapon.Get(), nullptr);
    EXPECT_EQ(p->currentWeapon->weaponID, 23002) << "granted as a pickup grants it";
    // Only a part of the reply is looked for, so the text may name other ammunition as well.
    EXPECT_NE(PlayerDevPanel::Press("ammo").find("granted 7 of ammunition 1"), std::string::npos);
    // Health is lowered first, because healing a player with full health would show no change.
    p->hp = 20;
    const std::string healed = PlayerDevPanel::Press("hp");
    EXPECT_GT(p->hp, 20);
    // The reply gives the health as a whole number, with the fraction cut off, so the expected
    // text is built by the same cast.
    EXPECT_EQ(healed, "health " + std::to_string(static_cast<int32_t>(p->hp)));
    EXPECT_EQ(PlayerDevPanel::Press("faster"), "moveMul 2");
    EXPECT_EQ(PlayerDevPanel::Press("slower"), "moveMul 1");
    // The multiplier goes from 1 to 2 and back to 1, and a further step down leaves it there.
    EXPECT_EQ(PlayerDevPanel::Press("slower"), "moveMul 1") << "not below 1";
    // The capture begins just before the unknown item is asked for, which must give both a reply
    // and a logged error.
    engine::LogCapture log;
    EXPECT_EQ(PlayerDevPanel::Press("item 99999 2"), "no item 99999");
    EXPECT_TRUE(log.HasError("测试工具:没有找到指定物品99999"));
    EXPECT_EQ(PlayerDevPanel::Press("money"), "granted 10000 of item 20012, granted 10000 of item 20013");
    EXPECT_EQ(PlayerDevPanel::Press("skip"), "skipped the node");
    // Skipping moves the run on, so the current node is already the next one when the press
    // returns.
    EXPECT_EQ(procedure()->currentNode->name(), "Chamber");
    EXPECT_EQ(PlayerDevPanel::Press("nothing"), "no button nothing");
    GamePlay::Instance()->GMUI = false;
}

}  // namespace
}  // namespace Game
