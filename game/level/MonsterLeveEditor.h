#pragma once
// A monster's level as the level designers set it on its spawner (or on the model, for a
// monster without one): its data row, animator set-up, birth and reset behaviour, skills,
// states to register, patrol and escape points.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/actor/BehaviorArgs.h"
#include "framework/actor/Skill.h"
#include "framework/core/EnumNames.h"
#include "game/monsters/MonsterStation.h"

namespace Game {

// The tree a monster runs; the member name is the tree's name.
enum class BehaviorType : int32_t { None = 0, Idle = 1, Parallel = 2, Chase = 3 };
constexpr auto EnumMembers(BehaviorType) {
    using M = Module::EnumMember<BehaviorType>;
    return std::array{M{BehaviorType::None, "None"}, M{BehaviorType::Idle, "Idle"}, M{BehaviorType::Parallel, "Parallel"},
                      M{BehaviorType::Chase, "Chase"}};
}

// How a patrol walks its points.
enum class PatrolType : int32_t { Loop = 0, Pingpong = 1, Random = 2 };
constexpr auto EnumMembers(PatrolType) {
    using M = Module::EnumMember<PatrolType>;
    return std::array{M{PatrolType::Loop, "Loop"}, M{PatrolType::Pingpong, "Pingpong"}, M{PatrolType::Random, "Random"}};
}

// Whose side a monster is on.
enum class MonsterCamp : int32_t { Enemy = 0, Friend = 1, Neutral = 2 };

// The flags a monster takes and the tree it runs at birth or at a reset.
struct BornStation {
    MonsterStation bornStation = MonsterStation::None;
    BehaviorType behavior = BehaviorType::None;
    Module::BehaviorArgs Args;
};

struct MonsterLeveEditor {
    int32_t dataId = 0;
    MonsterCamp camp = MonsterCamp::Enemy;
    std::shared_ptr<engine::AnimatorController> animatorController;
    BornStation bornStation;
    BornStation resetStation;
    std::vector<std::shared_ptr<Module::Skill>> skills;
    std::vector<std::string> blendInfo;
    PatrolType patrolType = PatrolType::Loop;
    float patrolWaitTime = 0;
    std::vector<engine::Ref<engine::Transform>> patrolPoint;
    std::vector<engine::Ref<engine::Transform>> escapePoint;

    // The reset takes the birth's flags, tree and arguments.
    void CopyBorn() { resetStation = bornStation; }
};

}  // namespace Game
