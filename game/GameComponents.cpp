/*
 * Binds the game's component types to the names that stored trees use. GamePlay's fields are
 * declared here, while the other types are bound by the register functions called after it. A
 * plain member is bound with Field; the two asset references need a Setter, whose lambda passes
 * the stored value and its context on to ReadAssetField.
 */
#include "game/GameComponents.h"

#include "engine/assets/AssetField.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/assets/Config.h"
#include "game/commerce/CommerceComponents.h"
#include "game/commerce/GameService.h"
#include "game/commerce/GateScreenComponents.h"
#include "game/commerce/MoneyInfo.h"
#include "game/commerce/RecoverLife.h"
#include "game/level/BagInteractiveUI.h"
#include "game/level/BagUI.h"
#include "game/level/BlackMaskChange.h"
#include "game/level/CutSceneComponents.h"
#include "game/level/NodeParent.h"
#include "game/level/OcclusionPortalLabel.h"
#include "game/level/ProgressTips.h"
#include "game/level/PropsComponents.h"
#include "game/level/SceneLayer.h"
#include "game/monsters/MonsterComponents.h"
#include "game/player/PlayerComponents.h"
#include "game/player/WeaponComponents.h"
#include "game/progression/Jessica.h"
#include "game/progression/ProgressionComponents.h"
#include "game/screens/ScreenComponents.h"
#include "game/screens/HudComponents.h"
#include "game/shell/GamePlay.h"

namespace Game {

void RegisterGameComponents() {
    engine::ComponentRegistry::Register<GamePlay>("GamePlay")
        .Field("dontDestroy", &GamePlay::dontDestroy)
        .Setter("_config", [](GamePlay& g, const engine::Json& v, const engine::FieldContext& c) {
            // The answer of ReadAssetField is returned unchanged, so that function alone decides
            // whether the stored value is accepted.
            return engine::ReadAssetField(g._config, v, c, "configuration");
        })
        .Setter("renderData", [](GamePlay& g, const engine::Json& v, const engine::FieldContext& c) {
            return engine::ReadAssetField(g.renderData, v, c, "renderer settings");
        });
    // From here on the called functions do their own binding: a component added inside one of them
    // needs no change here, but a new register function has no effect until it is called from this
    // list.
    RegisterGateScreenComponents();
    NodeParent::Register();
    RegisterPropsComponents();
    SceneLayer::Register();
    OcclusionPortalLabel::Register();
    BlackMaskChange::Register();
    RegisterCommerceComponents();
    RegisterGameServices();
    RegisterLifeServices();
    MoneyInfo::RegisterKinds();
    RegisterPlayerComponents();
    RegisterWeaponComponents();
    RegisterMonsterComponents();
    RegisterProgressionComponents();
    RegisterCutSceneComponents();
    Jessica::Register();
    RegisterScreenComponents();
    BagUI::Register();
    BagInteractiveUI::Register();
    ProgressTips::Register();
    RegisterHudComponents();
}

}  // namespace Game
