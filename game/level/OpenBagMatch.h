#pragma once
// Props that wait for a bag item or a press: the locked objects that open the bag in match mode
// (OpenBagMatch: the blood basin, the levers) and the pressable symbol plates.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/level/PropsBase.h"

namespace Game {

class OnlyInteractive : public PropsBase {};

// Locked: the interaction opens "BagUI" for this prop and is refused; the bag calls MatchSuccess.
class OpenBagMatch : public OnlyInteractive {
public:
    bool OnInteractive() override;
};

// A basin filled with a blood item.
class BloodPool : public OpenBagMatch {
public:
    static constexpr const char* DoneSound = "blood_done";
    engine::Ref<engine::SceneObject> full;
    engine::Ref<engine::SceneObject> empty;

    bool canInteractive() const override;
    bool isProgressShow() const override;
    Module::InterActiveStyle interactiveStyle() const override { return Module::InterActiveStyle::Handle; }
    bool mapIsGet() const override;
    void MatchSuccess() override;
    void OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                       const std::vector<std::string>& args) override;
    void OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                          const std::string& senderArg, const std::vector<std::string>& args) override;

private:
    void ShowFull(bool on);
};

// A lever: locked without its handle; "On"/"Off" turn the pivot to rotateTarget.
class PullRodBase : public OpenBagMatch {
public:
    engine::Ref<engine::SceneObject> gan;          // the handle
    engine::Ref<engine::Transform> rotateGan;      // the pivot that turns
    engine::AnimationCurve tweenCurve;             // easing of the turn
    float tweenTime = 1;
    bool isTween = false;                          // the handle is turning
    engine::Vector3 rotateTarget;                  // local Euler angles

    bool canInteractive() const override;
    bool showBiling() const override;
    bool isProgressShow() const override;
    Module::InterActiveStyle interactiveStyle() const override { return Module::InterActiveStyle::Handle; }
    std::string tips() const override;
    bool OnInteractive() override;
    void MatchSuccess() override;
    void OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                       const std::vector<std::string>& args) override;
    void OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                          const std::string& senderArg, const std::vector<std::string>& args) override;
};

class PharaohPullRod : public PullRodBase {};
class LeftPullRodBase : public PharaohPullRod {};
class RightPullRodBase : public PharaohPullRod {};

// A symbol plate: a press lowers it and it stays down until "On" or "None".
class SunMoonStarCat : public OnlyInteractive {
public:
    static constexpr float PressDepth = 0.05F;
    engine::Ref<engine::Transform> graphic;  // the moving symbol
    float tweenTime = 1;
    engine::Vector3 orgionPostion;           // world position of graphic at creation

    bool canInteractive() const override;
    bool isProgressShow() const override;
    Module::InterActiveStyle interactiveStyle() const override { return Module::InterActiveStyle::Handle; }
    bool OnInteractive() override;
    void OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                       const std::vector<std::string>& args) override;
    void OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                          const std::string& senderArg, const std::vector<std::string>& args) override;

protected:
    void Awake() override;
};

class SunOffice : public SunMoonStarCat {};
class MoonOffice : public SunMoonStarCat {};
class StarOffice : public SunMoonStarCat {};
class CatOffice : public SunMoonStarCat {};

}  // namespace Game
