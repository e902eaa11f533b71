// The death of the shipped corpse: its steps in order, the limb break by part, death type,
// breakPart and channel, the death animations, and the corpse's dissolve.
#include <gtest/gtest.h>

#include <algorithm>

#include "CorpseWorld.h"
#include "framework/assets/AssetLoad.h"
#include "framework/events/EventTools.h"
#include "game/level/MaskLayer.h"
#include "game/monsters/MonsterCreator.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/monsters/ParalysisCtrl.h"

namespace Game::Testing {
namespace {

using I = Module::InitStation;
using MonsterDeathTest = CorpseWorld;

TEST_F(MonsterDeathTest, TheStepsRunInOrder) {
    MonsterCtrl ctrl;
    engine::SceneObject* o = world->CreateObject("Spawner");
    o->transform()->SetPosition({10, 0, 5});
    auto* spawner = o->AddComponent<MonsterCreator>();
    spawner->id = 601;
    spawner->levelEditor = {Level()};
    Monster* loaded = nullptr;
    spawner->LoadModel([&loaded](Monster* m) { loaded = m; });
    // The model arrives on a later frame through the callback, so frames are run until it has
    // reported, ten at most.
    for (int i = 0; i < 10 && !loaded; ++i) Steps(1);
    auto* m = dynamic_cast<AttackMonster*>(loaded);
    ASSERT_NE(m, nullptr);
    m->Born();
    // The monster came straight from the spawner and not through the controller's loading step, so
    // it is listed by hand; the "listed" part of the expected line depends on this.
    ctrl.AddMonster(m);
    Steps(1);
    // Gives the spawner a rule that sends event 7 on "Dead", so the place of the spawner's event
    // among the death steps can be seen.
    Module::EventSender rule;
    rule.InitSender(spawner);
    rule.predicate = "Dead";
    rule.eventKey = {{7, ""}};
    spawner->senders = {rule};
    row->hp = 1000;
    // Refills the health from the row. It is 1000 while the fire is lit and back at 120 before the
    // shot, so that 500 damage kills.
    m->ResetValue(ResetFlag::Hp);
    // Lit before the death, so that "fire False" in the expected line shows the death putting it
    // out.
    m->Fire(0.1f, Hit(1, 0, Module::WeaponType::FireBottle));
    ASSERT_TRUE(m->fireEff->activeSelf());
    row->hp = 120;
    m->ResetValue(ResetFlag::Hp);

    // Both listeners write into the same list as the game's log lines, so a single comparison
    // checks the order of logs and events together.
    Module::EventTools::ReceiveEvent(7, [&](const std::string&, Module::IEventCallback*) {
        lines.push_back(Module::StringFormat::Format("event Dead, station {0}", static_cast<int32_t>(m->initStation())));
    });
    // The state is read inside the handler, which tells what is already done when the event goes
    // out and what follows after it.
    auto heard = Monster::OnMonsterDead().Subscribe([&](Monster* dead, MonsterPart* part, DeadType type, Module::Damage damage) {
        const bool listed = std::any_of(ctrl.exitMonster.begin(), ctrl.exitMonster.end(),
                                        [dead](const engine::Ref<Monster>& r) { return r.Get() == dead; });
        lines.push_back(Module::StringFormat::Format("OnMonsterDead {0} {1} {2}, alive {3}, listed {4}, count {5}, dead layer {6}, fire {7}",
                                                     part ? Module::EnumToString(part->partType()) : std::string("none"),
                                                     Module::EnumToString(type), damage.hpDamage.damage, dead->isAlive(), listed,
                                                     ctrl.DeadMonster, dead->gameObject()->layer() == MaskLayer::deadMonster(),
                                                     dead->fireEff->activeSelf()));
    });
    // Drops what loading and burning logged, since the comparison below is for the whole list.
    lines.clear();
    Part<LegPart>(*m, MonsterDir::Right)->OnHurt(nullptr, Hit(500, 40));
    // When OnMonsterDead goes out the monster is no longer alive, is off the list and is counted,
    // but its layer has not changed yet; the layer is right once OnHurt has returned.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "monster 601 : MeleeCorpse: hit Leg 500, health 0",
                         "monster 601 : MeleeCorpse: dead Shot, part Leg, limb broken",
                         "event Dead, station 3",
                         "OnMonsterDead Leg Shot 500, alive False, listed False, count 1, dead layer False, fire False",
                     }));
    EXPECT_EQ(m->gameObject()->layer(), MaskLayer::deadMonster());
    EXPECT_EQ(ctrl.DeadMonster, 1);
    EXPECT_EQ(m->initStation(), I::PreDead);
    EXPECT_EQ(spawner->initStation, I::PreDead);
    EXPECT_TRUE(m->GetAgentCtrl<ParalysisCtrl>()->currentValue.empty()) << "emptied";
    // A second death is refused with false, so a late hit cannot run the steps again.
    EXPECT_FALSE(m->OnDead(nullptr, DeadType::Shot, Hit(1))) << "once";
    // Long enough for the death play to end, which moves the monster from PreDead to Dead; the
    // spawner's station follows it both times.
    Seconds(1.6f);
    EXPECT_EQ(m->initStation(), I::Dead);
    EXPECT_EQ(spawner->initStation, I::Dead);
}

