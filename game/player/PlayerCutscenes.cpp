// The player's cut-scenes with monsters: stealth kill, execution, escape and the monster's kill
// of the player, and the glove skill's start and end.
#include "engine/core/SceneObject.h"
#include "game/level/TimelineCtrl.h"
#include "game/monsters/Monster.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/GiftSkill.h"
#include "game/player/Player.h"
#include "game/player/WeaponGloves.h"

namespace Game {

void Player::AssMonster(Monster* monster) { (void)monster; }

void Player::ExcuteMonster(Weapon* w, Monster* monster, Module::Damage d) {
    (void)w;
    (void)monster;
    (void)d;
}

void Player::GetoutMonster(Monster* monster) { (void)monster; }

void Player::PlayerDeathTimeline(Monster* monster) {
    (void)monster;
    DeathAnimation();
}

namespace {

WeaponGloves* Gloves() {
    const GameWeaponManager* rig = GameWeaponManager::Current();
    return rig ? dynamic_cast<WeaponGloves*>(rig->meleeWeapon.Get()) : nullptr;
}

}  // namespace

void Player::StartMeleeGift() {
    AddStation(Station::MeleeAttack);
    WeaponGloves* gloves = Gloves();
    const bool punch = gloves && gloves->activeGife && gloves->activeGife->giftName == GiftName::RocketBoxing;
    if (!punch) ++skillGiftCount;
    if (Weapon* weapon = currentWeapon.Get(); weapon && weapon != gloves) weapon->TakeBack();
    if (gloves) {
        gloves->gameObject()->SetActive(true);
        cameraFllowTrans = gloves->cameraPoint;
    }
}

void Player::EndMeleeGift() {
    RemoveStation(Station::MeleeAttack);
    if (WeaponGloves* gloves = Gloves()) gloves->TakeBack();
    Weapon* weapon = currentWeapon.Get();
    if (weapon) weapon->gameObject()->SetActive(true);
    cameraFllowTrans = weapon ? weapon->cameraPoint : engine::Ref<engine::Transform>();
}

void Player::MeleeAttackBtnDown() {
    if (WeaponGloves* gloves = Gloves()) gloves->AttackBtnDown();
}

void Player::MeleeAttackBtnUp() {
    if (WeaponGloves* gloves = Gloves()) gloves->AttackBtnUp();
}

void Player::PlaceTimeline(Module::TimelineController* timeline, Monster* monster, Station s, TimeLineType k, bool recrouch,
                           std::function<void()> onEnd) {
    (void)timeline;
    (void)monster;
    (void)s;
    (void)k;
    (void)recrouch;
    (void)onEnd;
}

void Player::EndMonsterTimeline(Monster* monster, TimeLineType k) {
    (void)monster;
    (void)k;
}

}  // namespace Game
