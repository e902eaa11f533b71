#pragma once
// A world for the projectiles' tests: the monsters' world with one physics step per frame, the
// components of the shipped projectile, effect and sound prefabs registered, a sound table whose
// names all play a short shipped clip, a living shooter and a player.
#include <algorithm>
#include <string>
#include <vector>

#include "MonsterWorld.h"
#include "engine/audio/AudioComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderComponents.h"
#include "framework/actor/EffectBase.h"
#include "framework/actor/EffectPlay.h"
#include "framework/assets/ObjectPool.h"
#include "framework/audio/Audio.h"
#include "framework/data/tables/AudioData.h"
#include "game/level/EventKey.h"
#include "game/monsters/IHurtObject.h"
#include "game/monsters/projectiles/ProjectileComponents.h"

namespace Game::Testing {

// A hurtable stand-in on a wall: counts the hits it takes.
class HurtableWall final : public engine::Behaviour, public IHurtObject {
public:
    int hits = 0;
    engine::Ref<engine::Transform> hurtTransform() const override { return engine::Component::transform(); }
    Hurtmaterial hurtMaterial() const override { return Hurtmaterial::Stone; }
    Module::Damage OnHurt(Module::ITarget*, Module::Damage damage) override {
        ++hits;
        return damage;
    }
};

class ProjectileWorld : public MonsterWorld {
public:
    static constexpr float Step = Frame;

    void SetUp() override {
        MonsterWorld::SetUp();
        engine::Time::SetFixedDeltaTime(Step);
        engine::RegisterPhysicsComponents();
        engine::RegisterRenderComponents();
        engine::RegisterAudioComponents();
        Module::Audio::RegisterComponents();
        Module::EffectBase::RegisterComponents();
        RegisterProjectileComponents();
        auto connection = Module::SqlConnection::Open(folder.path() / "audio.db",
                                                      Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create, "test");
        sounds = &Module::SqlData::InitSqlData<Module::AudioData>("audio.db", Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create,
                                                                  connection);
        world->CreateObject("GamePlay");
        MakeSeenPlayer({0, 0.1f, 10});
        hurts = Module::EventCenter::Subscribe(EventKey::OnPlayerHurt, [this](int32_t kind) { hurtKinds.push_back(kind); });
        shooter = MakeMonster({0, 0, 0});
        shooter->Born();
    }

    void TearDown() override {
        hurts.Reset();
        Module::EffectPlay::ResetAll();
        Module::ObjectPool::Reset();
        MonsterWorld::TearDown();
    }

    // Names that play: each gets a row on a short shipped clip.
    void Sounds(const std::vector<std::string>& names) {
        int32_t id = 10900;
        for (const std::string& name : names) {
            auto row = std::make_shared<Module::AudioData>();
            row->ID = ++id;
            row->name = name;
            row->path = "Audio/click.clip";
            sounds->tableList().push_back(row);
        }
    }

    // Handles of that sound name still live.
    static int Playing(const std::string& name) {
        const auto& plays = Module::AudioPlay::allPlay();
        return static_cast<int>(std::count_if(plays.begin(), plays.end(), [&](const Module::AudioPlayPtr& p) {
            return p && p->info() && p->info()->name == name;
        }));
    }

    // Instances of an effect handed out and still shown.
    static int EffectsShown(const std::string& name) {
        int shown = 0;
        for (const auto& [path, pool] : Module::ObjectPool::poolDic()) {
            if (path.find(name + ".prefab") == std::string::npos) continue;
            for (const Module::PoolData& d : pool->poolObject())
                if (d.gameObject && d.gameObject->activeSelf()) ++shown;
        }
        return shown;
    }

    // A bare projectile of kind T at `at` on the monster-shot layer; `radius` > 0 adds a trigger sphere.
    template <class T>
    T* Bare(engine::Vector3 at, float radius = 0) {
        engine::SceneObject* o = world->CreateObject("Shot");
        o->SetLayer(17);
        o->transform()->SetPosition(at);
        if (radius > 0) {
            auto* sphere = o->AddComponent<engine::SphereCollider>();
            sphere->SetIsTrigger(true);
            sphere->SetRadius(radius);
        }
        return o->AddComponent<T>();
    }

    static Module::Damage Hit(float value) {
        Module::Damage d;
        d.hpDamage.damage = value;
        return d;
    }

    Module::SqlService<Module::AudioData>* sounds = nullptr;
    MeleeCorpse* shooter = nullptr;
    std::vector<int32_t> hurtKinds;
    Module::Subscription hurts;
};

}  // namespace Game::Testing
