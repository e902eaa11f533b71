// The player's story cut-scenes and designer logic.
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tweens.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/events/EventCenter.h"
#include "game/level/BattleController.h"
#include "game/level/CommonTools.h"
#include "game/level/EventKey.h"
#include "game/level/TaskNode.h"
#include "game/level/TimeLineType.h"
#include "game/level/TimelineCtrl.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Player.h"
#include "game/player/Weapon.h"

namespace Game {
namespace {

constexpr float kHeadRestSeconds = 0.2f;

void SetMover(const Player& player, bool enabled) {
    if (engine::CharacterController* mover = player.characterController.Get()) mover->SetEnabled(enabled);
}

// Puts the player on the point with the character controller off for the move.
void Teleport(Player& player, const engine::Transform& point) {
    SetMover(player, false);
    player.transform()->SetPosition(point.position());
    player.transform()->SetRotation(point.rotation());
    SetMover(player, true);
}

}  // namespace

void Player::InstallStoryCall() {
    CommonTools::SetStoryTimelineCall([](const std::string& key) {
        // The current player is looked up when the call arrives, so the installed function never
        // holds a pointer to one that is gone.
        if (Player* player = Player::player()) player->PlayStoryTimeline(key, [] {});
    });
}

void Player::RemoveStoryCall() { CommonTools::SetStoryTimelineCall(nullptr); }

// The start rotation is captured once and blended towards identity, so a head pitched 40 degrees
// stands at 20 when t is 0.5. The callback checks its ref, since the head may be gone before the
// tween ends.
void Player::TurnHeadToRest() {
    engine::Transform* head = cameraRoot.Get();
    if (!head) return;
    const engine::Ref<engine::Transform> ref(head);
    const engine::Quaternion from = head->localRotation();
    engine::Tweens::To([] { return 0.0f; },
                       [ref, from](float t) {
                           if (engine::Transform* h = ref.Get())
                               h->SetLocalRotation(engine::Quaternion::Slerp(from, engine::Quaternion::identity(), t));
                       },
                       1.0f, kHeadRestSeconds)
        .SetTarget(head)
        .SetIgnoreTimeScale(true);
}

void Player::RunLogical(const std::string& logical, Module::ITarget* sender, int32_t flag, const std::vector<std::string>& args) {
    (void)sender;
    (void)flag;
    // Both commands need their first argument, and further ones are ignored.
    if (args.empty()) return;
    if (logical == "TimeLine") {
        PlayStoryTimeline(args.front(), [] {});
    } else if (logical == "Flash") {
        // Without a run or a procedure the node stays null, which logs an error and leaves the
        // player in place.
        const BattleProcedure* procedure = BattleController::HasInstance() ? BattleController::Instance().ctrlProcedure() : nullptr;
        const TaskNode* node = procedure ? procedure->currentNode : nullptr;
        // A number outside the spawn point's list is logged by the node.
        const engine::Transform* point = node ? node->GetPlayerFlashPoint(Module::ExtendUtil::ToInt(args.front())) : nullptr;
        if (!node) Module::GameDebug::LogError("Player: no node to take the flash point " + args.front() + " from");
        if (point) Teleport(*this, *point);
    }
}

void Player::PlayStoryTimeline(const std::string& key, std::function<void()> callback) {
    // Another cut-scene holds the player: this one cannot play now, and that one keeps the flag.
    if (inTimeline) {
        // The callback still runs, so a caller waiting for the end is not left hanging.
        if (callback) callback();
        return;
    }
    // NotMove, NotRotate and SettleInputs read this flag; it, not the Story station, is what holds
    // the player during the scene.
    inTimeline = true;
    TimelineCtrl* system = BattleController::GetCtrl<TimelineCtrl>();
    Module::TimelineController* story = system ? system->GetStoryTimeline(key) : nullptr;
    if (!story || !story->canPlay()) {
        if (callback) callback();
        inTimeline = false;
        return;
    }
    // The controller stays off for the whole scene, which also stops the fall in
    // ApplyImpactAndFall; EndStoryTimeline turns it on again.
    SetMover(*this, false);
    AddStation(Station::Story);
    TurnHeadToRest();
    // Set directly and not through Teleport, which would switch the controller back on. A story
    // without a playerPoint plays from where the player stands.
    if (const engine::Transform* point = story->playerPoint.Get()) {
        transform()->SetPosition(point->position());
        transform()->SetRotation(point->rotation());
    }
    if (Weapon* weapon = currentWeapon.Get()) weapon->TakeBack();
    if (const GameWeaponManager* rig = GameWeaponManager::Current())
        if (Weapon* gloves = rig->meleeWeapon.Get()) gloves->TakeBack();
    if (engine::Animator* body = timelineAnim.Get()) body->gameObject()->SetActive(true);
    cameraFllowTrans = timelineCamTrans;
    // StandOrSquat is a toggle, so it is called only for a crouched player.
    if (isSquat) StandOrSquat();
    Module::EventCenter::Dispatch(EventKey::MonsterTimeLine, nullptr, TimeLineType::Story);
    const engine::Ref<Player> self(this);
    // If the player is gone when the story ends, both EndStoryTimeline and the callback are
    // skipped.
    story->Play(this, nullptr, [self, callback = std::move(callback)] {
        if (Player* player = self.Get()) player->EndStoryTimeline(callback);
    }, {});
}

void Player::EndStoryTimeline(const std::function<void()>& callback) {
    // From here the fall in ApplyImpactAndFall works again, starting from wherever the scene left
    // the player.
    SetMover(*this, true);
    Module::EventCenter::Dispatch(EventKey::MonsterEndTimeLine, nullptr, TimeLineType::Story);
    if (engine::Animator* body = timelineAnim.Get()) body->gameObject()->SetActive(false);
    Weapon* weapon = currentWeapon.Get();
    if (weapon) weapon->TakeOut();
    // With no weapon in hand the follow point is emptied, so timelineCamTrans does not stay in use
    // after the scene.
    cameraFllowTrans = weapon ? weapon->cameraPoint : engine::Ref<engine::Transform>();
    inTimeline = false;
    if (callback) callback();
    RemoveStation(Station::Story);
}

}  // namespace Game
