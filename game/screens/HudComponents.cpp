#include "game/screens/HudComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UIComponents.h"
#include "framework/ui/UIFrameworkComponents.h"
#include "game/screens/GameUI.h"
#include "game/screens/GameUIPlayerState.h"
#include "game/screens/WeaponGiftSlot.h"

namespace Game {

void RegisterHudComponents() {
    using engine::FieldContext;
    using engine::Json;
    Module::RegisterViewFields<GameUI>("GameUI")
        .Field("leftJoyStick", &GameUI::leftJoyStick)
        .Field("pot", &GameUI::pot)
        .Field("runRoot", &GameUI::runRoot)
        .Field("runRt", &GameUI::runRt)
        .Field("hideTime", &GameUI::hideTime)
        .Field("rightJoyStick", &GameUI::rightJoyStick)
        .Field("hideGroup", &GameUI::hideGroup)
        .Field("attackBtn", &GameUI::attackBtn)
        .Field("attackBtn1", &GameUI::attackBtn1)
        .Field("aimBtn", &GameUI::aimBtn)
        .Setter("aimImg", [](GameUI& g, const Json& v, const FieldContext& c) { return engine::ReadSprites(v, c, g.aimImg); })
        .Field("reloadBtn", &GameUI::reloadBtn)
        .Field("crouchBtn", &GameUI::crouchBtn)
        .Field("meleeBtn", &GameUI::meleeBtn)
        .Field("gameCtrlGroup", &GameUI::gameCtrlGroup)
        .Setter("crouchImg", [](GameUI& g, const Json& v, const FieldContext& c) { return engine::ReadSprites(v, c, g.crouchImg); })
        .Field("handNode", &GameUI::handNode)
        .Field("weaponBtn", &GameUI::weaponBtn)
        .Field("weaponTip", &GameUI::weaponTip)
        .Field("weaponIcon", &GameUI::weaponIcon)
        .Field("bulletCount", &GameUI::bulletCount)
        .Field("maxBulletCount", &GameUI::maxBulletCount)
        .Field("weaponGiftSlot", &GameUI::weaponGiftSlot)
        .Field("weaponSelectMask", &GameUI::weaponSelectMask)
        .Field("weaponBgTrans", &GameUI::weaponBgTrans)
        .Field("strengthCircle", &GameUI::strengthCircle)
        .Field("playerStateUI", &GameUI::playerStateUI)
        .Setter("cNormalColor", [](GameUI& g, const Json& v, const FieldContext&) { return engine::ReadColor(v, g.cNormalColor); })
        .Setter("cWeakColor", [](GameUI& g, const Json& v, const FieldContext&) { return engine::ReadColor(v, g.cWeakColor); });
    engine::ComponentRegistry::Register<WeaponGiftSlot>("WeaponGiftSlot");
    engine::ComponentRegistry::Register<GameUIPlayerState>("GameUIPlayerState")
        .Field("eyes", &GameUIPlayerState::eyes)
        .Field("hpSlider", &GameUIPlayerState::hpSlider)
        .Field("hpGrayFill", &GameUIPlayerState::hpGrayFill)
        .Field("energySlider", &GameUIPlayerState::energySlider)
        .Field("strengthSlider", &GameUIPlayerState::strengthSlider)
        .Field("hpDownEffectPath", &GameUIPlayerState::hpDownEffectPath)
        .Field("energyDownEffectPath", &GameUIPlayerState::energyDownEffectPath);
}

}  // namespace Game
