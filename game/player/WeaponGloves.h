#pragma once
// The charged gloves: the player's melee weapon. Their button releases the active skill talent
// (a charged punch, a paralysing pulse, a heal, a slow-down of time or a stealth cloak); they
// drive the skill's animation, switch its effect groups, hold the punch's charge level and save
// the active skill ("Weapon_23001" holds its talent id, "0" for none). GloveModelEmission lights
// the model with the picture of the active skill or charge level.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RaycastHit.h"
#include "framework/core/Delegate.h"
#include "game/player/Gift.h"
#include "game/player/Weapon.h"

namespace Game {

class GiftSkill;

// One effect group: the skill kind it belongs to (positions 0 to 3), or a charge level (from
// position 4 on, matched by position).
struct GloveSkillEffect {
    GiftName giftName = GiftName::RocketBoxing;
    bool playShow = true;
    std::vector<engine::Ref<engine::SceneObject>> effects;
};

class GloveModelEmission : public engine::Behaviour {
public:
    static constexpr const char* Keyword = "_EMISSION";
    static constexpr const char* MapId = "_EmissionMap";
    static constexpr const char* ColorId = "_EmissionColor";

    // The material whose emission it drives; unset: the second material of the model's skinned
    // renderer.
    std::shared_ptr<engine::Material> gloveModelMat;

    // The skill's picture, white.
    void OnChangeGift(GiftSkill* gift);
    // Charge levels 2 and 3 show their own pictures; 0 and 1 leave the skill's.
    void AddChargeCount(int32_t count);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetPicture(size_t index);
    Module::Subscription m_changeGift;
};

class WeaponGloves : public Weapon {
public:
    WeaponGloves() { weaponType = Module::WeaponType::MeleeWeapon; }

    bool energyAbsorb = false;
    int32_t maxChaegeCount = 0;
    int32_t chargeCount = 0;
    std::shared_ptr<GiftSkill> activeGife;
    bool btnDown = false;
    std::vector<GloveSkillEffect> skillEffects;
    engine::Ref<GloveModelEmission> modelEmission;

    // The gloves carry no ammunition.
    bool CanReload() override { return false; }
    bool CanAttack() const override;
    void Init(Player* p, bool readData) override;
    void TakeBack() override;
    void TakeOut() override;
    void AttackBtnDown() override;
    void AttackBtnUp() override;
    void SkillEvent(std::string_view key) override;
    std::string GetWriteDate() override;

    // Makes the skill active and raises "ChangeGift".
    void ChangeActiveGift(std::shared_ptr<GiftSkill> gift);
    // A studied talent: a Technology skill becomes active while none is.
    void OnStudyGift(Gift* gift);
    // Skill start: the player's melee start, then the kind's effects when shown at the start.
    void GiftStart();
    // Skill end: charge 0, the player's melee end.
    void AnimComplete();
    // Switches the active kind's effect group.
    void CloseAllEffect(bool on);
    // Charge visuals of a level.
    void AddChargeCount(int32_t count);
    // The punch's ray moved by `offset` pixels, up to the tuning's attack distance.
    IHurtObject* PunchRay(engine::Vector2 offset, engine::RaycastHit& hit);
    // The punch's hit: damage (health divided by hpDivisor), "HitMonster", hurt, the talents'
    // feed, the impact.
    void PunchHit(IHurtObject* hurt, const engine::RaycastHit& hit, float hpDivisor);

protected:
    void OnDestroy() override;

private:
    const GloveSkillEffect* EffectOf(GiftName name) const;
    void SetGroup(size_t position, bool on);
    Module::Subscription m_studyListener;
};

}  // namespace Game
