// Crosshairs in a real run: the sight of each weapon kind, the spread lines settling (and holding
// still while paused) and the hit and kill markers.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "game/monsters/MonsterPart.h"
#include "game/player/Weapon.h"
#include "game/screens/WeaponSight.h"
#include "game/screens/WeaponSightManager.h"
#include "HudRunWorld.h"

namespace Game::Testing {
namespace {

using W = Module::WeaponType;

class SightRun : public HudRunWorld {
public:
    WeaponSightManager* Sights() { return Part<WeaponSightManager>("Sights"); }
    template <class T>
    T* Sight(const char* name) { return Part<T>((std::string("Sights/") + name).c_str()); }
    // A weapon whose spread is exactly `spread` (the player standing still).
    void SetSpread(float spread) {
        Player* p = Hero();
        p->isMoving = false;
        p->isSquat = false;
        p->currentWeapon->weaponAttribute.accurate = spread;
        p->currentWeapon->allGrow = 0;
    }
};

TEST_F(SightRun, EachWeaponKindHasItsSight) {
    WeaponSightManager* m = Sights();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->SightFor(W::Bow), Sight<BowSight>("BowSight"));
    EXPECT_EQ(m->SightFor(W::ShotGun), Sight<ShotGunSight>("ShotGunSight"));
    EXPECT_EQ(m->SightFor(W::HandGun), Sight<RifleCrosshair>("RifleCrosshair"));
    EXPECT_EQ(m->SightFor(W::Rifle), Sight<RifleCrosshair>("RifleCrosshair"));
    EXPECT_EQ(m->SightFor(W::Thrown), Sight<ThrowCrosshair>("ThrowCrosshair"));
    EXPECT_EQ(m->SightFor(W::FireBottle), Sight<ThrowCrosshair>("ThrowCrosshair"));
    EXPECT_EQ(m->SightFor(W::Empty), nullptr);
    EXPECT_EQ(m->SightFor(W::MeleeWeapon), nullptr);
}

TEST_F(SightRun, EmptyHandsShowNoCrosshairAtAll) {
    WeaponSightManager* m = Sights();
    Player* p = Hero();
    const W kept = p->currentWeapon->weaponType;
    p->currentWeapon->weaponType = W::Empty;
    m->ChangeWeapon(p->currentWeapon.Get());
    m->ShowSight();
    EXPECT_FALSE(m->currentWeaponSight.Get());
    EXPECT_FALSE(m->normalSight->gameObject()->activeSelf());
    p->currentWeapon->weaponType = kept;
}

TEST_F(SightRun, SpreadLinesSettleOnTheSpreadAndHoldStillWhilePaused) {
    SetSpread(12);
    RifleCrosshair* rifle = Sight<RifleCrosshair>("RifleCrosshair");
    rifle->ShowSight();
    EXPECT_FLOAT_EQ(rifle->crossLines[0]->anchoredPosition().x, -12.0f);  // placed at the spread first
    Frames(2);
    EXPECT_GT(rifle->crossLines[2]->anchoredPosition().x, 12.0f);  // then glides from 25
    Frames(90);
    const engine::Vector2 expected[] = {{-12, 0}, {0, 12}, {12, 0}, {0, -12}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(rifle->crossLines[i]->anchoredPosition().x, expected[i].x, 0.01f);
        EXPECT_NEAR(rifle->crossLines[i]->anchoredPosition().y, expected[i].y, 0.01f);
    }
    BowSight* bow = Sight<BowSight>("BowSight");
    SetSpread(0);
    bow->ShowSight();
    Frames(90);
    EXPECT_NEAR(bow->crossLines[0]->anchoredPosition().x, 0.0f, 0.01f);
    EXPECT_NEAR(bow->crossLines[1]->anchoredPosition().x, 0.0f, 0.01f);
    SetSpread(12);
    BattleController::Instance().Pause("test");
    Frames(10);  // paused: the smoothing holds still
    EXPECT_NEAR(bow->crossLines[1]->anchoredPosition().x, 0.0f, 0.01f);
    BattleController::Instance().Continue("test");
    Frames(90);
    EXPECT_NEAR(bow->crossLines[0]->anchoredPosition().x, -12.0f, 0.01f);
    EXPECT_NEAR(bow->crossLines[1]->anchoredPosition().x, 12.0f, 0.01f);
}

// A part of the given kind, for the markers only.
class FakePart : public MonsterPart {
public:
    explicit FakePart(MonsterPartType type) : type_(type) {}
    MonsterPartType partType() const override { return type_; }

private:
    MonsterPartType type_;
};

TEST_F(SightRun, TheMarkerTable) {
    WeaponSightManager* m = Sights();
    engine::SceneObject* holder = engine::World::Current()->CreateObject("Parts");
    auto* head = holder->AddComponent<FakePart>(MonsterPartType::Head);
    auto* body = holder->AddComponent<FakePart>(MonsterPartType::Body);
    auto shown = [](const engine::Ref<engine::SceneObject>& o) { return o->activeSelf(); };
    m->OnHitMonster(true, head);
    EXPECT_TRUE(shown(m->headHitEffect));
    m->OnHitMonster(true, body);  // right after a head hit: the head marker stays, no plain one
    EXPECT_TRUE(shown(m->headHitEffect));
    EXPECT_FALSE(shown(m->hiteffect));
    m->OnHitMonster(false, head);
    EXPECT_TRUE(shown(m->headKillEffect));
    EXPECT_FALSE(shown(m->headHitEffect));
    m->OnHitMonster(false, head);  // a second head kill: the plain kill marker too
    EXPECT_TRUE(shown(m->killffect));
    EXPECT_TRUE(shown(m->headKillEffect));
    Frames(12);  // 0.4 s of real time after the last new marker
    for (auto* marker : {&m->hiteffect, &m->killffect, &m->headHitEffect, &m->headKillEffect}) EXPECT_FALSE(shown(*marker));
    m->OnHitMonster(true, body);
    EXPECT_TRUE(shown(m->hiteffect));
}

}  // namespace
}  // namespace Game::Testing
