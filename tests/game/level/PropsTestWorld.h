#pragma once
// A process of the game for the props tests: the databases, the save file, every stored
// component type, the shipped content as asset root, the physics layers and the prop entities;
// spawners are made in code the way a level places them (fields first, then awake).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsSettings.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/core/Match.h"
#include "framework/data/SaveTestFolder.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventTools.h"
#include "game/GameBoot.h"
#include "game/level/PropEntity.h"
#include "game/level/PropsBase.h"
#include "game/level/PropsCreator.h"

namespace Game::Testing {

class PropsTestWorld : public Module::Testing::SaveTestFolder {
protected:
    void SetUp() override {
        SaveTestFolder::SetUp();
        Start();
        engine::Assets::SetRoots({TOMB_SOURCE_DIR "/content/Bundles", TOMB_BINARY_DIR "/packaged/Bundles"});
        GameBoot::RegisterComponents();
        ASSERT_TRUE(engine::PhysicsSettings::Load());
        PropEntity::Build();
    }
    void TearDown() override {
        world.reset();
        PropEntity::Reset();
        Module::SpriteLoader::Reset();
        PropsBase::ResetIdleTimer();
        Module::Match::ClearAll();
        Module::EventCenter::Reset();
        engine::Assets::Reset();
        engine::PhysicsSettings::Reset();
        SaveTestFolder::TearDown();
    }

    // A spawner configured by `configure` before it wakes (as a level's stored fields are).
    PropsCreator* Spawner(int32_t id, PropsModelName model, const std::function<void(PropsCreator&)>& configure = nullptr) {
        engine::SceneObject* object = world->CreateObject("Creator" + std::to_string(id));
        object->SetActive(false);
        auto* creator = object->AddComponent<PropsCreator>();
        creator->id = id;
        creator->model = model;
        if (configure) configure(*creator);
        object->SetActive(true);
        return creator;
    }

    // Loads the spawner's model and runs frames until it is in place.
    PropsBase* Loaded(PropsCreator* creator) {
        bool done = false;
        creator->LoadModel([&done] { done = true; });
        for (int i = 0; i < 10 && !done; ++i) Frame();
        EXPECT_TRUE(done);
        return creator->prop();
    }

    // Loads the icon index and runs frames until it is in.
    void IconsLoaded() {
        auto process = std::make_shared<Module::AsyncLoadProcess>();
        Module::SpriteLoader::Init(process);
        for (int i = 0; i < 20 && !process->IsDone(); ++i) Frame();
        ASSERT_TRUE(process->IsDone());
    }

    // The numbered events heard, as their numbers, in order.
    void Listen(int32_t eventId) {
        Module::EventTools::ReceiveEvent(eventId, [this, eventId](const std::string&, Module::IEventCallback*) {
            heard.push_back(eventId);
        });
    }

    std::vector<int32_t> heard;
};

}  // namespace Game::Testing
