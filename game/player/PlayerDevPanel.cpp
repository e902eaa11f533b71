/*
 * Turns a text command into a developer action on the running game and answers with a line saying
 * what came of it. Press is the way in: it checks that the developer display is on, splits the
 * text into a button and its arguments, finds the current player and then picks a branch by name.
 * Helpers do the longer jobs, and those that hand something out go through Grant, which words the
 * answer. A missing player, camera or world becomes an answer instead of a failure. Nothing is
 * remembered between presses.
 */
#include "game/player/PlayerDevPanel.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "framework/actor/IRewardObject.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "game/commerce/Commercialize.h"
#include "game/level/BattleController.h"
#include "game/level/MaskLayer.h"
#include "game/level/PropsBase.h"
#include "game/monsters/MonsterCreator.h"
#include "game/player/BulletCtrl.h"
#include "game/player/BulletEntity.h"
#include "game/player/Player.h"
#include "game/player/PlayerCtrl.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"

namespace Game {
namespace {

constexpr float kDoorRay = 2000;
constexpr float kVitalGrant = 100;

// The answer gives the amount GetReward returned, not the amount asked for, with the fraction cut
// off: a returned 7.9 reads as 7. A null reward is a normal case, since callers pass lookups
// straight in.
std::string Grant(Module::IRewardObject* reward, float count, const std::string& what) {
    if (!reward) return "no " + what;
    const float granted = reward->GetReward(count, Module::RewardFlag::None);
    return "granted " + std::to_string(static_cast<int32_t>(granted)) + " of " + what;
}

std::string Door(Player& player) {
    engine::Camera* camera = player.evCamera();
    if (!camera) return "no eye camera";
    engine::Physics::SyncTransforms();
    const engine::Ray ray = camera->ScreenPointToRay({static_cast<float>(camera->pixelWidth()) / 2, static_cast<float>(camera->pixelHeight()) / 2, 0});
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kDoorRay, static_cast<uint32_t>(MaskLayer::PlayerShot())) || !hit.transform)
        return "nothing ahead";
    // The collider may sit on a child of the prop, so the search goes up through the parents.
    auto* prop = hit.transform->gameObject()->GetComponentInParent<PropsBase>();
    if (!prop) return "no prop ahead";
    // The lock goes first, so that On acts on a prop already told to unlock.
    prop->CommonRun("RemoveLock");
    prop->CommonRun("On");
    return "opened " + hit.transform->gameObject()->name();
}

std::string Ammunition() {
    BulletCtrl* bullets = BattleController::GetCtrl<BulletCtrl>();
    if (!bullets) return "no run";
    const std::pair<BulletType, float> grants[] = {{BulletType::Pistol, 7}, {BulletType::Mp5, 20}, {BulletType::ShotGun, 5}, {BulletType::Arrow, 5}};
    std::string answer;
    // The separator is added only once there is text. A type without a reward object adds its own
    // "no ammunition" part and the loop goes on.
    for (const auto& [type, count] : grants) answer += (answer.empty() ? "" : ", ") + Grant(bullets->GetBullet(type), count, "ammunition " + std::to_string(static_cast<int32_t>(type)));
    return answer;
}

std::string Item(const std::vector<std::string>& args) {
    // A missing or unreadable id becomes 0 and a missing or unreadable count becomes 1, so "item
    // 20012 x" asks for one of 20012.
    const int32_t id = args.empty() ? 0 : Module::ExtendUtil::TryParseInt(args[0]).value_or(0);
    const float count = args.size() > 1 ? static_cast<float>(Module::ExtendUtil::TryParseInt(args[1]).value_or(1)) : 1;
    // The shared pointer keeps the reward alive while Grant works on its raw pointer.
    const std::shared_ptr<Module::IRewardObject> reward = Commercialize::GetReward(id);
    if (!reward) {
        Module::GameDebug::LogErrorFormat("测试工具:没有找到指定物品{0}", id);
        return "no item " + std::to_string(id);
    }
    return Grant(reward.get(), count, "item " + std::to_string(id));
}

std::string Spawners() {
    const engine::World* world = engine::World::Current();
    if (!world) return "no world";
    const std::vector<MonsterCreator*> spawners = world->FindObjectsOfType<MonsterCreator>();
    for (MonsterCreator* spawner : spawners) spawner->gameObject()->SetActive(false);
    return "deactivated " + std::to_string(spawners.size()) + " spawners";
}

}  // namespace

std::string PlayerDevPanel::Press(std::string_view command) {
    // gmui is a callable that may be unset, so it is tested before it is called.
    if (!PlayerCtrl::entry().gmui || !PlayerCtrl::entry().gmui()) return "the developer display is off";
    std::istringstream words{std::string(command)};
    std::string button;
    words >> button;
    std::vector<std::string> args;
    for (std::string a; words >> a;) args.push_back(a);
    Player* player = Player::player();
    if (!player) return "no player";
    if (button == "door") return Door(*player);
    if (button == "weapon") {
        const int32_t id = args.empty() ? 0 : Module::ExtendUtil::TryParseInt(args[0]).value_or(0);
        return Grant(WeaponManager::GetEntity(id), 1, "weapon " + std::to_string(id));
    }
    if (button == "ammo") return Ammunition();
    if (button == "hp") {
        player->ChangeHp(kVitalGrant);
        return "health " + std::to_string(static_cast<int32_t>(player->hp));
    }
    if (button == "energy") {
        player->ChangeEnergy(kVitalGrant);
        return "energy " + std::to_string(static_cast<int32_t>(player->energy));
    }
    if (button == "strength") {
        player->ChangeStrength(kVitalGrant);
        return "strength " + std::to_string(static_cast<int32_t>(player->strength));
    }
    if (button == "money") return Item({"20012", "10000"}) + ", " + Item({"20013", "10000"});
    if (button == "item") return Item(args);
    if (button == "skip") {
        if (!BattleController::HasInstance()) return "no run";
        BattleController::Instance().SkipCurrNode();
        return "skipped the node";
    }
    if (button == "faster" || button == "slower") {
        // The floor is applied after the step: slower takes 3 to 2, but takes 1 to 0, which is
        // lifted back to 1.
        player->moveMul = std::max(1.0f, player->moveMul + (button == "faster" ? 1.0f : -1.0f));
        return "moveMul " + std::to_string(static_cast<int32_t>(player->moveMul));
    }
    if (button == "spawners") return Spawners();
    return "no button " + button;
}

}  // namespace Game
