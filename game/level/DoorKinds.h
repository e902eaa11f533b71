#pragma once
// The door kinds: what opens each (a bag item, the melee weapon, the gloves' paralysing ray, two
// puzzle offices, a threshold), the hidden door of swinging panels, and the doors' companions.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/timeline/PlayableDirector.h"
#include "framework/audio/Audio.h"
#include "game/level/Door.h"
#include "game/monsters/IHurtObject.h"

namespace Game {

class StoneDoor : public Door {};
class xingXingMen : public Door {};
class maoMen : public Door {};

// Opened by a matching bag item.
class DeathStoneDoor : public Door {
public:
    void MatchSuccess() override;
};

// Shows its key piece unless locked; a press while locked opens the bag for the door.
class SquareStoneDoor : public DeathStoneDoor {
public:
    engine::Ref<engine::SceneObject> key;

    Module::InterActiveStyle interactiveStyle() const override { return Module::InterActiveStyle::Handle; }
    bool OnInteractive() override;
    void OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                       const std::vector<std::string>& args) override;
    void OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                          const std::string& senderArg, const std::vector<std::string>& args) override;

private:
    void ShowKey(const std::string& logical);
};

class CircleStoneDoor : public SquareStoneDoor {};

// Opens only by commands or a match.
class BloodStoneDoor : public CircleStoneDoor {
public:
    Module::InterActiveStyle interactiveStyle() const override { return Module::InterActiveStyle::Watch; }
    bool OnInteractive() override { return false; }
};

// Broken by the melee weapon: its pieces fly off; no panel, no portal change.
class FractureDoor : public Door {
public:
    static constexpr const char* BreakSound = "stoneDoor_break";
    static constexpr const char* BreakEffect = "shimenposui";
    static constexpr float SettleSeconds = 5;
    std::vector<engine::Ref<engine::SceneObject>> slice;
    float force = 300;
    float radius = 10;

    void Open(bool withAnimator) override;
    void Close(bool withAnimator) override;
    Module::Damage OnHurt(Module::ITarget* target, Module::Damage damage);
};

// Opened by its stone (LightDoorStone) once the gloves' ray hits it.
class LightDoor : public Door {
public:
    engine::Ref<engine::PlayableDirector> timeLine;

    bool canInteractive() const override;
    void Open(bool withAnimator) override;
};

class PharaohDoor : public Door {
public:
    static constexpr float OpenDelay = 2;
    bool hasOpen = false;

    bool isProgressShow() const override { return Door::isProgressShow() && !hasOpen; }
    bool mapIsGet() const override { return hasOpen; }
    void Open(bool withAnimator) override;
};

// Opens when both glows are lit (the sun and the moon offices send "RemoveLock").
class SunMoonDoor : public Door {
public:
    std::vector<engine::Ref<engine::SceneObject>> glow;  // 0 the sun, 1 the moon
    std::array<bool, 2> isOpen{false, false};

    void SetStat(int32_t index, bool status);
    void Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) override;
    std::optional<std::string> writeData() const override;
    void OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                       const std::vector<std::string>& args) override;
    void OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                          const std::string& senderArg, const std::vector<std::string>& args) override;
};

// Closes on a player who comes within range, in the time a running player needs to cover it;
// once he crosses the threshold (TimeDoorTrigger) it stays open.
class TimeDoor : public Door {
public:
    float range = 10;
    bool isCross = false;
    float jianhuanxishu = 0.8F;

    void Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) override;
    std::optional<std::string> writeData() const override;
    bool canInteractive() const override { return !isCross && Door::canInteractive(); }
    bool mapIsGet() const override { return isCross; }
    float timeScale() const override;
    void DoorUpdate() override;
    void Open(bool withAnimator) override;
};

// A hidden door of swinging panels (not a Door).
class HddenDoor : public PropsBase {
public:
    float tweenTime = 1;
    engine::AnimationCurve curve;
    std::vector<engine::Ref<engine::Transform>> door;

    bool isProgressShow() const override { return PropsBase::isProgressShow() && ContainStation(PropsStation::Off); }
    void OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                       const std::vector<std::string>& args) override;
    void OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                          const std::string& senderArg, const std::vector<std::string>& args) override;
    virtual void Open(bool withAnimator);
    virtual void Close(bool withAnimator);

private:
    void Turn(bool open, bool withAnimator);
};

enum class LightDoorState : int32_t { UnOpen = 0, OnOpening = 1, Opened = 2 };

// The stone of a light door: the gloves' paralysing ray starts its show, which then opens the door.
class LightDoorStone : public engine::Behaviour, public IHurtObject {
public:
    LightDoorState state = LightDoorState::UnOpen;
    engine::Ref<LightDoor> door;
    engine::Ref<engine::PlayableDirector> playable;
    engine::Ref<Module::Audio> audio;

    // The paralysing ray hit the stone.
    void Paralysis(float time);

    engine::Ref<engine::Transform> hurtTransform() const override { return engine::Ref<engine::Transform>(transform()); }
    Hurtmaterial hurtMaterial() const override { return Hurtmaterial::Stone; }
    Module::Damage OnHurt(Module::ITarget* attacker, Module::Damage damage) override { (void)attacker; return damage; }

protected:
    void Update() override;
};

// A piece of a fracture door: hits go to the door.
class FractureDoorStone : public engine::Behaviour, public IHurtObject {
public:
    engine::Ref<FractureDoor> door;

    engine::Ref<engine::Transform> hurtTransform() const override { return engine::Ref<engine::Transform>(transform()); }
    Hurtmaterial hurtMaterial() const override { return Hurtmaterial::Stone; }
    Module::Damage OnHurt(Module::ITarget* attacker, Module::Damage damage) override;
};

// The threshold of a time door.
class TimeDoorTrigger : public engine::Behaviour, public engine::ITriggerHandler {
public:
    engine::Ref<TimeDoor> door;
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Game
