// The gloves and their skills on a player built in code, the gloves driven by the shipped
// gloves' controller (its clips raise "StartSkill", "EndSkill" and "AnimComplete"): the punch
// without and with charge levels, the weak punch, the punch's single hurt, the lightning pulse's
// three tests, the slow-down on real time that a pause stops, the energy refusal, and the choice
// of the active skill (first owned, a studied Technology skill, the saved entry's text).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "WeaponWorld.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "framework/events/EventCenter.h"
#include "framework/time/TimeHelper.h"
#include "game/level/EventKey.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/monsters/MonsterKinds.h"
#include "game/monsters/MonsterPart.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/GiftCtrl.h"
#include "game/player/GiftSkill.h"
#include "game/player/PlayerCtrl.h"
#include "game/player/WeaponAnimEvent.h"
#include "game/player/WeaponArgs.h"
#include "game/player/WeaponGloves.h"

namespace Game {
namespace {

using S = PlayerStation;

// Runs the entry's per-frame list, as the entry component does.
class EntryFrame final : public engine::Behaviour {
public:
    Module::Delegate<> list;

protected:
    // The delegate's address is handed out through the entry's gameUpdate hook in SetUp, so
    // whatever is added to it runs once per engine frame from here.
    void Update() override { list.Invoke(); }
};

// A part that records the health damage of each hurt.
class RecordingPart final : public BodyPart {
public:
    std::vector<float> damages;
    // The base class is not called and the damage goes back unchanged, so a part can be hit again
    // and again and its recorded values stay comparable between punches.
    Module::Damage OnHurt(Module::ITarget*, Module::Damage damage) override {
        damages.push_back(damage.hpDamage.damage);
        return damage;
    }
};

// A monster that records its paralyses.
class StunnedMonster final : public MeleeCorpse {
public:
    std::vector<float> paralyses;
    // Does not call the base class, so the monster is not really paralysed; the list shows both
    // how often it was struck and for how long.
    void Paralysis(float time) override { paralyses.push_back(time); }
};

// Builds a talent row in code. The expend type picks the resource that pays: the tests below see
// type 0 taken from strength and type 1 from energy. What arg1 and arg2 mean depends on the skill,
// for example range and paralysis time for the lightning pulse.
std::shared_ptr<Module::GiftData> Row(GiftName name, float arg1, float arg2, int32_t expendType, int32_t expend,
                                      GiftBranchType branch = GiftBranchType::Fight) {
    auto row = std::make_shared<Module::GiftData>();
    row->ID = static_cast<int32_t>(name);
    // FistCharge is a buff and not a skill, so owning it first does not make it the active skill
    // of the gloves; the three-level test relies on this.
    row->giftType = static_cast<int32_t>(name == GiftName::FistCharge ? GiftType::Buff : GiftType::Skill);
    row->branchType = static_cast<int32_t>(branch);
    row->arg1 = arg1;
    row->arg2 = arg2;
    row->expendType = expendType;
    row->expend = expend;
    return row;
}

class GloveSkillTest : public Testing::WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        // The kinds must be registered before Own asks CreateTalenSkill for a gift by name.
        // TearDown clears them again.
        GiftCtrl::RegisterKinds();
        auto* frame = world->CreateObject("GamePlay")->AddComponent<EntryFrame>();
        // The hook keeps a raw pointer to a component of this test's world, so TearDown empties
        // the entry before the base class takes its turn.
        PlayerCtrl::entry().gameUpdate = [frame] { return &frame->list; };
        gifts = std::make_unique<GiftCtrl>();
        monsters = std::make_unique<MonsterCtrl>();

