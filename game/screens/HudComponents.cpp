/*
 * Tells the engine's registry how to fill the in-level HUD components from JSON. One function
 * registers each type by name and links text keys to members: Field where the member's type is
 * read directly, Setter where a lambda must call a reader. The three list readers at the top serve
 * such setters; each builds a complete local list and hands it over only when every entry was
 * valid.
 */
#include "game/screens/HudComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UIComponents.h"
#include "framework/ui/UIFrameworkComponents.h"
#include "game/level/ProgressTips.h"
#include "game/screens/AssMonsterTips.h"
#include "game/screens/DIYGameUI.h"
#include "game/screens/GameUI.h"
#include "game/screens/GameUIEffect.h"
#include "game/screens/GameUIGiftSlot.h"
#include "game/screens/GameUIHurtEffect.h"
#include "game/screens/GameUIPlayerState.h"
#include "game/screens/GameUISettingButton.h"
#include "game/screens/GameUITips.h"
#include "game/screens/GameUIWeaponSlot.h"
#include "game/screens/TopBtnsGroup.h"
#include "game/screens/WeaponSight.h"
#include "game/screens/WeaponSightManager.h"
#include "game/screens/WeaponGiftSlot.h"

namespace Game {
namespace {

// [{"type": int, "isContinue": bool, "effectPath": text}, ...]
bool ReadEffectConfigs(const engine::Json& v, std::vector<GameUIHurtEffect::EffectCongfig>& out) {
    // Needs no FieldContext, unlike the two readers below, because its entries hold plain values
    // and no references to resolve.
    if (!v.is_array()) return false;
    // Collected apart from `out`: if the second of three entries is bad, the first is discarded
    // with it and `out` keeps its earlier content.
    std::vector<GameUIHurtEffect::EffectCongfig> configs;
    for (const engine::Json& item : v) {
        // A missing key yields the null default, which is neither an integer nor a string, so one
        // test covers both absence and wrong type. It must come before the reads below, since
        // indexing a const JSON object needs the key to exist.
        if (!item.is_object() || !item.value("type", engine::Json()).is_number_integer() || !item.value("effectPath", engine::Json()).is_string())
            return false;
        GameUIHurtEffect::EffectCongfig config;
        config.type = item["type"].get<int32_t>();
        // The one optional key: an entry such as {"type": 1, "effectPath": "a"} is accepted and
        // gets isContinue false.
        config.isContinue = item.value("isContinue", false);
        config.effectPath = item["effectPath"].get<std::string>();
        configs.push_back(std::move(config));
    }
    // An empty array also gets here, so it replaces the old list with an empty one and counts as
    // success.
    out = std::move(configs);
    return true;
}

// [{"type": 0 | 1, "text": {"ref": ...}, "showTime": seconds}, ...]
bool ReadTextTips(const engine::Json& v, const engine::FieldContext& c, std::vector<GameUITips::TextTip>& out) {
    // Only an array is accepted; a single tip still has to be wrapped in one.
    if (!v.is_array()) return false;
    std::vector<GameUITips::TextTip> tips;
    for (const engine::Json& item : v) {
        // For `text` only presence is tested here, because its reference format is judged by the
        // FieldReader further down.
        if (!item.is_object() || !item.value("type", engine::Json()).is_number_integer() || !item.contains("text")) return false;
        GameUITips::TextTip tip;
        // The JSON number is the enumerator's value itself, so renumbering TextTipType would
        // change the meaning of existing data.
        tip.type = static_cast<TextTipType>(item["type"].get<int32_t>());
        // A tip that leaves out showTime gets 1 second.
        tip.showTime = item.value("showTime", 1.0f);
        // The context is passed on because a reference is resolved through it. One unreadable
        // reference rejects the whole list, not just its tip.
        if (!engine::FieldReader<engine::Ref<engine::Text>>::Read(item["text"], c, tip.text)) return false;
        tips.push_back(std::move(tip));
    }
    // Moved in only now, so a component never holds the first half of a failed list.
    out = std::move(tips);
    return true;
}

// [{"weaponType": flags, "sight": {"ref": ...}}, ...]
bool ReadSightConfigs(const engine::Json& v, const engine::FieldContext& c, std::vector<WeaponSightManager::WeaponSightConfig>& out) {
    // Follows the same all-or-nothing pattern as the tip reader: any false return leaves the
    // component's present list untouched.
    if (!v.is_array()) return false;
    std::vector<WeaponSightManager::WeaponSightConfig> configs;
    for (const engine::Json& item : v) {
        // Both keys are required, as a sight without a weapon type or a type without a sight could
        // not form a pair.
        if (!item.is_object() || !item.value("weaponType", engine::Json()).is_number_integer() || !item.contains("sight")) return false;
        WeaponSightManager::WeaponSightConfig config;
        // The whole number is kept, so combined flags survive: 6 carries the bits 2 and 4 and lets
        // one entry stand for two flags.
        config.weaponType = static_cast<Module::WeaponType>(item["weaponType"].get<int32_t>());
        // Read as a reference to WeaponSight, the type the config stores, so entries are not tied
        // here to one concrete sight class.
        if (!engine::FieldReader<engine::Ref<WeaponSight>>::Read(item["sight"], c, config.sight)) return false;
        configs.push_back(std::move(config));
    }
    // List order is the order in the data; entries are neither sorted nor checked for repeated
    // weapon types.
    out = std::move(configs);
    return true;
}

// Shared by sights that expose crossLines, smoothTime and value under these exact names; a type
// lacking one of them fails to compile here.
template <class T>
void RegisterLineSight(const char* name) {
    // The registry name is passed in as text because a template cannot derive it from T.
    engine::ComponentRegistry::Register<T>(name)
        .Field("crossLines", &T::crossLines)
        .Field("smoothTime", &T::smoothTime)
        .Field("value", &T::value);
}

}  // namespace

// The string keys are the contract with the stored data. Renaming a member is harmless while its
// key stays the same, but changing a key cuts off data written under the old one, so odd spellings
// have to be kept.
void RegisterHudComponents() {
    using engine::FieldContext;
    using engine::Json;
    // GameUI and DIYGameUI go through RegisterViewFields, the other types here straight to the
    // registry. The sprite members use setters that pass the context on; the two colours are plain
    // values, so their setters ignore it. Each lambda captures nothing and writes to the instance
    // it is given, so one registration serves every instance.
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
        .Field("topBtnsGroup", &GameUI::topBtnsGroup)
        .Setter("cNormalColor", [](GameUI& g, const Json& v, const FieldContext&) { return engine::ReadColor(v, g.cNormalColor); })
        .Setter("cWeakColor", [](GameUI& g, const Json& v, const FieldContext&) { return engine::ReadColor(v, g.cWeakColor); });
    engine::ComponentRegistry::Register<WeaponGiftSlot>("WeaponGiftSlot")
        .Field("gameUI", &WeaponGiftSlot::gameUI)
        .Field("weaponSlots", &WeaponGiftSlot::weaponSlots)
        .Field("giftGroup", &WeaponGiftSlot::giftGroup)
        .Field("giftSlots", &WeaponGiftSlot::giftSlots)
        .Field("canvasGroup", &WeaponGiftSlot::canvasGroup);
    engine::ComponentRegistry::Register<GameUIWeaponSlot>("GameUIWeaponSlot")
        .Field("toggle", &GameUIWeaponSlot::toggle)
        .Field("weaponIcon", &GameUIWeaponSlot::weaponIcon)
        .Field("bulletRoot", &GameUIWeaponSlot::bulletRoot)
        .Field("bulletCount", &GameUIWeaponSlot::bulletCount)
        .Field("bulletBagCount", &GameUIWeaponSlot::bulletBagCount);
    engine::ComponentRegistry::Register<GameUISettingButton>("GameUISettingButton")
        .Field("flag", &GameUISettingButton::flag)
        .Field("canvasGroup", &GameUISettingButton::canvasGroup)
        .Field("bindingTar", &GameUISettingButton::bindingTar)
        .Field("bgLight", &GameUISettingButton::bgLight);
    engine::ComponentRegistry::Register<GameUIGiftSlot>("GameUIGiftSlot")
        .Field("toggle", &GameUIGiftSlot::toggle)
        .Field("giftIcon", &GameUIGiftSlot::giftIcon);
    // The two effect members are bound as paths, next to references and sliders that belong to the
    // same panel.
    engine::ComponentRegistry::Register<GameUIPlayerState>("GameUIPlayerState")
        .Field("eyes", &GameUIPlayerState::eyes)
        .Field("hpSlider", &GameUIPlayerState::hpSlider)
        .Field("hpGrayFill", &GameUIPlayerState::hpGrayFill)
        .Field("energySlider", &GameUIPlayerState::energySlider)
        .Field("strengthSlider", &GameUIPlayerState::strengthSlider)
        .Field("hpDownEffectPath", &GameUIPlayerState::hpDownEffectPath)
        .Field("energyDownEffectPath", &GameUIPlayerState::energyDownEffectPath);
    // textTips needs a setter because its entries are structs that mix an enum, a time and a
    // reference. The reader's bool is returned as it is, so a bad list is reported as a failed
    // field.
    engine::ComponentRegistry::Register<GameUITips>("GameUITips")
        .Setter("textTips", [](GameUITips& t, const Json& v, const FieldContext& c) { return ReadTextTips(v, c, t.textTips); })
        .Field("propIcon", &GameUITips::propIcon)
        .Field("propText", &GameUITips::propText)
        .Field("propTip", &GameUITips::propTip)
        .Field("porpTipTime", &GameUITips::porpTipTime)
        .Field("piaozi", &GameUITips::piaozi)
        .Field("piaoziObj", &GameUITips::piaoziObj)
        .Field("pzTime", &GameUITips::pzTime);
    engine::ComponentRegistry::Register<AssMonsterTips>("AssMonsterTips")
        .Field("tipObj", &AssMonsterTips::tipObj)
        .Field("closeBtn", &AssMonsterTips::closeBtn)
        .Field("startPos", &AssMonsterTips::startPos)
        .Field("endPos", &AssMonsterTips::endPos)
        .Field("movetime", &AssMonsterTips::movetime)
        .Field("hideTime", &AssMonsterTips::hideTime);
    // Buttons and their tip or redpoint objects are separate keys, so each is linked in the data
    // on its own.
    engine::ComponentRegistry::Register<TopBtnsGroup>("TopBtnsGroup")
        .Field("upgradeBtn", &TopBtnsGroup::upgradeBtn)
        .Field("creatTip", &TopBtnsGroup::creatTip)
        .Field("bagBtn", &TopBtnsGroup::bagBtn)
        .Field("setBtn", &TopBtnsGroup::setBtn)
        .Field("tipBtn", &TopBtnsGroup::tipBtn)
        .Field("storeBtn", &TopBtnsGroup::storeBtn)
        .Field("taskBtn", &TopBtnsGroup::taskBtn)
        .Field("mapBtn", &TopBtnsGroup::mapBtn)
        .Field("mapTip", &TopBtnsGroup::mapTip)
        .Field("rewardBtn", &TopBtnsGroup::rewardBtn)
        .Field("rewardTip", &TopBtnsGroup::rewardTip)
        .Field("tipRedpoint", &TopBtnsGroup::tipRedpoint)
        .Field("spacing", &TopBtnsGroup::spacing)
        .Field("btnGridTrans", &TopBtnsGroup::btnGridTrans)
        .Field("taskRedpoint", &TopBtnsGroup::taskRedpoint)
        .Field("progressTips", &TopBtnsGroup::progressTips);
    // Has no fields to fill, but is registered all the same so that data can name the type.
    engine::ComponentRegistry::Register<ThrowCrosshair>("ThrowCrosshair");
    // The three line sights differ only in type and name here, so a field added to the helper
    // reaches all of them and must exist in each.
    RegisterLineSight<BowSight>("BowSight");
    RegisterLineSight<ShotGunSight>("ShotGunSight");
    RegisterLineSight<RifleCrosshair>("RifleCrosshair");
    // The keys hiteffect and killffect match their members letter for letter, including case.
    engine::ComponentRegistry::Register<WeaponSightManager>("WeaponSightManager")
        .Field("normalSight", &WeaponSightManager::normalSight)
        .Field("hiteffect", &WeaponSightManager::hiteffect)
        .Field("killffect", &WeaponSightManager::killffect)
        .Field("headHitEffect", &WeaponSightManager::headHitEffect)
        .Field("headKillEffect", &WeaponSightManager::headKillEffect)
        .Setter("weaponSightConfigs", [](WeaponSightManager& m, const Json& v, const FieldContext& c) {
            // Passes the member itself, so the reader replaces the manager's list in place on
            // success.
            return ReadSightConfigs(v, c, m.weaponSightConfigs);
        });
    engine::ComponentRegistry::Register<GameUIEffect>("GameUIEffect")
        .Field("time", &GameUIEffect::time)
        .Field("isContinue", &GameUIEffect::isContinue);
    // The list key is effectCongfigs, as the member is spelled; its entries are checked by
    // ReadEffectConfigs, which is why the lambda leaves the context unnamed.
    engine::ComponentRegistry::Register<GameUIHurtEffect>("GameUIHurtEffect")
        .Field("hpLowEffect", &GameUIHurtEffect::hpLowEffect)
        .Field("crouchEffectImage", &GameUIHurtEffect::crouchEffectImage)
        .Setter("effectCongfigs", [](GameUIHurtEffect& e, const Json& v, const FieldContext&) { return ReadEffectConfigs(v, e.effectCongfigs); });
    // The HUD layout view is kept in this function too, so one call registers both views and all
    // their parts.
    Module::RegisterViewFields<DIYGameUI>("DIYGameUI")
        .Field("recTransform", &DIYGameUI::recTransform)
        .Field("write", &DIYGameUI::write)
        .Field("up", &DIYGameUI::up)
        .Field("down", &DIYGameUI::down)
        .Field("left", &DIYGameUI::left)
        .Field("right", &DIYGameUI::right)
        .Field("back", &DIYGameUI::back)
        .Field("reset", &DIYGameUI::reset)
        .Field("save", &DIYGameUI::save)
        .Field("scaleSlide", &DIYGameUI::scaleSlide)
        .Field("alphaSlide", &DIYGameUI::alphaSlide)
        .Field("drop", &DIYGameUI::drop)
        .Field("moveSpeed", &DIYGameUI::moveSpeed)
        .Field("dropPannle", &DIYGameUI::dropPannle)
        .Field("scalePercent", &DIYGameUI::scalePercent)
        .Field("alphaPercent", &DIYGameUI::alphaPercent)
        .Field("unSelect", &DIYGameUI::unSelect)
        .Field("bg", &DIYGameUI::bg);
}

}  // namespace Game