TEST_F(MonsterDeathTest, LimbsBreakOnlyFromShotsThroughLimbsWithBreakPartOutsideChinasAndroid) {
    struct Channel {
        Module::ChannelType type;
        bool breaks;
    };
    const Channel channels[] = {{Module::ChannelType::googlePlay, true}, {Module::ChannelType::Vivo, false},
                                {Module::ChannelType::AppStoreCN, true}};
    const MonsterPartType parts[] = {MonsterPartType::Head, MonsterPartType::Body, MonsterPartType::Arm, MonsterPartType::Leg};
    const DeadType types[] = {DeadType::Shot, DeadType::Punch, DeadType::Exc};
    // 3 channels x 4 parts x 3 death types x 2 flags make 72 deaths, each on a fresh corpse
    // because a monster dies only once.
    for (const Channel& channel : channels) {
        Module::Channel::SetChannel(channel.type);
        for (const MonsterPartType type : parts) {
            for (const DeadType how : types) {
                for (const bool breakPart : {true, false}) {
                    MeleeCorpse* m = Corpse();
                    m->breakPart = breakPart;
                    MonsterPart* part = m->FirstPart(type);
                    ASSERT_NE(part, nullptr);
                    // Taken before the death, so that the same object can be looked at afterwards.
                    engine::SceneObject* piece = part->skinMesh->gameObject();
                    ASSERT_TRUE(m->OnDead(part, how, Hit(200)));
                    // All four conditions must hold. A head shot with breakPart breaks on
                    // googlePlay but not on Vivo; the same shot through the body, or an Exc death,
                    // breaks nothing on any of the channels.
                    const bool expected = type != MonsterPartType::Body && how != DeadType::Exc && breakPart && channel.breaks;
                    const std::string what = Module::EnumToString(channel.type) + " " + Module::EnumToString(type) + " " +
                                             Module::EnumToString(how) + (breakPart ? " breakPart" : "");
                    EXPECT_EQ(!piece->activeSelf(), expected) << what;
                    EXPECT_EQ(!part->gameObject()->activeSelf(), expected) << what << ": its hit boxes go with it";
                    // The death type is asked before the part: an Exc death through the head plays
                    // die_exc, not die_head. Arms and legs share die_body with the body.
                    const std::string key = how == DeadType::Exc              ? "die_exc"
                                            : type == MonsterPartType::Head ? "die_head"
                                                                            : "die_body";
                    EXPECT_NE(Playing(*m, 3).find(key), std::string::npos) << what << ": " << Playing(*m, 3);
                    // The sound depends on neither breakPart nor the channel, so a head that stays
                    // on still makes it.
                    EXPECT_EQ(Sounded("head_boom"), how != DeadType::Exc && type == MonsterPartType::Head) << what;
                    if (expected) {
                        Steps(1);
                        engine::Transform* blood = part->bloodParent.Get();
                        EXPECT_GT(blood->childCount(), 0) << what << ": the limb-break effect at its point";
                    }
                    Module::AssetLoad::Destroy(m->gameObject());
                    // Silences this death, so that its head_boom is not taken for a sound of the
                    // next case.
                    Module::AudioPlay::StopAudio();
                    Steps(1);
                }
            }
        }
    }
}

