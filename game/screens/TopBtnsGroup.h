#pragma once
// TopBtnsGroup: the HUD's top row of buttons into the in-level screens (hub, settings, bag,
// objective hint, store, tasks, map, limited offer). Buttons appear as tutorials unlock them and
// as the limited offer comes and goes; the row shifts right by `spacing` per hidden button. The
// hint button asks whether to point the objective marker: the first hint is free (recorded as
// "ShowTips" once it succeeded), later ones go through the hint offer. Each frame the objective
// marker decides whether the hint button is offered (once the hint tutorial is complete); the
// tasks button's dot shows while an achievement or a daily task has its notification on.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Delegate.h"
#include "framework/ui/RedPoint.h"
#include "framework/ui/UIBtnBase.h"

namespace Game {

class NodeBase;
class ProgressTips;
enum class TeachingName : int32_t;

class TopBtnsGroup : public engine::Behaviour {
public:
    static constexpr const char* FreeTipKey = "ShowTips";
    static constexpr const char* AdIcon = "kanguanggao";

    engine::Ref<Module::UIBtnBase> upgradeBtn;
    engine::Ref<engine::SceneObject> creatTip;
    engine::Ref<Module::UIBtnBase> bagBtn, setBtn, tipBtn, storeBtn, taskBtn;
    engine::Ref<Module::RedPoint> taskRedpoint;
    engine::Ref<Module::UIBtnBase> mapBtn;
    engine::Ref<engine::SceneObject> mapTip;
    engine::Ref<Module::UIBtnBase> rewardBtn;
    engine::Ref<engine::SceneObject> rewardTip;
    engine::Ref<ProgressTips> progressTips;
    engine::Ref<engine::SceneObject> tipRedpoint;
    float spacing = 80;
    engine::Ref<engine::RectTransform> btnGridTrans;
    std::vector<engine::Ref<engine::SceneObject>> btnObjs;

    // The row at (spacing × the inactive buttons, 0).
    void RefeshGridPos();
    void ChangeTipBtnTip(bool show);
    void LimiRewardChange(bool active);
    void OnTeachingStart(TeachingName name);
    void OnTeachingComplete(TeachingName name);
    void OnAllWeaponEmpty();
    void OnNextNode(NodeBase* node);
    // The objective hint question.
    void OnTipBtn();
    // The marker's answer for this frame: the hint button follows it once the hint tutorial is
    // complete, and the row is re-laid when it changed.
    void SwitchTipBtn(bool offered);

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static bool HasOffer();
    static void Open(const char* window);
    std::vector<Module::Subscription> m_subscriptions;
};

}  // namespace Game
