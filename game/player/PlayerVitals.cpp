// The player's numbers: the attribute set, health, energy and stamina, the damage of the
// player's hits and the three kinds of hurt.
#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/actor/AttributeHelper.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/RandomHelper.h"
#include "framework/data/DataMgr.h"
#include "framework/data/LocalSave.h"
#include "framework/data/tables/ConfigPlayerTables.h"
#include "framework/data/tables/PlayerSaveTables.h"
#include "framework/time/TimeHelper.h"
#include "game/level/EventKey.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterPart.h"
#include "game/player/BulletEntity.h"
#include "game/player/GameCameraCtrl.h"
#include "game/player/GiftCtrl.h"
#include "game/player/Player.h"
#include "game/player/Weapon.h"

namespace Game {
namespace {

using S = PlayerStation;

// The hurt kind of the hurt-object entry.
constexpr int32_t kHurtObjectKind = 10;

// Hands back a function-local static, so CreateDamage can bind a reference to it when no GiftCtrl
// exists, with no temporary involved.
const std::vector<std::shared_ptr<Gift>>& NoGifts() {
    static const std::vector<std::shared_ptr<Gift>> none;
    return none;
}

}  // namespace

// Sums afresh from playerBaseAtt on each call, so repeated refreshes don't pile the same gift up
// twice. Null gifts are skipped, and without a GiftCtrl the base alone is the answer.
Module::GameAttribute Player::GetPlayerAttribute() const {
    Module::GameAttribute sum = playerBaseAtt;
    if (const GiftCtrl* gifts = GiftCtrl::Current())
        for (const auto& gift : gifts->attGift)
            if (gift) sum = sum + gift->baseAttribute;
    return sum;
}

// Without a PlayerData row this stops early: playerBaseAtt keeps its former value and neither
// listener is subscribed.
void Player::Init() {
    if (GameCameraCtrl* rig = cameraCtrl.Get()) rig->Init(this);
    auto& data = Module::DataMgr::Instance();
    maxHpUp = StoredMaxHpUp();
    const auto& rows = data.GetSqlService<Module::PlayerData>().tableList();
    if (rows.empty() || !rows.front()) {
        engine::Log::Error("Player: the configuration holds no PlayerData row");
        return;
    }
    playerBaseAtt = Module::AttributeHelper::GetAttributeByType(rows.front()->ID, *rows.front(), 0);
    bulletListener = BulletEntity::onBulletCountChanged().Subscribe([this](BulletEntity* b, int32_t count) { OnBulletChange(b, count); });
    giftListener = GiftCtrl::OnStudyGift().Subscribe([this](Gift*) { RefeshAttribute(); });
}

void Player::ShowPlayer(EnterNodeType enterType) {
    // Runs first because the branches below read playerAtt, and because it raises the maxima that
    // later clamps use.
    RefeshAttribute();
    if (enterType == EnterNodeType::FromSave) {
        // With no save text the values left by RefeshAttribute stand; the full refill below
        // belongs to the other ways of entering.
        if (const auto text = Module::LocalSave::Read(*this)) ReadSave(*text);
    } else {
        hp = playerAtt.hp + static_cast<float>(maxHpUp);
        energy = playerAtt.energy;
        strength = playerAtt.strength;
    }
    ShowWeapon(enterType);
}

// Maxima are only raised here, never lowered, and the current value gains the same difference.
// With maxHp 100, hp 60 and a new target of 120, d is 20 and hp becomes 80.
void Player::RefeshAttribute() {
    playerAtt = GetPlayerAttribute();
    moveSpeed = playerAtt.moveSpeed;
    const float hpTarget = playerAtt.hp + static_cast<float>(maxHpUp);
    if (maxHp < hpTarget) {
        const float d = hpTarget - maxHp;
        // Must come before ChangeHp, which clamps to maxHp; the other way round, a player at full
        // health would gain nothing.
        maxHp = hpTarget;
        ChangeHp(d);
    }
    if (maxEnergy < playerAtt.energy) {
        // The old maxEnergy is still needed for the difference. The clamp in ChangeEnergy uses
        // playerAtt.energy, which is already the new figure.
        ChangeEnergy(playerAtt.energy - maxEnergy);
        maxEnergy = playerAtt.energy;
    }
    if (maxStrength < playerAtt.strength) {
        ChangeStrength(playerAtt.strength - maxStrength);
        maxStrength = playerAtt.strength;
    }
}

// Listeners receive the requested change, not the applied one: hp 5 with a change of -20 ends at
// 0, yet onHpChange hears -20. The inner max keeps the upper bound at or above 0, as std::clamp
// requires.
float Player::ChangeHp(float change) {
    hp = std::clamp(hp + change, 0.0f, std::max(maxHp, 0.0f));
    onHpChange(change);
    return hp;
}

void Player::AddMaxHp(int32_t f) {
    // Adds in 64 bits and then saturates, so a sum beyond the int32_t range stops at the limit
    // instead of overflowing.
    maxHpUp = static_cast<int32_t>(std::clamp<int64_t>(int64_t{maxHpUp} + f, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    StoreMaxHpUp(maxHpUp);
    RefeshAttribute();
    ChangeHp(static_cast<float>(f));
}

// The bonus is kept as text in arg1 of row 1. A missing row, a null arg1 or text that doesn't
// parse counts as 0.
int32_t Player::StoredMaxHpUp() {
    const auto add = Module::DataMgr::Instance().GetSqlService<Module::PlayerSvaeDataAdd>().WhereID(1);
    return add && add->arg1 ? Module::ExtendUtil::TryParseInt(*add->arg1).value_or(0) : 0;
}

void Player::StoreMaxHpUp(int32_t value) {
    Module::DataMgr::Instance().GetSqlService<Module::PlayerSvaeDataAdd>().Update(
        [](const Module::PlayerSvaeDataAdd& row) { return row.ID == 1; }, "arg1", Module::SqlValue(std::to_string(value)));
}

void Player::ChangeEnergy(float f) {
    energy = std::clamp(energy + f, 0.0f, std::max(playerAtt.energy, 0.0f));
    onEnerggrChange(f);
    // Adds the negative request itself, before clamping, so this total runs downwards.
    if (f < 0) expendEnergy += f;
}

// Weak has two thresholds: it is set at 0 and lifted only once strength is back at maxStrength, so
// a partial recovery leaves the player weak.
void Player::ChangeStrength(float f) {
    strength = std::clamp(strength + f, 0.0f, std::max(playerAtt.strength, 0.0f));
    onStrengthChange(f);
    if (strength <= 0) AddStation(S::Weak);
    if (strength >= maxStrength) RemoveStation(S::Weak);
}

// Works from its arguments alone; the parameter playerAtt hides the member of the same name. A
// hurtObject that is null or no MonsterPart gives a null part, which is passed on to GetGrowAtt.
Module::Damage Player::CreateDamage(const Module::GameAttribute& playerAtt, const Weapon& weapon,
                                    const std::vector<std::shared_ptr<Gift>>& buffGift, const IHurtObject* hurtObject, bool isAss) {
    Module::GameAttribute a = playerAtt + weapon.weaponAttribute;
    const auto* part = dynamic_cast<const MonsterPart*>(hurtObject);
    Module::GameAttribute g;
    for (const auto& gift : buffGift)
        if (gift) g = g + gift->GetGrowAtt(&weapon, part);
    // Gift growths are added together before they multiply: 0.1 and 0.2 on one attribute give a
    // factor of 1.3, not 1.1 * 1.2 = 1.32.
    a = a * (1.0f + g);
    float h = 0;
    if (weapon.weaponType == Module::WeaponType::MeleeWeapon) {
        // isAss matters for melee weapons only; the other branch ignores it.
        h = isAss ? a.assDamage : a.meleeAtt;
    } else {
        h = dynamic_cast<const HeadPart*>(hurtObject) ? a.gunAtt * a.gunHeadAttK : a.gunAtt;
    }
    // Stacks on the head factor: gunAtt 10, gunHeadAttK 2 and violentAttK 1.5 make 30.
    if (Module::RandomHelper::RandomValue(a.violentAttP)) h *= a.violentAttK;
    return Module::Damage::GetPlayerDamage({Module::DamageInfo::None, h}, {Module::DamageInfo::None, a.paralysis}, weapon.weaponType);
}

Module::Damage Player::CreateDamage(const Weapon& weapon, const IHurtObject* hurtObject, bool isAss) const {
    const GiftCtrl* gifts = GiftCtrl::Current();
    return CreateDamage(playerAtt, weapon, gifts ? gifts->buffGift : NoGifts(), hurtObject, isAss);
}

void Player::PlayHurtAudio() {
    if (t_hurt > 0) return;
    const PlayerArgConfig& c = args();
    // The wait starts even when there is no clip to play, so an empty list isn't looked at again
    // for each hit.
    t_hurt = c.hurtAudioTime;
    if (c.hurtAudio.empty()) return;
    const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(c.hurtAudio.size()));
    Module::AudioPlay::PlayOneShot(c.hurtAudio[static_cast<size_t>(pick)], transform()->position());
}

// Shared by the three OnHurt overloads, which do their own checks first. hurtDamage grows by the
// full damage, even where hp had less left to lose.
void Player::CountHurt(float damage) {
    ++hurtCount;
    hurtDamage += damage;
    ChangeHp(-damage);
}

// The damage comes back unchanged on each path, including when it was ignored during a timeline or
// after death. Here hp falls and death is handled before the event goes out.
Module::Damage Player::OnHurt(Module::ITarget* target, Module::Damage damage) {
    if (inTimeline) return damage;
    engine::Log::Info("玩家受伤了");
    if (hp > 0) {
        CountHurt(damage.hpDamage.damage);
        if (hp <= 0) OnPlayerDeath(target, false);
        Module::EventCenter::Dispatch(EventKey::OnPlayerHurt, kHurtObjectKind);
        PlayHurtAudio();
    }
    return damage;
}

void Player::OnHurt(Module::ITarget* target, Module::Damage damage, int32_t type, int32_t zhengtuo, bool canExc) {
    // A hit from a monster that has since died is dropped. A null target or one that is no Monster
    // fails the cast and goes on.
    if (const auto* monster = dynamic_cast<const Monster*>(target); monster && !monster->isAlive()) return;
    if (inTimeline || hp <= 0) return;
    // Sent before CountHurt, unlike in the other two overloads, so hp isn't yet reduced at this
    // point.
    Module::EventCenter::Dispatch(EventKey::OnPlayerHurt, type);
    CountHurt(damage.hpDamage.damage);
    if (hp <= 0) {
        OnPlayerDeath(target, canExc);
    } else if (zhengtuo == 1) {
        // The escape cut-scene against the grabbing monster arrives with the player's cut-scenes.
    }
    PlayHurtAudio();
}

// Here f is a share of maxHp, not an amount: 0.2 with maxHp 150 costs 30. There is no attacker, so
// death gets a null target.
void Player::OnHurt(float f, int32_t type) {
    if (inTimeline || hp <= 0) return;
    CountHurt(maxHp * f);
    PlayHurtAudio();
    if (hp <= 0) OnPlayerDeath(nullptr, false);
    Module::EventCenter::Dispatch(EventKey::OnPlayerHurt, type);
}

}  // namespace Game
