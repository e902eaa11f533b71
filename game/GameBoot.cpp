/*
 * Readies the engine for its first scene: the component types and two render targets are
 * registered, the physics settings loaded and callbacks handed to Player and PlayerCtrl, and only
 * then is the boot scene requested. Registration has to come first because a stored tree names its
 * components and the registry must already know them. The callbacks look up GamePlay::Instance()
 * at each call instead of capturing it, since the entry object arrives with the scene that Launch
 * requests last.
 */
#include "game/GameBoot.h"

#include <memory>

#include "engine/animation/AnimationComponents.h"
#include "engine/assets/Assets.h"
#include "engine/behaviour/BehaviourComponents.h"
#include "engine/core/Resources.h"
#include "engine/core/Texture.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/RenderComponents.h"
#include "engine/timeline/TimelineComponents.h"
#include "engine/ui/UIComponents.h"
#include "framework/actor/AgentAudio.h"
#include "framework/actor/AgentBehaviorTree.h"
#include "framework/actor/AgentSensor.h"
#include "framework/actor/AnimatorCtrl.h"
#include "framework/actor/EffectBase.h"
#include "framework/audio/Audio.h"
#include "framework/ui/RenderTexture.h"
#include "framework/ui/ScreenServiceComponents.h"
#include "framework/ui/UIFrameworkComponents.h"
#include "framework/ui/WidgetComponents.h"
#include "game/GameComponents.h"
#include "game/player/Player.h"
#include "game/player/PlayerCtrl.h"
#include "game/progression/TeachingManager.h"
#include "game/shell/GamePlay.h"

namespace Game {

void GameBoot::RegisterComponents() {
    engine::RegisterUIComponents();
    engine::RegisterTimelineComponents();
    engine::RegisterAnimationComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterNavigationComponents();
    engine::RegisterBehaviourComponents();
    engine::RegisterRenderComponents();
    Module::RegisterUIFrameworkComponents();
    Module::RegisterWidgetComponents();
    Module::Audio::RegisterComponents();
    Module::AgentSensor::RegisterComponents();
    Module::AnimatorCtrl::RegisterComponents();
    Module::AgentAudio::RegisterComponents();
    Module::AgentBehaviorTree::RegisterReader();
    Module::EffectBase::RegisterComponents();
    Module::RegisterScreenServiceComponents();
    // The game's own types go last, as RegisterGameComponents expects the engine's and framework's
    // registrations to be done.
    RegisterGameComponents();
}

void GameBoot::RegisterResources() {
    using Module::RenderTexture;
    engine::Resources::Register(RenderTexture::kCommonPath,
                                std::make_shared<engine::RenderTexture>(RenderTexture::kCommonPath, 1024, 1024));
    engine::Resources::Register(RenderTexture::kVideoPath,
                                std::make_shared<engine::RenderTexture>(RenderTexture::kVideoPath, 1280, 720));
}

engine::AsyncHandle<engine::SceneRef> GameBoot::Launch() {
    RegisterComponents();
    RegisterResources();
    engine::PhysicsSettings::Load();
    // renderData is null while no GamePlay instance exists, so its reader has to allow for that.
    // runTeachingWaiting answers true as long as TeachingIsStart is false for RunTeaching.
    Player::SetHooks({.renderData =
                          [] {
                              GamePlay* entry = GamePlay::Instance();
                              return entry ? entry->renderData : nullptr;
                          },
                      .runTeachingWaiting = [] { return !TeachingManager::TeachingIsStart(TeachingName::RunTeaching); }});
    // With no GamePlay instance both flags read false and clearFirstGame does nothing.
    PlayerCtrl::entry() = {
        .firstGame = [] {
            GamePlay* entry = GamePlay::Instance();
            return entry && entry->firstGame;
        },
        .clearFirstGame = [] {
            if (GamePlay* entry = GamePlay::Instance()) entry->firstGame = false;
        },
        .gmui = [] {
            GamePlay* entry = GamePlay::Instance();
            return entry && entry->GMUI;
        },
        .gameUpdate = []() -> Module::Delegate<>* {
            // The pointer leads into the GamePlay instance itself, so it is valid only while that
            // object lives; ask again instead of keeping it, and test for null.
            GamePlay* entry = GamePlay::Instance();
            return entry ? &entry->OnGameUpdate : nullptr;
        },
    };
    return engine::Assets::LoadSceneAsync(BootScene, engine::LoadSceneMode::Single);
}

}  // namespace Game
