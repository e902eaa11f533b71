/*
 * Ties the stored "_hurtMaterial" value to its member and hands a hit's damage straight back to
 * the caller.
 */
#include "game/level/SceneLayer.h"

#include "engine/assets/ComponentRegistry.h"

namespace Game {

void SceneLayer::Register() {
    engine::ComponentRegistry::Register<SceneLayer>("SceneLayer").Field("_hurtMaterial", &SceneLayer::_hurtMaterial);
}

Module::Damage SceneLayer::OnHurt(Module::ITarget*, Module::Damage damage) { return damage; }

}  // namespace Game
