/*
 * Decides when the player may grab the cat and carries out the grab, with the player database
 * deciding whether a cat appears at all. Born looks for a matching row and Grab inserts it, so
 * both must build the row's key from the same spawner id and mission. canAss only answers a
 * question, using the distance and angle that Monster refreshes every frame; Grab does not call it
 * again.
 */
#include "game/monsters/Cat.h"

#include <charconv>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/actor/NavMoveCtrl.h"
#include "framework/assets/AssetLoad.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/GameDebug.h"
#include "framework/core/LevelRunHook.h"
#include "framework/data/DataMgr.h"
#include "framework/data/SqlData.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/RewardContent.h"
#include "game/level/MaskLayer.h"
#include "game/monsters/MonsterCreator.h"
#include "game/player/Player.h"
#include "game/player/PlayerArgConfig.h"
#include "game/screens/RewardUI.h"

namespace Game {
namespace {

// The player database's cat rows (a table registered on its own first, as tests do).
Module::SqlService<Module::CatSaveData>& CatRows() {
    // A table registered directly wins; otherwise the lookup goes through DataMgr.
    Module::SqlService<Module::CatSaveData>* rows = nullptr;
    if (Module::SqlData::TryGetValue(rows)) return *rows;
    return Module::DataMgr::Instance().GetSqlService<Module::CatSaveData>();
}

}  // namespace

int32_t Cat::editorID() const {
    const MonsterCreator* spawner = creator();
    return spawner ? spawner->id : 0;
}

// A row must match both spawner and mission: a row for spawner 7 in mission 2 does not stop
// spawner 7's cat in mission 3. The early return skips the base birth, so a grabbed cat gets no
// level or hp.
void Cat::Born() {
    const int32_t mission = Module::LevelRunHook::missionId();
    for (const auto& row : CatRows().tableList()) {
        if (row->editorID == editorID() && row->missionId == mission) {
            Module::AssetLoad::Destroy(gameObject());
            return;
        }
    }
    EscapeMonster::Born();
}

bool Cat::canAss() {
    if (isEscape) return false;
    Player* player = Player::player();
    if (!player) return false;
    const engine::Vector3 own = transform()->position();
    // A negative dot product puts the player more than 90 degrees off the cat's forward; exactly
    // beside it gives 0 and is refused.
    if (engine::Vector3::Dot(transform()->forward(), player->transform()->position() - own) >= 0) return false;
    if (!canExc()) return false;
    const PlayerArgConfig* config = player->playerArgConfig.get();
    // Half as much again as the configured distance: assDistance 2 gives a reach of 3. Without a
    // config the reach is 0.
    const float reach = (config ? config->assDistance : 0) * 1.5f;
    if (toPlayerDistance > reach) return false;
    if (toPlayerAnger > (config ? config->assAngle : 0)) return false;
    const engine::Transform* from = assPoint.Get();
    const engine::Transform* to = player->cameraRoot.Get();
    if (!from || !to) return false;
    engine::RaycastHit hit;
    const engine::Vector3 origin = from->position();
    // The first thing hit within reach must be on the player's layer, so another object in the
    // mask standing between them fails the check.
    if (!engine::Physics::Raycast(origin, (to->position() - origin).normalized(), hit, reach,
                                  static_cast<uint32_t>(MaskLayer::LookPointBlock())))
        return false;
    const engine::SceneObject* hitObject = hit.collider ? hit.collider->gameObject() : nullptr;
    return hitObject && hitObject->layer() == MaskLayer::Playerlayer();
}

bool Cat::MoveTo(MoveStyle style, engine::Vector3 point, MoveCallback callback) {
    Module::NavMoveCtrl* nav = navMoveCtrl();
    // On a refusal the move style stays as it was and the callback is not handed on.
    if (!isAlive() || !nav) return false;
    SwitchMoveStyle(style);
    return nav->MoveTo(point, std::move(callback));
}

void Cat::Grab() {
    if (grabbed) return;
    // Set before any other step, so a second call during the reward or the event cannot insert
    // another row or pay twice.
    grabbed = true;
    auto row = std::make_shared<Module::CatSaveData>();
    row->editorID = editorID();
    row->missionId = Module::LevelRunHook::missionId();
    CatRows().Insert(row);
    const std::string common = Module::DataMgr::CommonData(RewardCommonId);
    int32_t rewardId = 0;
    const auto [end, ec] = std::from_chars(common.data(), common.data() + common.size(), rewardId);
    // The whole text must be a number: "12a" parses as 12 but leaves a character over, so it takes
    // the error branch. The cat is still destroyed and onGrab still raised.
    std::shared_ptr<RewardContent> reward =
        ec == std::errc{} && end == common.data() + common.size() ? Commercialize::GetRewardContent(rewardId, RewardCount) : nullptr;
    if (reward) {
        reward->GetReward(1, Module::RewardFlag::None);
        RewardUI::OpenRewardUI(reward);
    } else {
        Module::GameDebug::LogErrorFormat("Cat.Grab: the common value {0} names no reward ('{1}')", RewardCommonId, common);
    }
    Module::AssetLoad::Destroy(gameObject());
    Module::AudioPlay::PlayOneShot("daidao_mao");
    onGrab().Invoke();
}

}  // namespace Game
