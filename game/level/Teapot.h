#pragma once
// Teapot: the breakable jar. The first hit with health damage breaks it ("Off"): its pieces get
// rigid bodies pushed by an explosion at forcePoint, the jar moves to "UnactiveThing" (shots pass
// through it), the pieces freeze where they lie 5 seconds later, and onBeat is raised once. A jar
// restored as broken is removed. TeapotSlice passes hits on to its jar.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/Delegate.h"
#include "game/level/PropsBase.h"
#include "game/monsters/IHurtObject.h"

namespace Game {

class TeapotSlice;

class Teapot : public PropsBase, public IHurtObject {
public:
    static constexpr const char* BreakSound = "Pan_break";
    static constexpr float FreezeSeconds = 5;

    std::vector<engine::Ref<TeapotSlice>> slice;
    float force = 200;
    engine::Ref<engine::Transform> forcePoint;

    // Raised once for every jar that breaks.
    static Module::Delegate<>& onBeat() {
        static Module::Delegate<> event;
        return event;
    }

    // The jar has broken (it never breaks again).
    bool isBroken() const { return m_broken; }

    void OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                       const std::vector<std::string>& args) override;
    void OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                          const std::string& senderArg, const std::vector<std::string>& args) override;

    // --- IHurtObject ---
    engine::Ref<engine::Transform> hurtTransform() const override;
    Hurtmaterial hurtMaterial() const override { return Hurtmaterial::Glass; }
    Module::Damage OnHurt(Module::ITarget* attacker, Module::Damage damage) override;

    // Collects the slices among the descendants, giving each its collider and the jar.
    void EditorInit();

private:
    void Break();
    bool m_broken = false;
};

class TeapotSlice : public engine::Behaviour, public IHurtObject {
public:
    engine::Ref<Teapot> teapot;
    engine::Ref<engine::Rigidbody> rigib;  // set when the jar breaks
    engine::Ref<engine::Collider> collider;

    engine::Ref<engine::Transform> hurtTransform() const override;
    Hurtmaterial hurtMaterial() const override { return Hurtmaterial::Glass; }
    Module::Damage OnHurt(Module::ITarget* attacker, Module::Damage damage) override;
};

}  // namespace Game