TEST_F(MonsterDeathTest, TheCorpseWaitsThenDissolvesByTheGameDeltaAndGoes) {
    struct Case {
        bool deadDestroy;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        MeleeCorpse* m = Corpse();
        m->deadDestroy = c.deadDestroy;
        m->rongjieWaitSecond = 2;
        // Turns false once the object is destroyed, so the raw pointer need not be touched in that
        // case.
        const engine::Ref<MeleeCorpse> ref(m);
        auto material = m->skinRender.front()->material();
        ASSERT_NE(material, nullptr);
        m->OnDead(Part<BodyPart>(*m), DeadType::Shot, Hit(200));
        // 59/32 s is just short of the 2 s wait, so the dissolve has not begun. Steps of 1/32 are
        // exact in binary and add up without rounding drift.
        Steps(59, 1.0f / 32);  // 1.84 s
        EXPECT_FLOAT_EQ(material->GetFloat("_Alpha"), 0);
        // 91 steps in all, about 0.84 s into the dissolve, so the value is past half but not yet
        // full.
        Steps(32, 1.0f / 32);  // 2.84 s: the dissolve runs
        EXPECT_GT(material->GetFloat("_Alpha"), 0.5f);
        EXPECT_LT(material->GetFloat("_Alpha"), 1);
        // 107 steps, about 3.34 s: the dissolve is over and deadDestroy decides whether the object
        // is destroyed or only hidden.
        Steps(16, 1.0f / 32);
        if (c.deadDestroy) {
            EXPECT_FALSE(ref) << "destroyed";
        } else {
            ASSERT_TRUE(ref);
            EXPECT_FALSE(m->gameObject()->activeSelf()) << "hidden";
        }
    }
}

TEST_F(MonsterDeathTest, AResetDuringTheDissolveStopsItAndTheOldDeathPlayDoesNothing) {
    MeleeCorpse* m = Corpse();
    m->rongjieWaitSecond = 1;
    const engine::Ref<MeleeCorpse> ref(m);
    auto material = m->skinRender.front()->material();
    m->OnDead(Part<BodyPart>(*m), DeadType::Shot, Hit(200));
    // Past the 1 s wait, so the reset lands in the middle of a running dissolve.
    Seconds(1.3f);
    ASSERT_GT(material->GetFloat("_Alpha"), 0);
    m->ResetToBorn();
    EXPECT_EQ(material->GetFloat("_Alpha"), 0);
    EXPECT_TRUE(m->isAlive());
    // Much longer than the rest of the dissolve would take; had it gone on, the monster would be
    // hidden or destroyed by now.
    Seconds(3);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(m->gameObject()->activeSelf());
    EXPECT_EQ(m->initStation(), I::Normal);
    EXPECT_EQ(material->GetFloat("_Alpha"), 0);

    // A reset while PreDead: the death play's end no longer marks it Dead.
    m->OnDead(Part<BodyPart>(*m), DeadType::Shot, Hit(200));
    // Two frames are too few for the death play to end, so the reset meets it in PreDead; the 2 s
    // that follow outlast the play.
    Steps(2);
    m->ResetToBorn();
    Seconds(2);
    EXPECT_EQ(m->initStation(), I::Normal);
}

}  // namespace
}  // namespace Game::Testing
