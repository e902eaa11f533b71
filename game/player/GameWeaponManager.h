#pragma once
// The weapon rig of the player model in a level run: every weapon object of the model, the
// weapons owned in this run, the slots, the gloves and the weapon held when no slot has one. It
// grants weapons and ammunition, empties slots, finds weapons, and tells when all ran dry.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/actor/WeaponType.h"
#include "framework/core/Delegate.h"

namespace Game {

class Weapon;

// One weapon slot: the kind it takes and the weapon in it.
struct WeaponSlot {
    Module::WeaponType type = Module::WeaponType::Empty;
    engine::Ref<Weapon> weapon;
};

class GameWeaponManager : public engine::Behaviour {
public:
    // The story cut-scene of the gloves' first pick-up in a main-mode run.
    static constexpr const char* GlovesStory = "ShouTao";

    // ---- set on the model ----
    std::vector<engine::Ref<Weapon>> weaponList;  // every weapon object, in model order
    std::vector<WeaponSlot> weaponSolts;           // in slot order
    engine::Ref<Weapon> defualtWeapon;             // held when no slot has one
    std::vector<std::shared_ptr<engine::Texture>> gloveEmission;  // the gloves' emission pictures

    // ---- state ----
    std::vector<engine::Ref<Weapon>> ownWeapon;    // owned in this run, in the order got
    engine::Ref<Weapon> meleeWeapon;               // the gloves, once owned
    Module::Delegate<int32_t> onGetNewWeapon;      // a weapon other than the gloves, first owned

    // The rig of the live player model; null without one.
    static GameWeaponManager* Current();

    // The first weapon of the model of that kind; null when none.
    Weapon* FindWeapon(Module::WeaponType type) const;
    // The first owned weapon with that id; null when none.
    Weapon* FindWeapon(int32_t id) const;
    // Grants weapon id (or its ammunition when owned); the weapon to switch to, or null.
    Weapon* OnGetWeapon(int32_t id);
    // Puts w into its slot (the gloves become meleeWeapon); false when none takes it.
    bool AddToSolt(Weapon* w);
    // Empties the slots holding w; the first slot's weapon left, or null.
    Weapon* RemoveSoltWeapon(Weapon* w);
    // No owned weapon has a bullet loaded or in the bag: "AllWeaponEmpty", true.
    bool AllWeaponEmpty();
    // The first magazine of w: min(firstBulletCount, magazine), the rest into the bag.
    static void FirstLoad(Weapon* w);
    // The weapon is owned in this run.
    bool Owns(const Weapon* w) const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game
