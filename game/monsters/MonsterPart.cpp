/*
 * Routes a hit on a bone to the monster that owns it and fits the bones with hit boxes at
 * authoring time. Awake finds the owner that OnHurt later needs; without one a hit has no effect.
 * OnHurt feeds the paralysis counter first and the monster's health second, and that order matters
 * because the first step compares against the health before the hit. The EditorInit overrides set
 * the owner through the base method, then choose a collider from words in the bone's name.
 */
#include "game/monsters/MonsterPart.h"

#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/monsters/ParalysisCtrl.h"

namespace Game {
namespace {

// Paralysis points: truncated toward zero, clamped to the int range.
int32_t Points(float value) {
    // NaN passes both range tests below, and casting it to an integer is undefined, so it counts
    // as no points.
    if (std::isnan(value)) return 0;
    // Double holds both int32 limits exactly, so the clamps compare without rounding. 2.9 gives 2,
    // -2.9 gives -2 and 1e12 gives 2147483647.
    const double t = std::trunc(static_cast<double>(value));
    if (t >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (t <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(t);
}

bool HasCollider(const engine::SceneObject& object) { return object.GetComponent<engine::Collider>() != nullptr; }

void AddSphere(engine::SceneObject& object, engine::Vector3 center, float radius) {
    auto* sphere = object.AddComponent<engine::SphereCollider>();
    sphere->SetCenter(center);
    sphere->SetRadius(radius);
}

void AddBox(engine::SceneObject& object, engine::Vector3 center, engine::Vector3 size) {
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
}

// A capsule along the local X axis.
void AddCapsuleX(engine::SceneObject& object, engine::Vector3 center, float radius, float height) {
    auto* capsule = object.AddComponent<engine::CapsuleCollider>();
    capsule->SetDirection(0);
    capsule->SetCenter(center);
    capsule->SetRadius(radius);
    capsule->SetHeight(height);
}

bool Contains(const std::string& name, std::string_view part) { return name.find(part) != std::string::npos; }

// The limb piece of a side: "you…" on the right, "zuo…" on the left, none in the middle.
const char* SidePiece(MonsterDir dir, const char* right, const char* left) {
    // Null for Mid tells the caller to leave skinMesh as it is.
    switch (dir) {
        case MonsterDir::Right: return right;
        case MonsterDir::Left: return left;
        case MonsterDir::Mid: break;
    }
    return nullptr;
}

}  // namespace

void MonsterPart::Awake() {
    // An owner that is already set is kept. Otherwise the walk starts at the part's own object and
    // the nearest Monster upwards wins.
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
    // A hit that takes all the remaining health adds no points: at 50 health, 50 damage skips this
    // and 49 does not. The health must still be the value from before this hit, so this stays
    // ahead of Monster::OnHurt.
    if (std::abs(para) > 0.001f && damage.hpDamage.damage < m->hp()) {
        if (ParalysisCtrl* ctrl = m->GetAgentCtrl<ParalysisCtrl>()) ctrl->AddParalysis(partType(), Points(para));
    }
    return m->OnHurt(this, damage);
}

engine::SkinnedMeshRenderer* MonsterPart::FindPiece(std::span<engine::SkinnedMeshRenderer* const> renderers,
                                                    std::string_view name) {
    for (engine::SkinnedMeshRenderer* r : renderers) {
        // The name must match in full, unlike the bone names, which are searched for a part of the
        // name. The first match wins and null entries are skipped.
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
    engine::SceneObject& bone = *gameObject();
    if (HasCollider(bone)) return;
    AddSphere(bone, {-0.13f, 0, 0}, 0.17f);
    skinMesh = FindPiece(renderers, "tou");
}

void BodyPart::EditorInit(Monster* owner, std::span<engine::SkinnedMeshRenderer* const> renderers) {
    MonsterPart::EditorInit(owner, renderers);
    engine::SceneObject& bone = *gameObject();
    if (!HasCollider(bone)) {
        // The search is case-sensitive, and a bone with neither word gets no box. An existing
        // collider is kept, so hand-tuned boxes survive a repeated run.
        if (Contains(bone.name(), "Pelvis")) {
            AddBox(bone, {-0.09449992f, 0.008859896f, 0.01400137f}, {0.377251f, 0.2635812f, 0.3455123f});
        } else if (Contains(bone.name(), "Spine1")) {
            AddBox(bone, {-0.01914547f, 0.003302527f, 0.01056051f}, {0.4306884f, 0.2659374f, 0.3614043f});
        }
    }
    skinMesh = FindPiece(renderers, "shenti");
}

void ArmPart::EditorInit(Monster* owner, std::span<engine::SkinnedMeshRenderer* const> renderers) {
    MonsterPart::EditorInit(owner, renderers);
    engine::SceneObject& bone = *gameObject();
    if (!HasCollider(bone)) {
        if (Contains(bone.name(), "Hand")) {
            AddSphere(bone, {-0.1f, 0, 0}, 0.1f);
        } else if (Contains(bone.name(), "Forearm")) {
            AddCapsuleX(bone, {-0.12f, 0, 0}, 0.1f, 0.3f);
        } else if (Contains(bone.name(), "UpperArm")) {
            AddCapsuleX(bone, {-0.09391329f, 0, 0}, 0.1f, 0.2902501f);
        }
    }
    // partDir must be set before this runs, since it selects the piece. A side whose piece is not
    // among the renderers ends with a null skinMesh.
    if (const char* piece = SidePiece(partDir, "youbi", "zuobi")) skinMesh = FindPiece(renderers, piece);
}

void LegPart::EditorInit(Monster* owner, std::span<engine::SkinnedMeshRenderer* const> renderers) {
    MonsterPart::EditorInit(owner, renderers);
    engine::SceneObject& bone = *gameObject();
    if (!HasCollider(bone)) {
        if (Contains(bone.name(), "Foot")) {
            // The foot is boxed, while calf and thigh share one capsule size.
            AddBox(bone, {-0.07536857f, 0.103165f, 0.00417288f}, {0.0857025f, 0.310369f, 0.1287283f});
        } else if (Contains(bone.name(), "Calf") || Contains(bone.name(), "Thigh")) {
            AddCapsuleX(bone, {-0.2431033f, 0, 0}, 0.1f, 0.4838421f);
        }
    }
    if (const char* piece = SidePiece(partDir, "youtui", "zuotui")) skinMesh = FindPiece(renderers, piece);
}

}  // namespace Game
