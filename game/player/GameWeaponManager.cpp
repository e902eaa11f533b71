/*
 * Grants weapons and ammunition for one run and keeps ownership, slots and loaded bullets in step.
 * OnGetWeapon is the main path: it finds the object on the model, then either takes it into
 * ownership, loads it and slots it, or turns a repeated pick-up into ammunition. Its return value
 * tells the caller which weapon to switch to, null meaning none. Awake publishes the rig through
 * one static reference that Current reads, and OnDestroy withdraws it.
 */
#include "game/player/GameWeaponManager.h"

#include <algorithm>

#include "framework/events/EventCenter.h"
#include "game/level/BattleController.h"
#include "game/level/EventKey.h"
#include "game/player/Player.h"
#include "game/player/BulletEntity.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponArgs.h"
#include "game/player/WeaponEntity.h"

namespace Game {

namespace {

engine::Ref<GameWeaponManager>& Live() {
    static engine::Ref<GameWeaponManager> live;
    return live;
}

bool IsKind(const Weapon* w, Module::WeaponType type) { return w && w->weaponType == type; }

// The fire bottle's entity becomes new once the bottle is in hand without being owned.
void MarkBottleNew(Weapon* w) {
    // An entity that already reports isGet keeps its station, so later bottles do not mark it new
    // again.
    if (IsKind(w, Module::WeaponType::FireBottle) && w->entity && !w->entity->isGet())
        w->entity->collectionStation = CollectionStation::NewGet;
}

// The gloves' first pick-up in a main-mode run plays their story cut-scene.
void PlayGlovesStory() {
    const BattleProcedure* procedure = BattleController::HasInstance() ? BattleController::Instance().ctrlProcedure() : nullptr;
    if (!procedure || procedure->mode() != GameMode::Main) return;
    if (Player* player = Player::player()) player->PlayStoryTimeline(GameWeaponManager::GlovesStory, nullptr);
}

}  // namespace

GameWeaponManager* GameWeaponManager::Current() { return Live().Get(); }

void GameWeaponManager::Awake() { Live() = engine::Ref<GameWeaponManager>(this); }

void GameWeaponManager::OnDestroy() {
    // Compared first, so a rig destroyed after its successor woke does not wipe the successor's
    // registration.
    if (Live().Get() == this) Live() = {};
}

Weapon* GameWeaponManager::FindWeapon(Module::WeaponType type) const {
    for (const engine::Ref<Weapon>& w : weaponList)
        if (IsKind(w.Get(), type)) return w.Get();
    return nullptr;
}

Weapon* GameWeaponManager::FindWeapon(int32_t id) const {
    for (const engine::Ref<Weapon>& w : ownWeapon)
        if (w && w->weaponID == id) return w.Get();
    return nullptr;
}

bool GameWeaponManager::Owns(const Weapon* w) const {
    return std::any_of(ownWeapon.begin(), ownWeapon.end(), [w](const engine::Ref<Weapon>& o) { return o.Get() == w; });
}

Weapon* GameWeaponManager::OnGetWeapon(int32_t id) {
    Weapon* w = nullptr;
    for (const engine::Ref<Weapon>& candidate : weaponList)
        if (candidate && candidate->weaponID == id) {
            w = candidate.Get();
            break;
        }
    if (!w) return nullptr;
    const WeaponArgs& args = w->args();
    if (Owns(w)) {
        if (IsKind(w, Module::WeaponType::MeleeWeapon)) return nullptr;
        if (IsKind(w, Module::WeaponType::FireBottle)) {
            MarkBottleNew(w);
            // The count is raised before slotting because AddToSolt refuses an empty bottle. A
            // bottle that still has bullets falls through and gets ammunition like a gun.
            if (w->bulletCount <= 0) {
                w->bulletCount = 1;
                return AddToSolt(w) ? w : nullptr;
            }
        }
        if (BulletEntity* ammo = w->bullet()) ammo->OwnBullet(BulletCreatType::Single, args.getBulletCount);
        return nullptr;
    }
    // Recorded before the kinds part ways, so the next pick-up of this id takes the owned branch
    // above.
    ownWeapon.emplace_back(w);
    if (IsKind(w, Module::WeaponType::MeleeWeapon)) {
        PlayGlovesStory();
        meleeWeapon = engine::Ref<Weapon>(w);
        return nullptr;
    }
    MarkBottleNew(w);
    // Loading comes before both the event and the slotting: listeners see the loaded count, and a
    // fire bottle with no bullets would be turned away by AddToSolt.
    FirstLoad(w);
    onGetNewWeapon.Invoke(id);
    return AddToSolt(w) ? w : nullptr;
}

void GameWeaponManager::FirstLoad(Weapon* w) {
    if (!w) return;
    const int32_t first = w->args().firstBulletCount;
    // With 40 first bullets and a magazine of 30, 30 are loaded and 10 go to the bag; with 20, all
    // are loaded and the bag is left alone.
    w->bulletCount = std::min(first, w->maxBulletCount);
    if (first > w->maxBulletCount)
        if (BulletEntity* ammo = w->bullet()) ammo->OwnBullet(BulletCreatType::Single, first - w->maxBulletCount);
}

bool GameWeaponManager::AddToSolt(Weapon* w) {
    if (!w) return false;
    if (IsKind(w, Module::WeaponType::FireBottle) && w->bulletCount <= 0) return false;
    if (IsKind(w, Module::WeaponType::MeleeWeapon)) {
        meleeWeapon = engine::Ref<Weapon>(w);
        return true;
    }
    for (WeaponSlot& slot : weaponSolts)
        if (slot.type == w->weaponType) {
            // Replaces whatever the slot held; the replaced weapon stays in ownWeapon.
            slot.weapon = engine::Ref<Weapon>(w);
            return true;
        }
    return false;
}

Weapon* GameWeaponManager::RemoveSoltWeapon(Weapon* w) {
    for (WeaponSlot& slot : weaponSolts)
        if (slot.weapon.Get() == w) slot.weapon = {};
    // A second pass, run after every slot holding w was cleared, so w itself cannot be returned.
    for (const WeaponSlot& slot : weaponSolts)
        if (slot.weapon) return slot.weapon.Get();
    return nullptr;
}

bool GameWeaponManager::AllWeaponEmpty() {
    // Owning nothing does not count as running dry; without this test the loop would be skipped
    // and the event raised.
    if (ownWeapon.empty()) return false;
    for (const engine::Ref<Weapon>& w : ownWeapon) {
        if (!w) continue;
        if (w->bulletCount > 0) return false;
        BulletEntity* ammo = w->bullet();
        if (ammo && ammo->bagCount() > 0) return false;
    }
    Module::EventCenter::Dispatch(EventKey::AllWeaponEmpty);
    return true;
}

}  // namespace Game