        engine::SceneObject* rigObject = world->CreateObject("WeaponRig", player->cameraRoot.Get());
        rig = rigObject->AddComponent<GameWeaponManager>();
        engine::SceneObject* glovesObject = world->CreateObject("Gloves", rigObject->transform());
        gloves = glovesObject->AddComponent<WeaponGloves>();
        gloves->weaponArgs = engine::Assets::Load<WeaponArgs>("Assets/Bundles/Agent/Player/Weapon/Gloves.asset");
        gloves->cameraPoint = engine::Ref<engine::Transform>(world->CreateObject("cameraPoint", glovesObject->transform())->transform());
        engine::SceneObject* model = world->CreateObject("Animator", glovesObject->transform());
        animator = model->AddComponent<engine::Animator>();
        animator->SetController(engine::Assets::Load<engine::AnimatorController>("Assets/Bundles/Agent/Player/Weapon/Gloves.controller"));
        // The event receiver sits on the animator's own object and refers back to the gloves,
        // which is how events raised by the clips reach the weapon.
        model->AddComponent<WeaponAnimEvent>()->weapon = engine::Ref<Weapon>(gloves);
        gloves->animator = engine::Ref<engine::Animator>(animator);
        rig->weaponList = {engine::Ref<Weapon>(gloves)};
        rig->meleeWeapon = engine::Ref<Weapon>(gloves);
    }
    void TearDown() override {
        // The controllers go first, while the entry hooks and the world they were built with still
        // exist. The study delegate and the kinds are reached through static functions, so they
        // are cleared by hand or they would carry over into the next test.
        gifts.reset();
        monsters.reset();
        PlayerCtrl::entry() = {};
        GiftCtrl::OnStudyGift().Clear();
        GiftCtrl::ClearKinds();
        WeaponWorld::TearDown();
    }
    // Owns a talent of this run and activates it, as the talent step does.
    std::shared_ptr<Gift> Own(const std::shared_ptr<Module::GiftData>& row) {
        // The save record ties the gift to its row by ID and marks it owned. The gift is then
        // listed, owned and activated in that order; the list order matters later, because set-up
        // of the gloves takes the first owned skill.
        auto save = std::make_shared<Module::GiftSaveData>();
        save->targetId = row->ID;
        save->station = static_cast<int32_t>(GiftStation::Owned);
        std::shared_ptr<Gift> g = GiftCtrl::CreateTalenSkill(static_cast<GiftName>(row->ID), row, save);
        gifts->gift.push_back(g);
        gifts->OwnGift(g);
        g->ActivateGife();
        return g;
    }
    // Gloves set up with `skill` active.
    void Ready(GiftName skill, float arg1 = 0, float arg2 = 0, int32_t expend = 10, int32_t expendType = 0) {
        // The skill has to be owned before Init, since Init chooses the active skill from those
        // already owned and leaves it null when there are none.
        Own(Row(skill, arg1, arg2, expendType, expend));
        gloves->Init(player, false);
        // A fatal assertion needs a void function and returns from this helper, so the lines below
        // it do not run when no skill was chosen.
        ASSERT_NE(gloves->activeGife, nullptr);
        // Written after Init so that set-up cannot replace them. An interval of 1 gives the
        // animator speed 1 for a normal punch and 0.5 for a weak one, and a non-zero melee attack
        // lets a hit show up as damage.
        gloves->weaponAttribute.shotInterval = 1;
        gloves->weaponAttribute.meleeAtt = 20;
        gloves->gameObject()->SetActive(false);
        Steps(1);
    }
    // The owner lives on an object of its own and is joined to the part only by the `monster`
    // reference, so the box's place and size alone decide what a ray can meet here.
    RecordingPart* PartAt(engine::Vector3 at, engine::Vector3 size = {1, 1, 0.4f}) {
        engine::BoxCollider* box = Box("Part", at, size, MonsterLayer);
        auto* owner = world->CreateObject("Owner")->AddComponent<MeleeCorpse>();
        owner->initStation(Module::InitStation::Normal);
        auto* part = box->gameObject()->AddComponent<RecordingPart>();
        part->monster = engine::Ref<Monster>(owner);
        return part;
    }
    bool InState(const char* name) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(name); }
    // Holds the button for `seconds`, then lets it go.
    void Punch(float seconds) {
        // The length of the hold decides the kind of punch. The tests use 0.1 seconds for a plain
        // one, well below the point between 0.4 and 0.6 seconds where charging begins.
        gloves->AttackBtnDown();
        Seconds(seconds);
        gloves->AttackBtnUp();
    }

    std::unique_ptr<GiftCtrl> gifts;
    std::unique_ptr<MonsterCtrl> monsters;
    GameWeaponManager* rig = nullptr;
    WeaponGloves* gloves = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(GloveSkillTest, WithoutFistChargeALongPressNeverChargesAndTheReleasePunchesPlainly) {
    Ready(GiftName::RocketBoxing);
    // With the default size the box spans 1.22 to 2.22 in height and 1.8 to 2.2 in depth, straight
    // in front of the player.
    RecordingPart* part = PartAt({0, 1.72f, 2});
    gloves->AttackBtnDown();
    // Long enough for at least one charge level if FistCharge were owned, so the count of 0 below
    // shows that the hold itself was ignored.
    Seconds(2.5f);
    // Read just before the release, because that is the moment the punch is paid for; the hold
    // before it stays out of the comparison.
    const float before = player->strength;
    gloves->AttackBtnUp();
    EXPECT_FLOAT_EQ(player->strength, before - 10) << "the punch pays its stamina";
    EXPECT_EQ(gloves->chargeCount, 0);
    Steps(1);
    EXPECT_TRUE(InState("MeleeAttack"));
    EXPECT_TRUE(player->ContainStation(S::MeleeAttack));
    Seconds(1);
    ASSERT_EQ(part->damages.size(), 1u);
    EXPECT_GT(part->damages[0], 0);
    EXPECT_FALSE(player->ContainStation(S::MeleeAttack)) << "\"AnimComplete\" ends the skill";
    EXPECT_EQ(player->skillGiftCount, 0) << "the punch is not counted as a skill use";
}

