#pragma once
// AssMonsterTips: the stealth-kill hint. For players on the normal difficulty who finished the
// crouch tutorial and have not closed it for good, a panel slides in while a monster that can be
// killed by stealth is on screen and every monster is calm, and stays at least hideTime seconds
// (game time that runs through pauses of the level). The close button turns it off in every
// later level ("AssTipShow").
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Delegate.h"
#include "framework/ui/UIBtnBase.h"

namespace engine {
class Camera;
}

namespace Game {

class Monster;
enum class TeachingName : int32_t;

class AssMonsterTips : public engine::Behaviour {
public:
    static constexpr const char* ClosedKey = "AssTipShow";
    static constexpr float RayLength = 100;

    engine::Ref<engine::RectTransform> tipObj;
    engine::Ref<Module::UIBtnBase> closeBtn;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float movetime = 0.3f;
    engine::Tween tween;
    bool showTip = false;
    bool isShow = false;
    float hideTime = 5;
    float m_time = 0;
    bool lastState = false;
    bool canAss = false;
    bool isFight = false;

    void OnCloseBtn();
    void OnTeachComplete(TeachingName name);
    void ShowTips();
    void HideTips();
    void ChangeState();
    bool HasCanAssMonster();
    static bool CanAss(Monster* monster);
    // In front of the camera and inside its viewport.
    static bool InScreen(const engine::Camera* camera, engine::Vector3 position);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The rule for showTip: normal difficulty and never closed.
    static bool HintAllowed();
    void Slide(engine::Vector3 from, engine::Vector3 to, bool hideAtEnd);

    std::vector<Module::Subscription> m_subscriptions;
};

}  // namespace Game
