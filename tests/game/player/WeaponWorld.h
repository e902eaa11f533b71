#pragma once
// The player's world for weapon tests: a player built in code, and a tear-down that lets the
// impact effects asked for finish loading before the effect plays, pools and loads are dropped.
#include "PlayerWorld.h"
#include "framework/actor/EffectPlay.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/ObjectPool.h"
#include "framework/events/EventCenter.h"

namespace Game::Testing {

class WeaponWorld : public PlayerWorld {
public:
    static constexpr int32_t MonsterLayer = 11;

    void SetUp() override {
        PlayerWorld::SetUp();
        MakePlayer();
    }
    void TearDown() override {
        Steps(3);
        Module::EventCenter::Reset();
        world.reset();
        Module::EffectPlay::ResetAll();
        Module::ObjectPool::Reset();
        Module::AssetLoad::Reset();
        PlayerWorld::TearDown();
    }
};

}  // namespace Game::Testing
