#include "game/monsters/MonsterPart.h"

#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "game/monsters/ParalysisCtrl.h"

namespace Game {
namespace {

// Paralysis points: truncated toward zero, clamped to the int range.
int32_t Points(float value) {
    if (std::isnan(value)) return 0;
    const double t = std::trunc(static_cast<double>(value));
    if (t >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (t <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(t);
}

}  // namespace

void MonsterPart::Awake() {
    if (monster) return;
    for (engine::Transform* t = engine::Component::transform(); t; t = t->parent()) {
        if (Monster* m = t->gameObject()->GetComponent<Monster>()) {
            monster = m;
            return;
        }
    }
}

Module::Damage MonsterPart::OnHurt(Module::ITarget* attacker, Module::Damage damage) {
    (void)attacker;
    Monster* m = monster.Get();
    if (!m || !m->isAlive()) return damage;
    const float para = damage.paralysisDamage.damage;
    if (std::abs(para) > 0.001f && damage.hpDamage.damage < m->hp()) {
        if (ParalysisCtrl* ctrl = m->GetAgentCtrl<ParalysisCtrl>()) ctrl->AddParalysis(partType(), Points(para));
    }
    return m->OnHurt(this, damage);
}

engine::SkinnedMeshRenderer* MonsterPart::FindPiece(std::span<engine::SkinnedMeshRenderer* const> renderers,
                                                    std::string_view name) {
    for (engine::SkinnedMeshRenderer* r : renderers) {
        if (r && r->gameObject() && r->gameObject()->name() == name) return r;
    }
    return nullptr;
}

void MonsterPart::EditorInit(Monster* owner, std::span<engine::SkinnedMeshRenderer* const> renderers) {
    (void)renderers;
    monster = owner;
}

void HeadPart::EditorInit(Monster* owner, std::span<engine::SkinnedMeshRenderer* const> renderers) {
    MonsterPart::EditorInit(owner, renderers);
}
void BodyPart::EditorInit(Monster* owner, std::span<engine::SkinnedMeshRenderer* const> renderers) {
    MonsterPart::EditorInit(owner, renderers);
}
void ArmPart::EditorInit(Monster* owner, std::span<engine::SkinnedMeshRenderer* const> renderers) {
    MonsterPart::EditorInit(owner, renderers);
}
void LegPart::EditorInit(Monster* owner, std::span<engine::SkinnedMeshRenderer* const> renderers) {
    MonsterPart::EditorInit(owner, renderers);
}

}  // namespace Game
