/*
 * Decides frame by frame whether the stealth-kill hint should be visible. Start or the tutorial
 * event sets showTip, and without it LateUpdate does nothing. LateUpdate compares the fresh answer
 * of HasCanAssMonster with lastState and lets ChangeState handle the flips. lastState is the last
 * answer while isShow is the panel's own state; they differ while the panel waits out its minimum
 * time.
 */
#include "game/screens/AssMonsterTips.h"

#include "engine/core/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/time/TimeHelper.h"
#include "game/level/BattleController.h"
#include "game/level/BattleProcedure.h"
#include "game/level/EventKey.h"
#include "game/level/MaskLayer.h"
#include "game/level/Mission.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/player/AssExcuteBtnNode.h"
#include "game/player/Player.h"
#include "game/progression/TeachingManager.h"
#include "game/screens/GameUI.h"

namespace Game {

// Without a running procedure or mission the answer is false. Whether the crouch tutorial is done
// is checked by the callers.
bool AssMonsterTips::HintAllowed() {
    const BattleProcedure* procedure = BattleController::HasInstance() ? BattleController::Instance().ctrlProcedure() : nullptr;
    const Mission* mission = procedure ? procedure->mission : nullptr;
    const bool normal = mission && mission->difficulte() == GameDifficulte::Normal;
    return normal && Module::LocalFileMgr::GetInt(ClosedKey) == 0;
}

void AssMonsterTips::Start() {
    if (Module::UIBtnBase* btn = closeBtn.Get()) btn->AddListener([this] { OnCloseBtn(); });
    // Covers a tutorial finished earlier; the subscription below covers one finished during this
    // level.
    if (TeachingManager::CompleteTeaching(TeachingName::CrouchTeaching)) showTip = HintAllowed();
    m_subscriptions.push_back(Module::EventCenter::Subscribe(EventKey::GameTeachComplete, [this](TeachingName n) { OnTeachComplete(n); }));
}

void AssMonsterTips::OnDestroy() {
    m_subscriptions.clear();
    tween.Kill(false);
}

void AssMonsterTips::OnTeachComplete(TeachingName name) {
    if (name == TeachingName::CrouchTeaching) showTip = HintAllowed();
}

void AssMonsterTips::OnCloseBtn() {
    showTip = false;
    HideTips();
    Module::LocalFileMgr::SetInt(ClosedKey, 1);
}

void AssMonsterTips::LateUpdate() {
    if (!showTip) return;
    if (isShow) {
        m_time += Module::TimeHelper::deltaTimeIgnorePause();
        // Example with hideTime 5: a target lost after 2 s leaves the panel up, and this line
        // hides it once m_time passes 5. A target lost after 7 s is hidden by ChangeState at once.
        if (!lastState && m_time > hideTime) HideTips();
    }
    if (HasCanAssMonster() != lastState) ChangeState();
}

void AssMonsterTips::ChangeState() {
    lastState = !lastState;
    if (lastState) {
        // A new sighting restarts the minimum time even if the panel is still up, in which case
        // ShowTips does nothing.
        m_time = 0;
        ShowTips();
    } else if (m_time > hideTime) {
        HideTips();
    }
}

void AssMonsterTips::Slide(engine::Vector3 from, engine::Vector3 to, bool hideAtEnd) {
    engine::RectTransform* panel = tipObj.Get();
    // Killed before anything else, so an unfinished hide can't switch off the panel that is now
    // being shown.
    tween.Kill(false);
    if (!panel) return;
    panel->SetAnchoredPosition({from.x, from.y});
    // The panel must be active before it slides in; when sliding out it is switched off only at
    // the end.
    if (!hideAtEnd) panel->gameObject()->SetActive(true);
    tween = engine::Tweens::To([panel] { return panel->anchoredPosition(); }, [panel](engine::Vector2 p) { panel->SetAnchoredPosition(p); },
                               engine::Vector2{to.x, to.y}, movetime)
                .SetIgnoreTimeScale(true)
                .SetTarget(gameObject());
    if (hideAtEnd) tween.OnComplete([panel] { panel->gameObject()->SetActive(false); });
}

void AssMonsterTips::ShowTips() {
    if (isShow) return;
    Slide(startPos, endPos, false);
    isShow = true;
    GameUI::onShown()("stealth-kill hint shown");
}

void AssMonsterTips::HideTips() {
    Slide(endPos, startPos, true);
    isShow = false;
    m_time = 0;
}

bool AssMonsterTips::HasCanAssMonster() {
    canAss = false;
    isFight = false;
    MonsterCtrl* monsters = BattleController::GetCtrl<MonsterCtrl>();
    if (!monsters) return false;
    Player* p = Player::player();
    const engine::Camera* camera = p ? p->evCamera() : nullptr;
    for (const auto& ref : monsters->exitMonster) {
        // Tests the previous monster's result, so a later calm monster can't overwrite a fighting
        // one. The last monster's result is tested by the final return.
        if (isFight) return false;
        Monster* monster = ref.Get();
        if (!monster) continue;
        // The ray last, and none once one monster answers: the answer is the same.
        if (!canAss && InScreen(camera, monster->transform()->position()) && CanAss(monster)) canAss = true;
        isFight = monster->fightState() != FightState::Normal;
    }
    return canAss && !isFight;
}

// Paralysis lets a fighting monster pass here, yet HasCanAssMonster still answers false for it,
// because its fight state is not Normal.
bool AssMonsterTips::CanAss(Monster* monster) {
    if (!monster || monster->ContainStation(MonsterStation::TimeLine) || AssExcuteBtn::IsCat(monster)) return false;
    if (monster->fightState() == FightState::Fight && !monster->ContainStation(MonsterStation::Paralysis)) return false;
    if (!monster->canExc()) return false;
    Player* p = Player::player();
    const engine::Transform* from = monster->assPoint.Get();
    const engine::Transform* to = p ? p->cameraRoot.Get() : nullptr;
    if (!from || !to) return false;
    engine::RaycastHit hit;
    const engine::Vector3 direction = (to->position() - from->position()).normalized();
    // The ray runs from the monster towards the player's camera root, and the nearest hit must be
    // on the player's layer. A wall in between is hit first and gives false.
    if (!engine::Physics::Raycast(from->position(), direction, hit, RayLength, static_cast<uint32_t>(MaskLayer::LookPointBlock()))) return false;
    const engine::Transform* hitTransform = hit.transform;
    return hitTransform && hitTransform->gameObject()->layer() == MaskLayer::Playerlayer();
}

bool AssMonsterTips::InScreen(const engine::Camera* camera, engine::Vector3 position) {
    if (!camera) return false;
    const engine::Vector3 viewport = camera->WorldToViewportPoint(position);
    if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return false;
    const engine::Transform* t = camera->transform();
    // A point behind the camera can also project into the 0 to 1 range, so the viewport test alone
    // is not enough.
    return engine::Vector3::Dot(position - t->position(), t->forward()) > 0;
}

}  // namespace Game
