// The death of a fighting monster, the limb break and the corpse's dissolve.
#include "engine/core/SceneObject.h"
#include "engine/core/Waits.h"
#include "framework/actor/BuffCtrl.h"
#include "framework/actor/EffectPlay.h"
#include "framework/assets/AssetLoad.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/Channel.h"
#include "framework/core/EnumNames.h"
#include "framework/core/GameDebug.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/time/TimeHelper.h"
#include "game/level/BattleController.h"
#include "game/level/Drop.h"
#include "game/level/DropBag.h"
#include "game/monsters/AttackMonster.h"
#include "game/monsters/MonsterCreator.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/monsters/MonsterNarration.h"
#include "game/monsters/MonsterPart.h"

namespace Game {
namespace {

using I = Module::InitStation;

constexpr int32_t kDeathLayer = 3;
constexpr const char* kBreakEffect = "duanzhi_cixue";
constexpr const char* kHeadSound = "head_boom";

// The part matters only for Punch and Shot. A null part fails the cast and gives "die_body".
const char* DeathKey(DeadType type, const MonsterPart* part) {
    switch (type) {
        case DeadType::Ass1: return "die_ass1";
        case DeadType::Ass2: return "die_ass2";
        case DeadType::Exc: return "die_exc";
        case DeadType::Punch:
        case DeadType::Shot: break;
    }
    return dynamic_cast<const HeadPart*>(part) ? "die_head" : "die_body";
}

// Waits `wait` seconds of game time, then grows the dissolve value by the game delta at each end
// of frame until it passes 1; then the corpse goes.
engine::Routine Dissolve(engine::Ref<AttackMonster> self, float wait) {
    float waited = 0;
    while (waited < wait) {
        co_await engine::EndOfFrame();
        waited += Module::TimeHelper::deltaTime();
    }
    // The monster can be destroyed during any wait, so the reference is read again after the waits
    // and the routine ends quietly when it is empty.
    AttackMonster* m = self.Get();
    if (!m) co_return;
    m->BeginRongjie();
    float value = 0;
    while (true) {
        co_await engine::EndOfFrame();
        m = self.Get();
        if (!m) co_return;
        value += Module::TimeHelper::deltaTime();
        for (const auto& ref : m->skinRender) {
            if (engine::SkinnedMeshRenderer* r = ref.Get())
                if (auto material = r->material()) material->SetFloat("_Alpha", value);
        }
        // The test comes after the materials are written, so the last value they get is above 1.
        // With frames of 0.25 s the value 1.0 does not end the loop; the fifth frame writes 1.25
        // and does.
        if (value > 1) break;
    }
    MonsterNarration::Line("monster {0}: dissolved ({1})", m->logName(), m->deadDestroy ? "destroyed" : "hidden");
    if (m->deadDestroy) {
        Module::AssetLoad::Destroy(m->gameObject());
    } else {
        m->gameObject()->SetActive(false);
    }
}

}  // namespace

void Monster::BreakPart(MonsterPart* part) {
    if (!part) return;
    if (engine::SkinnedMeshRenderer* piece = part->skinMesh.Get()) piece->gameObject()->SetActive(false);
    // A part without its own blood point bleeds at its own transform.
    engine::Transform* at = part->bloodParent ? part->bloodParent.Get() : part->transform().Get();
    Module::EffectPlay::Play(kBreakEffect, at);
}

void AttackMonster::BreakPart(MonsterPart* part) {
    if (!part) return;
    const engine::Ref<engine::SkinnedMeshRenderer> piece = part->skinMesh;
    Monster::BreakPart(part);
    for (const auto& ref : monsterParts) {
        MonsterPart* other = ref.Get();
        // Several parts can share one mesh. Once that mesh is hidden, the objects of all listed
        // parts using it go too, so none stays active on a limb that is no longer drawn. A part
        // without a mesh switches nothing off here.
        if (other && piece && other->skinMesh == piece) other->gameObject()->SetActive(false);
    }
}

bool AttackMonster::OnDead(Module::ITarget* attacker, DeadType deadType, Module::Damage damage) {
    // 1-3: once, from Normal; the buffs end while the monster still counts as alive.
    if (_initStation != I::Normal) return false;
    StopWait();
    BreakAction();
    // Has to come before PreDead: ParalysisBuff::OnRemove switches the electric effect off only
    // while isAlive() holds.
    if (Module::BuffCtrl* buffs = buffCtrl()) buffs->ClearBuff();
    initStation(I::PreDead);
    MonsterCreator* spawner = creator();
    // 4. the loot
    const int32_t rowDrop = _currentLevel && _currentLevel->dbData ? _currentLevel->dbData->dropId : 0;
    // The spawner's own drop wins over the level row. Spawner 12 and row 7 give 12, spawner 0 and
    // row 7 give 7, and 0 in both means no loot.
    const int32_t dropId = spawner && spawner->dropId != 0 ? spawner->dropId : rowDrop;
    _drop = dropId != 0 ? std::make_shared<Drop>(dropId) : nullptr;
    // 5-7: the part, the animation, the limb
    auto* part = dynamic_cast<MonsterPart*>(attacker);
    const char* key = DeathKey(deadType, part);
    if ((deadType == DeadType::Punch || deadType == DeadType::Shot) && dynamic_cast<HeadPart*>(part))
        Module::AudioPlay::PlayOneShot(kHeadSound);
    bool broke = false;
    // A limb breaks only on a punch or shot to a part other than the body, with breakPart set and
    // a mesh to hide. On the China channel it also has to be iOS; other channels pass that last
    // test on any platform.
    if (part && part->partType() != MonsterPartType::Body && (deadType == DeadType::Punch || deadType == DeadType::Shot) &&
        breakPart && part->skinMesh && (!Module::Channel::isChina() || Module::Channel::isIOS())) {
        BreakPart(part);
        broke = true;
    }
    MonsterNarration::Line("monster {0}: dead {1}, part {2}, limb {3}", logName(), Module::EnumToString(deadType),
                           part ? Module::EnumToString(part->partType()) : std::string("none"), broke ? "broken" : "kept");
    // 8. the death animation; its end makes the bag and Dead
    const engine::Ref<AttackMonster> self(this);
    auto play = PlayAnimation(key, kDeathLayer, Module::AnimationFlag::NotAutoOut | Module::AnimationFlag::ForceFadeOut);
    if (play) {
        play->onStationChange.Add([self](Module::AnimationPlay* p) {
            const auto s = p->station();
            // Break counts as an end as well, so a death animation that is cut short still leads
            // to the bag and to Dead.
            if (s != Module::AnimationPlayStation::Complete && s != Module::AnimationPlayStation::Break) return;
            if (AttackMonster* m = self.Get()) m->DeathPlayEnded();
        });
    } else {
        Module::GameDebug::LogErrorFormat("{0}: no death animation \"{1}\"", logName(), key);
        DeathPlayEnded();
    }
    // 9-11
    ctrlList.OnAgentDead();
    StopAllAudio();
    if (spawner) spawner->TrySendEvent(SendEventCondition::Dead, {});
    const std::string id = spawner ? std::to_string(spawner->id) : std::string();
    // The kill counts before the level graph hears of it: a node it opens saves the count at once.
    MonsterCtrl* monsters = MonsterCtrl::Current();
    if (monsters) ++monsters->DeadMonster;
    // 12. the level graph
    if (spawner && BattleController::HasInstance() && BattleController::Instance().ctrlProcedure())
        BattleController::Instance().TryNextNode(PredicateType::KillMonster, {id});
    // 13-14
    monsters = MonsterCtrl::Current();
    // Current() is asked again because TryNextNode may have changed the running level and its
    // system. The monster leaves the list before the event below, so listeners no longer find it
    // there.
    if (monsters) monsters->TryRemoveMonster(this);
    OnMonsterDead().Invoke(this, part, deadType, damage);
    // 15-16
    if (!self) return true;
    SetLayer(true);
    // The dissolve wait starts at the moment of death, not at the end of the death animation, so
    // rongjieWaitSecond has to cover the animation if it is to be seen whole.
    RongJie();
    // 18
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::KillMonster, id, true);
    return true;
}

