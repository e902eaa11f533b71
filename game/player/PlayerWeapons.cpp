// The player's weapon side: the HUD's presses forwarded to the weapon in hand, switching
// weapons, granting and upgrading them through the rig, and the reaction to ammunition arriving.
#include "game/player/BulletEntity.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Player.h"
#include "game/player/Weapon.h"

namespace Game {

namespace {
// The pistol: the weapon given its first magazine at a restart.
constexpr int32_t PistolId = 23002;
}  // namespace

void Player::AttackBtnDown() {
    if (Weapon* w = currentWeapon.Get()) w->AttackBtnDown();
}

void Player::AttackBtnUp() {
    if (Weapon* w = currentWeapon.Get()) w->AttackBtnUp();
}

void Player::AimBtnDown() {
    Weapon* w = currentWeapon.Get();
    if (!w || NotChangeAim()) return;
    // ChangeToAim and ChangeNoAim drive only the animator; the Aim station follows with the clip's
    // ToAim or ToNoAim event. Until then a second press still sees the old state.
    if (ContainStation(Station::Aim)) w->ChangeNoAim();
    else w->ChangeToAim();
}

void Player::ReloadBtnDown() {
    if (Weapon* w = currentWeapon.Get()) w->ReloadBtnDown();
}

void Player::ChangeWeapon(Weapon* w) {
    // Choosing the weapon already in hand does nothing, so it isn't drawn again.
    if (!w || w == currentWeapon.Get()) return;
    // Must precede TakeOut: TakeBack clears WeaponChanging on the player, which would wipe the
    // flag the new weapon has just set.
    if (Weapon* old = currentWeapon.Get()) old->TakeBack();
    // Set before TakeOut, because the end of the draw checks that the weapon is the current one.
    currentWeapon = engine::Ref<Weapon>(w);
    w->TakeOut();
    cameraFllowTrans = w->cameraPoint;
}

void Player::GetWeapon(int32_t id) {
    GameWeaponManager* rig = GameWeaponManager::Current();
    if (!rig) return;
    if (Weapon* w = rig->OnGetWeapon(id)) ChangeWeapon(w);
}

void Player::WeaponUpgrade(int32_t id, int32_t up) {
    GameWeaponManager* rig = GameWeaponManager::Current();
    if (Weapon* w = rig ? rig->FindWeapon(id) : nullptr) w->Upgrade(up);
}

void Player::RemvoveSlotWeapon(Weapon* w) {
    GameWeaponManager* rig = GameWeaponManager::Current();
    if (!rig) return;
    Weapon* next = rig->RemoveSoltWeapon(w);
    // Falls back to the default weapon when the rig names no successor; if that is null too,
    // ChangeWeapon leaves the hand as it is.
    ChangeWeapon(next ? next : rig->defualtWeapon.Get());
}

void Player::OnBulletChange(BulletEntity* bullet, int32_t count) {
    // Reacts to gains only; a count of zero or less is ignored.
    if (!bullet || count <= 0) return;
    Weapon* w = currentWeapon.Get();
    // An empty weapon in hand reloads by itself once ammunition of its own type arrives.
    if (w && w->weaponType != Module::WeaponType::Empty && w->weaponType != Module::WeaponType::FireBottle && w->bulletCount <= 0 &&
        w->bulletType == bullet->bulletType)
        w->ReloadBtnDown();
    if (bullet->bulletType != BulletType::FireBottle) return;
    Weapon* bottle = bullet->weapon();
    GameWeaponManager* rig = GameWeaponManager::Current();
    // Checked before a bottle is taken from the bag, so none is spent when one is already loaded
    // or there is no rig.
    if (!bottle || bottle->bulletCount > 0 || !rig) return;
    bullet->Get(1);
    rig->OnGetWeapon(bottle->weaponID);
}

// Doesn't go through ChangeWeapon, which would return early for the weapon already in hand and
// skip its TakeOut.
void Player::ShowWeapon(EnterNodeType enterType) {
    GameWeaponManager* rig = GameWeaponManager::Current();
    if (!rig) return;
    Weapon* hand = rig->defualtWeapon.Get();
    if (!rig->ownWeapon.empty()) {
        if (enterType == EnterNodeType::Restart)
            GameWeaponManager::FirstLoad(rig->FindWeapon(PistolId));
        for (const WeaponSlot& slot : rig->weaponSolts)
            if (slot.weapon) {
                // The first filled slot wins: with slots empty, A, B the hand gets A. The default
                // weapon stays when no slot is filled or nothing is owned.
                hand = slot.weapon.Get();
                break;
            }
    }
    if (!hand) return;
    if (Weapon* old = currentWeapon.Get(); old && old != hand) old->TakeBack();
    currentWeapon = engine::Ref<Weapon>(hand);
    hand->TakeOut();
    cameraFllowTrans = hand->cameraPoint;
}

}  // namespace Game
