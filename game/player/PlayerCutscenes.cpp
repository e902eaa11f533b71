// The player's cut-scenes with monsters: stealth kill, execution, escape and the monster's kill
// of the player, and the glove skill's start and end.
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "framework/core/EnumNames.h"
#include "framework/core/GameDebug.h"
#include "framework/events/EventCenter.h"
#include "framework/ui/TimelineController.h"
#include "game/level/BattleController.h"
#include "game/level/EventKey.h"
#include "game/level/TimelineCtrl.h"
#include "game/monsters/AttackMonster.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterPart.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/GiftSkill.h"
#include "game/player/Player.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponGloves.h"

namespace Game {

namespace {

// Null when there is no weapon manager or the held melee weapon is not a pair of gloves, so
// callers test the result each time.
WeaponGloves* Gloves() {
    const GameWeaponManager* rig = GameWeaponManager::Current();
    return rig ? dynamic_cast<WeaponGloves*>(rig->meleeWeapon.Get()) : nullptr;
}

}  // namespace

// Pairs with EndMeleeGift, which undoes the station, the shown gloves and the camera target set
// here.
void Player::StartMeleeGift() {
    AddStation(Station::MeleeAttack);
    WeaponGloves* gloves = Gloves();
    const bool punch = gloves && gloves->activeGife && gloves->activeGife->giftName == GiftName::RocketBoxing;
    // RocketBoxing is left out of the count. With no gloves or no active gift, punch is false and
    // the use is still counted. The total goes into the save as the seventh field of GetWriteDate.
    if (!punch) ++skillGiftCount;
    // The held weapon is put away only if it is not the gloves themselves, which are about to be
    // shown.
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
    // Comes after the gloves' TakeBack: when the gloves are also the current weapon, the
    // activation has the last word.
    if (weapon) weapon->gameObject()->SetActive(true);
    cameraFllowTrans = weapon ? weapon->cameraPoint : engine::Ref<engine::Transform>();
}

void Player::MeleeAttackBtnDown() {
    if (WeaponGloves* gloves = Gloves()) gloves->AttackBtnDown();
}

void Player::MeleeAttackBtnUp() {
    if (WeaponGloves* gloves = Gloves()) gloves->AttackBtnUp();
}

// ---- monster cut-scenes ----

namespace {

void SetMover(Player& player, bool enabled) {
    if (engine::CharacterController* mover = player.characterController.Get()) mover->SetEnabled(enabled);
}

// This name is the key for each cut-scene lookup below. The monster must not be null; callers test
// it first.
std::string ModelOf(const Monster* monster) { return Module::EnumToString(monster->modelName); }

// The monster's first body part (the stealth kill's hit object); null when it has none.
MonsterPart* FirstPart(Monster* monster) {
    // Only an AttackMonster carries parts, so another kind of monster gives null. Empty references
    // in the list are skipped, not taken as its end.
    auto* fighter = dynamic_cast<AttackMonster*>(monster);
    if (!fighter) return nullptr;
    for (const engine::Ref<MonsterPart>& part : fighter->monsterParts)
        if (MonsterPart* p = part.Get()) return p;
    return nullptr;
}

// Drops the fraction toward zero: 12.9 becomes 12. The damage is taken by value, so the caller's
// own copy keeps its fraction.
Module::Damage Truncated(Module::Damage d) {
    d.hpDamage.damage = std::trunc(d.hpDamage.damage);
    return d;
}

// Reverses what PlaceTimeline did to the held weapon and the camera. With no weapon the camera
// target becomes empty instead of staying on the cut-scene camera.
void DrawCurrent(Player& player) {
    Weapon* weapon = player.currentWeapon.Get();
    if (weapon) weapon->TakeOut();
    player.cameraFllowTrans = weapon ? weapon->cameraPoint : engine::Ref<engine::Transform>();
}

}  // namespace

// Shared set-up of the four monster cut-scenes. It poses the monster, then the timeline on the
// monster, then the player on the timeline, and plays it. Timeline and monster must not be null.
// The station s added here is not removed here: the onEnd callbacks do that, except after the
// player's death, where ResurgenceRoutine does it on revival.
void Player::PlaceTimeline(Module::TimelineController* timeline, Monster* monster, Station s, TimeLineType k, bool recrouch,
                           std::function<void()> onEnd) {
    SetMover(*this, false);
    AddStation(s);
    TurnHeadToRest();
    engine::Transform* body = monster->gameObject()->transform();
    engine::Vector3 flat = transform()->position();
    // The player's height is replaced by the monster's, so the look direction is level and the
    // monster does not tilt on a slope or step.
    flat.y = body->position().y;
    const engine::Vector3 away = body->position() - flat;
    // A stealth kill turns the monster's back to the player, the other kinds turn it to face the
    // player. With the player at (0, 1, 0) and the monster at (0, 0, 3), flat is (0, 0, 0): Ass
    // looks along (0, 0, 3), the rest along (0, 0, -3).
    const engine::Vector3 look = k == TimeLineType::Ass ? away : flat - body->position();
    // When both stand on the same spot the vector has no direction to normalise, so the monster
    // keeps its rotation.
    if (look.magnitude() > 1e-5f) body->SetRotation(engine::Quaternion::LookRotation(look.normalized()));
    timeline->transform()->SetPosition(body->position());
    timeline->transform()->SetRotation(body->rotation());
    // Read only after the timeline has been moved, so that a point attached to it gives its final
    // place. Without a point the player stays where they stand.
    if (const engine::Transform* point = timeline->playerPoint.Get()) {
        transform()->SetPosition(point->position());
        transform()->SetRotation(point->rotation());
    }
    if (Weapon* weapon = currentWeapon.Get()) weapon->TakeBack();
    if (WeaponGloves* gloves = Gloves()) gloves->TakeBack();
    if (engine::Animator* cut = timelineAnim.Get()) cut->gameObject()->SetActive(true);
    cameraFllowTrans = timelineCamTrans;
    // Must be noted before the next line, because StandOrSquat toggles and would lose the crouch.
    // A crouching player with recrouch set gives true, stands for the scene, and is toggled back
    // by the end callback.
    m_wasSquat = recrouch && isSquat;
    if (isSquat) StandOrSquat();
    Module::EventCenter::Dispatch(EventKey::MonsterTimeLine, monster, k);
    timeline->Play(this, monster, std::move(onEnd), {});
}

// The monster may be null here: the callers pass a weak lookup made when the scene ends, and it
// may have gone by then.
void Player::EndMonsterTimeline(Monster* monster, TimeLineType k) {
    SetMover(*this, true);
    Module::EventCenter::Dispatch(EventKey::MonsterEndTimeLine, monster, k);
    // After a monster's kill the cut-scene body stays visible while the revival is being decided.
    // ResurgenceRoutine hides it if the player comes back.
    if (k != TimeLineType::KillPlayer)
        if (engine::Animator* cut = timelineAnim.Get()) cut->gameObject()->SetActive(false);
}

// The hit is dealt before any cut-scene is asked for, since its result picks the timeline. AssEnd
// then closes the kill, either when the scene ends or at once if there is none. Without gloves
// nothing happens and inTimeline stays untouched.
void Player::AssMonster(Monster* monster) {
    if (inTimeline || !monster) return;
    const GameWeaponManager* rig = GameWeaponManager::Current();
    auto* gloves = rig ? dynamic_cast<WeaponGloves*>(rig->FindWeapon(Module::WeaponType::MeleeWeapon)) : nullptr;
    if (!gloves) return;
    // Set before the lookup, whose answer comes through a callback, so a second cut-scene cannot
    // start meanwhile. Each path on which the player still exists has to clear it again.
    inTimeline = true;
    const Module::Damage assDamage = Truncated(CreateDamage(*gloves, FirstPart(monster), true));
    const bool isKill = monster->Ass(assDamage);
    TimelineCtrl* system = BattleController::GetCtrl<TimelineCtrl>();
    // References instead of raw pointers, because the callbacks can run after the player or the
    // monster has been destroyed. Each callback looks both up again.
    const engine::Ref<Player> self(this);
    const engine::Ref<Monster> target(monster);
    auto answer = [self, target, assDamage](Module::TimelineController* timeline) {
        Player* player = self.Get();
        Monster* m = target.Get();
        if (!player) return;
        if (!timeline || !m) {
            // The kill was counted; without its cut-scene it ends here.
            if (m) {
                Module::GameDebug::LogError("Player: no stealth-kill cut-scene for " + ModelOf(m));
                m->AssEnd(assDamage, 0);
            }
            player->inTimeline = false;
            return;
        }
        // Tells AssEnd which scene was played: 0 for a timeline of type Ass, 1 for another type.
        // The path without a scene also passes 0.
        const int32_t kind = static_cast<TimeLineType>(timeline->type) != TimeLineType::Ass ? 1 : 0;
        player->PlaceTimeline(timeline, m, Station::Ass, TimeLineType::Ass, true, [self, target, assDamage, kind] {
            Player* p = self.Get();
            if (!p) return;
            p->EndMonsterTimeline(target.Get(), TimeLineType::Ass);
            DrawCurrent(*p);
            if (Monster* dead = target.Get()) dead->AssEnd(assDamage, kind);
            p->RemoveStation(Station::Ass);
            p->inTimeline = false;
            if (p->m_wasSquat) p->StandOrSquat();
        });
    };
    if (!system) {
        // With no timeline system the same callback is run with null, so the counted kill is
        // finished by one piece of code.
        answer(nullptr);
        return;
    }
    system->GetAssTimeline(ModelOf(monster), gloves->energyAbsorb, isKill, answer);
}

// Unlike the stealth kill, the damage is handed over only when the scene ends, through ExcEnd. If
// the system, the timeline or the monster is missing, the execution is dropped with no damage and
// inTimeline is released.
void Player::ExcuteMonster(Weapon* w, Monster* monster, Module::Damage d) {
    (void)w;
    if (inTimeline || !monster) return;
    inTimeline = true;
    TimelineCtrl* system = BattleController::GetCtrl<TimelineCtrl>();
    if (!system) {
        inTimeline = false;
        return;
    }
    const engine::Ref<Player> self(this);
    const engine::Ref<Monster> target(monster);
    system->GetExcuteTimeline(ModelOf(monster), [self, target, d](Module::TimelineController* timeline) {
        Player* player = self.Get();
        if (!player) return;
        if (!timeline || !target.Get()) {
            player->inTimeline = false;
            return;
        }
        player->PlaceTimeline(timeline, target.Get(), Station::Excute, TimeLineType::Exc, true, [self, target, d] {
            Player* p = self.Get();
            if (!p) return;
            p->EndMonsterTimeline(target.Get(), TimeLineType::Exc);
            // The execution closes through the gloves' AnimComplete, not through DrawCurrent as
            // the stealth kill and the escape do.
            if (WeaponGloves* gloves = Gloves()) gloves->AnimComplete();
            // The monster is looked up again after EndMonsterTimeline has dispatched its event,
            // since a listener may have removed it.
            if (Monster* m = target.Get()) m->ExcEnd(Truncated(d));
            p->RemoveStation(Station::Excute);
            p->inTimeline = false;
            if (p->m_wasSquat) p->StandOrSquat();
        });
    });
}

// Follows the execution's path and shares its Excute station, but passes no damage to the monster.
// The event's GetOut kind is what sets it apart for listeners.
void Player::GetoutMonster(Monster* monster) {
    if (inTimeline || !monster) return;
    inTimeline = true;
    TimelineCtrl* system = BattleController::GetCtrl<TimelineCtrl>();
    if (!system) {
        inTimeline = false;
        return;
    }
    const engine::Ref<Player> self(this);
    const engine::Ref<Monster> target(monster);
    system->GetGetoutTimeline(ModelOf(monster), [self, target](Module::TimelineController* timeline) {
        Player* player = self.Get();
        if (!player) return;
        if (!timeline || !target.Get()) {
            player->inTimeline = false;
            return;
        }
        player->PlaceTimeline(timeline, target.Get(), Station::Excute, TimeLineType::GetOut, true, [self, target] {
            Player* p = self.Get();
            if (!p) return;
            p->EndMonsterTimeline(target.Get(), TimeLineType::GetOut);
            DrawCurrent(*p);
            p->RemoveStation(Station::Excute);
            p->inTimeline = false;
            if (p->m_wasSquat) p->StandOrSquat();
        });
    });
}

// Neither tests nor sets inTimeline: OnPlayerDeath has already set it, and a test here would
// refuse the scene. Each missing piece falls back to DeathAnimation, which also leads to
// WaitAlive, so the revival question is still reached.
void Player::PlayerDeathTimeline(Monster* monster) {
    TimelineCtrl* system = BattleController::GetCtrl<TimelineCtrl>();
    if (!system || !monster) {
        DeathAnimation();
        return;
    }
    const engine::Ref<Player> self(this);
    const engine::Ref<Monster> target(monster);
    system->GetDeathTimeline(ModelOf(monster), [self, target](Module::TimelineController* timeline) {
        Player* player = self.Get();
        if (!player) return;
        if (!timeline || !target.Get()) {
            player->DeathAnimation();
            return;
        }
        // Stood up for the kill, not crouched again.
        player->PlaceTimeline(timeline, target.Get(), Station::Death, TimeLineType::KillPlayer, false, [self, target] {
            Player* p = self.Get();
            if (!p) return;
            p->EndMonsterTimeline(target.Get(), TimeLineType::KillPlayer);
            Weapon* weapon = p->currentWeapon.Get();
            // Only the camera goes back to the weapon. It is drawn again in ResurgenceRoutine, and
            // only if the player is revived.
            p->cameraFllowTrans = weapon ? weapon->cameraPoint : engine::Ref<engine::Transform>();
            p->WaitAlive();
            p->inTimeline = false;
        });
    });
}

}  // namespace Game