TEST_F(GloveSkillTest, WithThreeLevelsTheHoldChargesEachSecondAndTheReleaseFiresTheChargedPunch) {
    Own(Row(GiftName::FistCharge, 3, 0, 0, 0));
    // The maximum comes from arg1 of the buff and reaches the gloves when the buff is activated,
    // before Init has run.
    EXPECT_EQ(gloves->maxChaegeCount, 3);
    Ready(GiftName::RocketBoxing);
    auto* punch = dynamic_cast<RocketBoxing*>(gloves->activeGife.get());
    ASSERT_NE(punch, nullptr);
    gloves->AttackBtnDown();
    Seconds(0.4f);
    // A count of -1 means charging has not begun and 0 means it has begun with no level reached
    // yet, so the start lies between 0.4 and 0.6 seconds of holding.
    EXPECT_EQ(punch->chargeCount, -1);
    Seconds(0.2f);
    EXPECT_EQ(punch->chargeCount, 0);
    Steps(1);
    EXPECT_TRUE(InState("ChargeAttack"));
    std::vector<int32_t> levels;
    for (int second = 0; second < 4; ++second) {
        // The extra 0.05 keeps each sample clear of the moment a level is gained. With a start
        // near 0.5 seconds, levels come at about 1.5, 2.5 and 3.5 and the samples at about 1.65,
        // 2.7, 3.75 and 4.8. A fourth level would be due by 4.6, so the last sample proves the
        // cap.
        Seconds(1.05f);
        levels.push_back(gloves->chargeCount);
    }
    EXPECT_EQ(levels, (std::vector<int32_t>{1, 2, 3, 3})) << "one level a second up to the maximum";
    gloves->AttackBtnUp();
    EXPECT_EQ(gloves->chargeCount, 3) << "the punch lands at the level reached";
    Seconds(0.3f);
    EXPECT_TRUE(InState("ChargePunch"));
    Seconds(1.5f);
    // The level outlives the release so that the punch can use it, and is back at 0 once the punch
    // has played out.
    EXPECT_EQ(gloves->chargeCount, 0);
}

TEST_F(GloveSkillTest, AWeakPunchCostsNothingPlaysAtHalfSpeedAndHurtsHalf) {
    Ready(GiftName::RocketBoxing);
    RecordingPart* part = PartAt({0, 1.72f, 2});
    const float speed = gloves->weaponAttribute.shotInterval;
    Punch(0.1f);
    EXPECT_FLOAT_EQ(animator->GetFloat("AttSpped"), speed);
    Seconds(1.5f);
    ASSERT_EQ(part->damages.size(), 1u);
    const float full = part->damages[0];

    // The weakness is added after a full-strength punch on the same part, which gives the baseline
    // that the halved damage is measured against.
    player->AddStation(S::Weak);
    gloves->AttackBtnDown();
    const float before = player->strength;
    gloves->AttackBtnUp();
    EXPECT_FLOAT_EQ(animator->GetFloat("AttSpped"), speed / 2);
    EXPECT_FLOAT_EQ(player->strength, before) << "a weak punch is free";
    // At half speed the clip needs twice the time, hence 3 seconds where the normal punch was
    // given 1.5.
    Seconds(3);
    ASSERT_EQ(part->damages.size(), 2u);
    EXPECT_FLOAT_EQ(part->damages[1], full / 2);
}

