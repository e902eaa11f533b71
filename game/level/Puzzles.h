#pragma once
// Puzzle props: two statues solved by turning their parts into a target position, a floor that
// collapses, and the glint that marks a prop worth a look. The level turns a statue with
// "RotateMatch" (the sender argument names the arm or the direction), unlocks it with
// "RemoveLock", and learns it is solved from the "On" the statue runs on itself.
#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/IVisibilityHandler.h"
#include "engine/render/Renderer.h"
#include "framework/audio/Audio.h"
#include "framework/audio/AudioPlay.h"
#include "game/level/PropsBase.h"

namespace Game {

// One arm of the pharaoh statue.
struct PharaohInfo {
    engine::Ref<engine::Transform> arm;
    int32_t index = 0;   // current position, 0 to 2
    int32_t target = 0;  // the solving position
    bool isRotate = false;
    bool isRemovelock = false;

    bool isComplete() const { return index == target; }
};

class PharaohStatue : public PropsBase {
public:
    static constexpr const char* TurnSound = "falao_zhuan";
    static constexpr int32_t Positions = 3;

    PharaohInfo leftArm;
    PharaohInfo rightArm;
    int32_t cellMove = 270;  // degrees a position
    int32_t tweenTime = 3;
    engine::Ref<engine::Transform> lastProgress;
    engine::Ref<Module::Audio> audio;

    // Turns the arm one position on (nothing when it is complete).
    void RotateArm(PharaohInfo& arm);

    engine::Transform* progressTipsPoint() const override;
    void Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) override;
    std::optional<std::string> writeData() const override;
    void OnRemoveStation(PropsStation flags) override;
    void OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                       const std::vector<std::string>& args) override;
    void OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                          const std::string& senderArg, const std::vector<std::string>& args) override;
    bool isProgressShow() const override { return PropsBase::isProgressShow() && ContainStation(PropsStation::Off); }

private:
    engine::Transform* TipsPoint(size_t i) const;
    void SetArm(const PharaohInfo& arm) const;
    mutable engine::Ref<engine::Transform> m_lastProgress;
};

class AnubisStatue : public PropsBase {
public:
    static constexpr const char* TurnSound = "turn_door";

    engine::Ref<engine::Transform> rotateObj;
    int32_t currInedex = 0;
    int32_t rotateAngle = 60;
    float rotateTime = 2;
    bool isRotate = false;
    int32_t targetRotateIndex = 3;
    engine::AnimationCurve curve;
    int32_t receiveEventRemoveUnlock = 2;  // "RemoveLock"s before the base commands apply
    engine::Ref<Module::Audio> audio;
    Module::AudioPlayPtr play;

    // The step after a turn by `value` (steps 0..n, where 0 and n are one angle).
    int32_t Cacalute(int32_t value) const;

    void Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) override;
    std::optional<std::string> writeData() const override;
    void OnRemoveStation(PropsStation flags) override;
    void OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                       const std::vector<std::string>& args) override;
    void OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                          const std::string& senderArg, const std::vector<std::string>& args) override;
    bool isProgressShow() const override { return PropsBase::isProgressShow() && ContainStation(PropsStation::Off); }
};

// A floor that collapses on "On".
class StoneGround : public PropsBase {
public:
    static constexpr int32_t Layer = 12;
    static constexpr const char* BreakSound = "stoneLuBreak";

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::BoxCollider> collider;
    engine::Ref<Module::Audio> audio;

    int32_t ActiveLayer() const override { return Layer; }
    void OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                       const std::vector<std::string>& args) override;
    void OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                          const std::string& senderArg, const std::vector<std::string>& args) override;
};

// The pulsing glint on a prop's model while the prop shows it (showBiling) and is in view; the
// first frame the prop stops showing it, the glint resets and ends for good.
class BilingBiling : public engine::Behaviour, public engine::IVisibilityHandler {
public:
    std::string field = "Vector1_F4E3D5DD";
    engine::Ref<engine::Renderer> renderTar;
    float minValue = 0;
    float maxValue = 1;
    float biliTime = 5;
    bool inCamera = false;
    engine::AnimationCurve curve = DefaultCurve();
    engine::Ref<PropsBase> bilingObject;  // the prop that owns the glint, found at creation
    bool isStop = false;

    static engine::AnimationCurve DefaultCurve();
    // The material property back to 0.
    void OnReset();

    void OnBecameVisible() override { inCamera = true; }
    void OnBecameInvisible() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetValue(float value);
};

}  // namespace Game
