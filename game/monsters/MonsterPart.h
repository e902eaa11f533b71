#pragma once
// A hurtable body part of a monster: a hit box on a bone of the monster's model. Every hit of a
// weapon, trap or thrown object lands on a part; the part gathers the hit's paralysis points and
// hands the health damage to its monster. The four kinds name the part's type.
#include <array>
#include <span>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/actor/ITarget.h"
#include "framework/core/EnumNames.h"
#include "game/monsters/IHurtObject.h"
#include "game/monsters/Monster.h"

namespace Game {

// Head 0, Body 1, Arm 2, Leg 3.
enum class MonsterPartType : int32_t { Head = 0, Body = 1, Arm = 2, Leg = 3 };
// The side of an arm or leg: Mid 0, Left 1, Right 2.
enum class MonsterDir : int32_t { Mid = 0, Left = 1, Right = 2 };

constexpr auto EnumMembers(MonsterPartType) {
    using M = Module::EnumMember<MonsterPartType>;
    return std::array{M{MonsterPartType::Head, "Head"}, M{MonsterPartType::Body, "Body"}, M{MonsterPartType::Arm, "Arm"},
                      M{MonsterPartType::Leg, "Leg"}};
}
constexpr auto EnumMembers(MonsterDir) {
    using M = Module::EnumMember<MonsterDir>;
    return std::array{M{MonsterDir::Mid, "Mid"}, M{MonsterDir::Left, "Left"}, M{MonsterDir::Right, "Right"}};
}

class MonsterPart : public engine::Behaviour, public IHurtObject, public Module::ITarget {
public:
    // The monster the part belongs to; taken from the parents at creation when not set.
    engine::Ref<Monster> monster;
    // The model piece of this limb, hidden when the limb breaks.
    engine::Ref<engine::SkinnedMeshRenderer> skinMesh;
    MonsterDir partDir = MonsterDir::Mid;
    // Where the limb-break effect plays (the part itself without one).
    engine::Ref<engine::Transform> bloodParent;

    virtual MonsterPartType partType() const = 0;
    Hurtmaterial hurtMaterial() const override { return Hurtmaterial::Meat; }
    // Dead monster: the damage unchanged. Otherwise a hit that does not kill adds its paralysis
    // points (truncated toward zero) to this part's counter; the monster takes the damage.
    Module::Damage OnHurt(Module::ITarget* attacker, Module::Damage damage) override;
    // Authoring aid: gives the bone its hit box when it has none and picks the limb's model piece
    // among `renderers` by name; sets `monster`.
    virtual void EditorInit(Monster* owner, std::span<engine::SkinnedMeshRenderer* const> renderers);

    engine::Ref<engine::Transform> hurtTransform() const override { return engine::Component::transform(); }
    engine::Ref<engine::Transform> transform() const override { return engine::Component::transform(); }

protected:
    void Awake() override;
    // The renderer among `renderers` whose object is named `name`, or null.
    static engine::SkinnedMeshRenderer* FindPiece(std::span<engine::SkinnedMeshRenderer* const> renderers,
                                                  std::string_view name);
};

class HeadPart : public MonsterPart {
public:
    MonsterPartType partType() const override { return MonsterPartType::Head; }
    void EditorInit(Monster* owner, std::span<engine::SkinnedMeshRenderer* const> renderers) override;
};

class BodyPart : public MonsterPart {
public:
    MonsterPartType partType() const override { return MonsterPartType::Body; }
    void EditorInit(Monster* owner, std::span<engine::SkinnedMeshRenderer* const> renderers) override;
};

class ArmPart : public MonsterPart {
public:
    MonsterPartType partType() const override { return MonsterPartType::Arm; }
    void EditorInit(Monster* owner, std::span<engine::SkinnedMeshRenderer* const> renderers) override;
};

class LegPart : public MonsterPart {
public:
    MonsterPartType partType() const override { return MonsterPartType::Leg; }
    void EditorInit(Monster* owner, std::span<engine::SkinnedMeshRenderer* const> renderers) override;
};

}  // namespace Game