TEST_F(GloveSkillTest, APunchHurtsOnlyTheFirstHurtableObjectOfItsRays) {
    Ready(GiftName::RocketBoxing);
    Steps(1);
    // Placed from the eye's actual position, so that the centre ray runs through the middle of the
    // small box.
    const engine::Vector3 at = eye->transform()->position() + engine::Vector3{0, 0, 2};
    RecordingPart* centre = PartAt(at, {0.1f, 0.1f, 0.3f});
    // Covers x from 0.075 to 0.625 beside the eye, while the centre box ends at 0.05. The centre
    // ray therefore misses this part and only a ray offset to the right can meet it.
    RecordingPart* side = PartAt(at + engine::Vector3{0.35f, 0, 0}, {0.55f, 1, 0.3f});  // right of the centre ray
    Punch(0.1f);
    Seconds(1.5f);
    EXPECT_EQ(centre->damages.size(), 1u);
    EXPECT_TRUE(side->damages.empty());

    // Taking the centre part away leaves the same side part in the same place, so its first hurt
    // can only come from an offset ray.
    centre->gameObject()->SetActive(false);
    Punch(0.1f);
    Seconds(1.5f);
    EXPECT_EQ(side->damages.size(), 1u) << "an offset ray decides when the centre one misses";
}

TEST_F(GloveSkillTest, TheLightningPulseStrikesOnlyMonstersInRangeInTheConeAndInSight) {
    // Here arg1 is the range of 6 and arg2 the 3 seconds of paralysis, at a price of 20 energy.
    Ready(GiftName::LightningPulse, 6, 3, 20, 1);
    const auto make = [this](const char* name, engine::Vector3 at) {
        engine::SceneObject* o = world->CreateObject(name);
        o->SetLayer(MonsterLayer);
        o->transform()->SetPosition(at);
        auto* m = o->AddComponent<StunnedMonster>();
        m->initStation(Module::InitStation::Normal);
        engine::SceneObject* ass = world->CreateObject("assPoint", o->transform());
        ass->transform()->SetLocalPosition({0, 1.2f, 0});
        m->assPoint = engine::Ref<engine::Transform>(ass->transform());
        // The monsters are entered in the controller's list by hand, and they carry no collider of
        // their own.
        monsters->exitMonster.emplace_back(m);
        return m;
    };
    StunnedMonster* ahead = make("Ahead", {0, 0, 4});
    // Straight ahead and in the open, so the range of 6 is the one test it fails.
    StunnedMonster* far = make("Far", {0, 0, 6.5f});
    // At distance 3, roughly x 2.30 and z 1.93, it is well within range and not behind the wall;
    // the angle alone rules it out.
    StunnedMonster* side = make("Side", {3 * std::sin(0.8727f), 0, 3 * std::cos(0.8727f)});  // 50 degrees
    StunnedMonster* hidden = make("Hidden", {-2, 0, 3});
    // Seen from the origin, the line to Hidden passes x -1.33 at z 2, inside the wall's span of
    // -1.5 to -1.3. Hidden is about 3.6 away and 34 degrees off the axis, so it is the blocked
    // sight that spares it. The wall reaches from -0.3 to 2.7 in height and so covers the 1.2 of
    // assPoint.
    Box("Wall", {-1.4f, 1.2f, 2}, {0.2f, 3, 1.2f}, WallLayer);
    player->energy = 50;
    gloves->AttackBtnDown();
    EXPECT_TRUE(player->ContainStation(S::MeleeAttack));
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(player->energy, 30) << "paid at \"StartSkill\"";
    EXPECT_EQ(ahead->paralyses, std::vector<float>{3});
    EXPECT_TRUE(far->paralyses.empty());
    EXPECT_TRUE(side->paralyses.empty());
    EXPECT_TRUE(hidden->paralyses.empty());
    Seconds(1);
    EXPECT_FALSE(player->ContainStation(S::MeleeAttack));
    EXPECT_EQ(player->skillGiftCount, 1);
}

