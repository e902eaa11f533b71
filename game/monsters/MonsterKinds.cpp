#include "game/monsters/MonsterKinds.h"

#include <array>

#include "framework/actor/AnimatorCtrl.h"
#include "framework/actor/AudioCtrl.h"
#include "framework/actor/BehaviorCtrl.h"
#include "framework/actor/BuffCtrl.h"
#include "framework/actor/SkillCtrl.h"
#include "game/player/Player.h"

namespace Game {
namespace {

constexpr std::array<std::string_view, 3> kCorpseInstant = {"warrior_ass", "warrior_ass2", "warrior_exc"};
constexpr std::array<std::string_view, 3> kMummyInstant = {"mummy_ass", "mummy_ass2", "mummy_exc"};
constexpr std::array<std::string_view, 4> kGnollsInstant = {"ass1Dead", "ass2Dead", "ass_miss", "chujue"};

// A boss sees a living player wherever it is.
bool BossSees(const Monster& m) { return m.isAlive() && Player::player() != nullptr; }

}  // namespace

float InstantFor(std::string_view name, std::span<const std::string_view> instant) {
    for (std::string_view n : instant)
        if (n == name) return 0;
    return 0.1f;
}

float MeleeCorpse::GetTranslateTime(std::string_view name) { return InstantFor(name, kCorpseInstant); }
float MeleeCorpse::GetLayerFadeTime(Module::AnimationTranslate, std::string_view name) { return InstantFor(name, kCorpseInstant); }
float RemoteCorpse::GetTranslateTime(std::string_view name) { return InstantFor(name, kCorpseInstant); }
float RemoteCorpse::GetLayerFadeTime(Module::AnimationTranslate, std::string_view name) { return InstantFor(name, kCorpseInstant); }
float MummyMonster::GetTranslateTime(std::string_view name) { return InstantFor(name, kMummyInstant); }
float MummyMonster::GetLayerFadeTime(Module::AnimationTranslate, std::string_view name) { return InstantFor(name, kMummyInstant); }
float Gnolls::GetTranslateTime(std::string_view name) { return InstantFor(name, kGnollsInstant); }
float Gnolls::GetLayerFadeTime(Module::AnimationTranslate, std::string_view name) { return InstantFor(name, kGnollsInstant); }

float MummyMonster::moveSpeed() const {
    const float base = AttackMonster::moveSpeed();
    return _moveStyle == MoveStyle::Run ? base * 2 : base;
}

bool BossGnolls::isSeePlayer() const { return BossSees(*this); }
bool Anubis::isSeePlayer() const { return BossSees(*this); }
bool Pharaonic::isSeePlayer() const { return BossSees(*this); }

void Anubis::AddCtrl() {
    ctrlList.Add(std::make_unique<Module::AnimatorCtrl>(*this));
    ctrlList.Add(std::make_unique<Module::AudioCtrl>(*this));
    ctrlList.Add(std::make_unique<Module::BehaviorCtrl>(*this));
    ctrlList.Add(std::make_unique<Module::SkillCtrl>(*this));
    ctrlList.Add(std::make_unique<Module::BuffCtrl>(*this));
}

float Pharaonic::GetTranslateTime(std::string_view name) { return name == "shouji" ? 0.5f : 0.1f; }

float Pharaonic::moveSpeed() const {
    const float base = AttackMonster::moveSpeed();
    return _moveStyle == MoveStyle::Run ? base * 4 : base;
}

bool Pharaonic::canAddParalysis() const {
    return !ContainStation(MonsterStation::Attack) && AttackMonster::canAddParalysis();
}

}  // namespace Game
