#pragma once
// The props world for the prop kinds' tests: a kind placed in code with its spawner (a static
// spawner, as a level places a model with it), a bare player for contacts, pushes and hurts, and
// game time run in frames.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/UIController.h"
#include "game/level/MaskLayer.h"
#include "game/level/PropsTestWorld.h"
#include "game/player/Player.h"

namespace Game::Testing {

class PropKindsWorld : public PropsTestWorld {
protected:
    static constexpr float FrameSeconds = 1.0F / 30.0F;

    void TearDown() override {
        Module::TimeHelper::Reset();
        PropsTestWorld::TearDown();
    }

    // A prop of kind T on its own object (set up by `prop` before it wakes), placed with a static
    // spawner `id` of `model` (set up by `spawner`), not yet initialised.
    template <class T>
    T* Stage(int32_t id, PropsModelName model, const std::function<void(T&)>& prop = nullptr,
             const std::function<void(PropsCreator&)>& spawner = nullptr) {
        engine::SceneObject* object = world->CreateObject("Model" + std::to_string(id));
        object->SetActive(false);
        T* kind = object->AddComponent<T>();
        if (prop) prop(*kind);
        object->SetActive(true);
        PropsCreator* creator = Spawner(id, model, [&](PropsCreator& c) {
            c.staticLoad = true;
            c.props = engine::Ref<PropsBase>(kind);
            if (spawner) spawner(c);
        });
        EXPECT_EQ(Loaded(creator), kind);
        return kind;
    }
    // Initialises a staged prop with its spawner's initial command and the saved text `data`.
    static void InitProp(PropsBase* prop, const std::optional<std::string>& data = std::nullopt) {
        prop->Init(prop->creator->initLogical, prop->creator->entity, data);
    }
    // Stage, then InitProp.
    template <class T>
    T* Place(int32_t id, PropsModelName model, const std::function<void(T&)>& prop = nullptr,
             const std::function<void(PropsCreator&)>& spawner = nullptr, const std::optional<std::string>& data = std::nullopt) {
        T* kind = Stage<T>(id, model, prop, spawner);
        InitProp(kind, data);
        return kind;
    }

    // Whether a window was asked for since the start.
    static bool Requested(const std::string& window) { return Module::UIController::Instance().windows().count(window) > 0; }

    // A closed prop's initial command ("Off" with Off set), or a locked one's.
    static void Closed(PropsCreator& c) { c.initLogical = {RunLogicalName::Off, PropsStation::Off, {}}; }
    static void LockedShut(PropsCreator& c) { c.initLogical = {RunLogicalName::Lock, PropsStation::Off | PropsStation::Locked, {}}; }

    // A child object of `parent` at local `at`.
    engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name, engine::Vector3 at = {}) {
        engine::SceneObject* child = world->CreateObject(name, parent->transform());
        child->transform()->SetLocalPosition(at);
        return child;
    }

    // A player at `at` on the player's layer with 100 health; its own update does not run.
    Player* BarePlayer(engine::Vector3 at = {}) {
        engine::SceneObject* object = world->CreateObject("Player");
        object->SetLayer(MaskLayer::Playerlayer());
        object->transform()->SetPosition(at);
        playerBody = object->AddComponent<engine::BoxCollider>();
        Player* player = object->AddComponent<Player>();
        player->hp = player->maxHp = 100;
        object->SetActive(false);
        return player;
    }

    // Runs frames for `seconds` of game time.
    void Seconds(float seconds) {
        const int frames = static_cast<int>(seconds / FrameSeconds + 0.5F);
        for (int i = 0; i < frames; ++i) Frame();
    }

    engine::BoxCollider* playerBody = nullptr;
};

}  // namespace Game::Testing