TEST_F(GloveSkillTest, ASimpleSkillWithoutEnoughOfItsResourceShowsTheEnergyTipAndChangesNothing) {
    Ready(GiftName::QuickRecover, 30, 0, 40, 1);
    std::vector<int32_t> tips;
    auto listener = Module::EventCenter::Subscribe(EventKey::ShowTextTip, [&](TextTipType t) { tips.push_back(static_cast<int32_t>(t)); });
    // One below the price of 40. The second half sets exactly 40 and succeeds, so having just the
    // price is enough: health goes from 50 to 80 and energy to 0.
    player->energy = 39;
    player->hp = 50;
    gloves->AttackBtnDown();
    EXPECT_EQ(tips, std::vector<int32_t>{1});
    EXPECT_FALSE(player->ContainStation(S::MeleeAttack));
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(player->hp, 50);
    EXPECT_FLOAT_EQ(player->energy, 39);
    gloves->AttackBtnUp();
    player->energy = 40;
    gloves->AttackBtnDown();
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(player->hp, 80);
    EXPECT_FLOAT_EQ(player->energy, 0);
}

TEST_F(GloveSkillTest, TimeControlEndsAfterItsDurationInRealSecondsAndAPauseStopsItsCount) {
    // A time scale of 0.3 for 5 seconds, paid with 10 energy.
    Ready(GiftName::TimeControl, 0.3f, 5, 10, 1);
    gloves->AttackBtnDown();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Module::TimeHelper::timeScale(), 0.3f);
    EXPECT_TRUE(player->ContainStation(S::TimeCtrl));
    Seconds(3);
    Module::TimeHelper::Pause();
    Seconds(4);
    Module::TimeHelper::Continue();
    EXPECT_TRUE(player->ContainStation(S::TimeCtrl)) << "the pause does not count";
    // The effect began somewhere in the first 0.5 seconds, so without the pause it has now run 4.2
    // to 4.7 of its 5 seconds, and 5.1 to 5.6 after the next wait. Counting the 4 paused seconds
    // would have ended it earlier, and counting scaled time would give less than 2 by the end.
    Seconds(1.2f);
    EXPECT_TRUE(player->ContainStation(S::TimeCtrl));
    Seconds(0.9f);
    EXPECT_FALSE(player->ContainStation(S::TimeCtrl));
    EXPECT_FLOAT_EQ(Module::TimeHelper::timeScale(), 1);
}

TEST_F(GloveSkillTest, TheRunsEndStopsTheTimersOfTheTimedSkills) {
    Ready(GiftName::Stealth, 4, 0, 10, 1);
    gloves->AttackBtnDown();
    Seconds(0.5f);
    EXPECT_TRUE(player->ContainStation(S::Stealth));
    gifts->ExitBattle(OutGameStation::Break);
    // Longer than the 4 seconds of stealth. The station is removed when the timer completes, so
    // its staying shows that ExitBattle stopped the timer and did not finish it.
    Seconds(5);
    EXPECT_TRUE(player->ContainStation(S::Stealth)) << "a stopped timer does not complete";
}

TEST_F(GloveSkillTest, TheActiveSkillIsTheFirstOwnedOrAStudiedTechnologySkillAndIsSavedById) {
    gloves->Init(player, false);
    EXPECT_EQ(gloves->activeGife, nullptr);
    EXPECT_EQ(gloves->GetWriteDate(), "0");
    gloves->AttackBtnDown();
    EXPECT_FALSE(gloves->btnDown) << "no active skill: the button does nothing";

    std::vector<GiftSkill*> changes;
    auto listener = Module::EventCenter::Subscribe(EventKey::ChangeGift, [&](GiftSkill* g) { changes.push_back(g); });
    std::shared_ptr<Gift> fight = Own(Row(GiftName::QuickRecover, 10, 0, 1, 1, GiftBranchType::Fight));
    GiftCtrl::OnStudyGift().Invoke(fight.get());
    // The skill is owned and announced as studied, yet its Fight branch keeps the gloves empty; a
    // later Init would still take it.
    EXPECT_EQ(gloves->activeGife, nullptr) << "only a Technology skill is taken up";
    std::shared_ptr<Gift> tech = Own(Row(GiftName::Stealth, 4, 0, 1, 1, GiftBranchType::Technology));
    GiftCtrl::OnStudyGift().Invoke(tech.get());
    ASSERT_EQ(gloves->activeGife.get(), tech.get());
    EXPECT_EQ(changes, std::vector<GiftSkill*>{gloves->activeGife.get()});
    // The text is the active skill's ID in decimal, with "0" standing for no skill.
    EXPECT_EQ(gloves->GetWriteDate(), "15020");

    // Init chooses afresh and drops the studied skill, because the Fight skill was put into the
    // list first.
    gloves->Init(player, false);
    EXPECT_EQ(gloves->activeGife.get(), fight.get()) << "set-up takes the first owned skill";
}

}  // namespace
}  // namespace Game
