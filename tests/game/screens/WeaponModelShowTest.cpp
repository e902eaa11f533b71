// A weapon's display model: dressed in the equipped skin at its first frame, dressed again when
// that weapon's skin changes (and only then), and an unknown weapon logged with the object's name.
#include "game/screens/WeaponModelShow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/PropsTestWorld.h"
#include "game/player/SkinEntity.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"

namespace Game {
namespace {

constexpr int32_t Pistol = 23002, Shotgun = 23003;

class WeaponModelShowTest : public Testing::PropsTestWorld {
protected:
    void SetUp() override {
        PropsTestWorld::SetUp();
        WeaponManager::Build();
        for (int i = 0; i < 10; ++i) Frame();  // the skins' materials load
    }
    void TearDown() override {
        WeaponManager::Reset();
        PropsTestWorld::TearDown();
    }
    // A display model of weapon id with one renderer, after its first frame.
    WeaponModelShow* Model(int32_t id, engine::MeshRenderer** renderer) {
        engine::SceneObject* o = world->CreateObject("Show" + std::to_string(id));
        *renderer = o->AddComponent<engine::MeshRenderer>();
        auto* show = o->AddComponent<WeaponModelShow>();
        show->weaponID = id;
        show->modelRenders.emplace_back(*renderer);
        Frame();
        return show;
    }
};

TEST_F(WeaponModelShowTest, TheModelWearsTheEquippedSkinAndFollowsItsOwnWeaponsChanges) {
    WeaponEntity* pistol = WeaponManager::GetEntity(Pistol);
    ASSERT_GE(pistol->weaponSkins.size(), 2u);
    pistol->ChangeSkin(pistol->weaponSkins[0]);
    engine::MeshRenderer* a = nullptr;
    engine::MeshRenderer* b = nullptr;
    engine::MeshRenderer* other = nullptr;
    Model(Pistol, &a);
    Model(Pistol, &b);
    Model(Shotgun, &other);
    const auto shotgunMaterial = other->sharedMaterial();
    EXPECT_EQ(a->sharedMaterial(), pistol->equipSkin->skinMat);
    SkinEntity* gold = pistol->weaponSkins[1];
    gold->Acquire();
    pistol->ChangeSkin(gold);
    EXPECT_EQ(a->sharedMaterial(), gold->skinMat);
    EXPECT_EQ(b->sharedMaterial(), gold->skinMat) << "every model of the weapon at once";
    EXPECT_EQ(other->sharedMaterial(), shotgunMaterial);
}

TEST_F(WeaponModelShowTest, AnUnknownWeaponIsLoggedWithTheObjectsName) {
    std::vector<std::string> errors;
    const int sink = engine::Log::AddSink([&errors](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error) errors.push_back(e.text);
    });
    engine::MeshRenderer* renderer = nullptr;
    WeaponModelShow* show = Model(99999, &renderer);
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(show->entity, nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"武器展示皮肤初始化错误:Show99999"}));
}

}  // namespace
}  // namespace Game