void AttackMonster::DeathPlayEnded() {
    // Lets the end of the animation count once: the first call moves on to Dead, and a later one,
    // or one after the monster has left PreDead some other way, makes no second bag.
    if (_initStation != I::PreDead) return;
    if (_drop) {
        MonsterCreator* spawner = creator();
        // Position and name are copied because the bag may arrive after the corpse has been hidden
        // or destroyed.
        const engine::Vector3 at = transform()->position();
        const std::string name = logName();
        _drop->GetDropBag(spawner ? spawner->matchInfo : std::vector<std::string>{}, [at, name](DropBag* bag) {
            if (!bag) return;
            bag->transform()->SetPosition(at);
            MonsterNarration::Line("monster {0}: bag", name);
        });
    }
    initStation(I::Dead);
}

void AttackMonster::RongJie() {
    // Stops an earlier dissolve first, so two routines never write "_Alpha" on the same materials.
    if (rongjieRoutine) StopRoutine(rongjieRoutine);
    rongjieRoutine = StartRoutine(Dissolve(engine::Ref<AttackMonster>(this), rongjieWaitSecond));
}

void AttackMonster::SetAlpha(float value) {
    for (const auto& ref : skinRender) {
        if (engine::SkinnedMeshRenderer* r = ref.Get())
            if (auto material = r->material()) material->SetFloat("_Alpha", value);
    }
}

void AttackMonster::ResetToBorn() {
    // The state is read before the base reset runs. A dissolve left running would later hide or
    // destroy the revived monster, so it is stopped and the dissolve value set back to 0.
    const I before = _initStation;
    if (before == I::PreDead || before == I::Dead) {
        if (rongjieRoutine) StopRoutine(rongjieRoutine);
        rongjieRoutine = {};
        SetAlpha(0);
    }
    Monster::ResetToBorn();
}

}  // namespace Game
