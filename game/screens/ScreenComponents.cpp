/*
 * Ties the stored keys of the game's screens, tiles and list items to their C++ members, so that
 * the engine can fill a component from its stored record. RegisterScreenComponents is the way in:
 * it registers many types itself and calls a register function per group for the others. The
 * FieldReader specializations come first because the compiler must see them before a binding
 * instantiates a reader for those nested records. Small templates hold the bindings that several
 * types share. The key strings are data: a member can be renamed, but its string has to keep the
 * stored spelling, odd ones such as "titile" included.
 */
#include "game/screens/ScreenComponents.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetField.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Material.h"
#include "framework/core/EnumNames.h"
#include "framework/ui/UIFrameworkComponents.h"
#include "game/screens/BulletUI.h"
#include "game/screens/BulletUIItem.h"
#include "game/screens/CollectionUI.h"
#include "game/screens/DailySupply.h"
#include "game/screens/JessicaShopItem.h"
#include "game/screens/JessicaStore.h"
#include "game/screens/LimitRewardIcon.h"
#include "game/screens/ArtUI.h"
#include "game/screens/AddCountBag.h"
#include "game/screens/MainUI.h"
#include "game/screens/MainUILevel.h"
#include "game/screens/MapUI.h"
#include "game/screens/MapUIDoor.h"
#include "game/screens/ModUI.h"
#include "game/screens/NewDifficulty.h"
#include "game/screens/PropBoxUI.h"
#include "game/screens/RankItem.h"
#include "game/screens/RankUI.h"
#include "game/screens/ResultUI.h"
#include "game/screens/RewardUI.h"
#include "game/screens/SaveAndGiftUI.h"
#include "game/screens/SettingUIBase.h"
#include "game/screens/ShopItem.h"
#include "game/screens/ShopItemChinese.h"
#include "game/screens/StoreButton.h"
#include "game/screens/StoreTimeReward.h"
#include "game/screens/StoreUI.h"
#include "game/screens/StoreUIChinese.h"
#include "game/screens/UIMoney.h"
#include "game/screens/UpgradeSlider.h"
#include "game/screens/WeaponModelShow.h"
#include "game/screens/WeaponUpgradeUI.h"

namespace engine {
namespace {

// A member of a layout record: absent keeps the default.
template <class M>
bool Member(const Json& v, const char* key, const FieldContext& c, M& out) {
    const auto it = v.find(key);
    // A key that is present passes on its reader's verdict, so one bad value fails the whole
    // record through the && chains of the callers.
    return it == v.end() || FieldReader<M>::Read(*it, c, out);
}

}  // namespace

// One level item of the level list: its references, relative to the list's object.
template <>
struct FieldReader<Game::MainUILevel::LevelItem> {
    static bool Read(const Json& v, const FieldContext& c, Game::MainUILevel::LevelItem& out) {
        // Tested before any lookup, since Member searches v by key and needs an object for that.
        if (!v.is_object()) return false;
        // The chain stops at the first member that fails, with the earlier ones already written:
        // when "startBtn" is bad, btn has been set while "rankBtn" and the rest are not tried. So
        // out may be half filled when Read gives false. An empty object succeeds and changes
        // nothing.
        return Member(v, "btn", c, out.btn) && Member(v, "startBtn", c, out.startBtn) && Member(v, "rankBtn", c, out.rankBtn) &&
               Member(v, "unlockBtn", c, out.unlockBtn) && Member(v, "lockTipBtn", c, out.lockTipBtn) &&
               Member(v, "missionID", c, out.missionID) && Member(v, "selectObj", c, out.selectObj) && Member(v, "des", c, out.des) &&
               Member(v, "time", c, out.time) && Member(v, "lockIcons", c, out.lockIcons) && Member(v, "levelIcon", c, out.levelIcon);
    }
};

// One area of the map screen: its references, relative to the screen's object.
template <>
struct FieldReader<Game::MapUI::UIMapCofig> {
    static bool Read(const Json& v, const FieldContext& c, Game::MapUI::UIMapCofig& out) {
        if (!v.is_object()) return false;
        // Just the keys named here are looked up, so a new member of UIMapCofig needs its own
        // term; without one, its stored value is passed over without an error.
        return Member(v, "index", c, out.index) && Member(v, "mapName", c, out.mapName) && Member(v, "maskImage", c, out.maskImage) &&
               Member(v, "mapRoot", c, out.mapRoot) && Member(v, "doors", c, out.doors);
    }
};

// One currency's object of the supply box.
template <>
struct FieldReader<Game::PropBoxUI::MoneyGameo> {
    static bool Read(const Json& v, const FieldContext& c, Game::PropBoxUI::MoneyGameo& out) {
        // The object test leads the chain, so a value of another kind fails without a lookup.
        return v.is_object() && Member(v, "monty", c, out.monty) && Member(v, "go", c, out.go);
    }
};

// One reward slot of an advertisement store tile.
template <>
struct FieldReader<Game::ShopItemChinese::RewardInfo> {
    static bool Read(const Json& v, const FieldContext& c, Game::ShopItemChinese::RewardInfo& out) {
        // A slot with an icon but no count, or the reverse, is accepted. ShopItemChinese::SetItem
        // allows for either reference being empty when it looks for the slot's root.
        return v.is_object() && Member(v, "rewardIcon", c, out.rewardIcon) && Member(v, "rewardCount", c, out.rewardCount);
    }
};

// One weapon tab of the upgrade screen: its toggle and weapon kind (by name or number).
template <>
struct FieldReader<Game::WeaponUpgradeUI::ToggleConfig> {
    static bool Read(const Json& v, const FieldContext& c, Game::WeaponUpgradeUI::ToggleConfig& out) {
        // The toggle is read before the weapon kind, so a record that then fails on "weaponType"
        // has already written out.toggle.
        if (!v.is_object() || !Member(v, "toggle", c, out.toggle)) return false;
        const auto type = v.find("weaponType");
        // With no kind given the record is still good, and weaponType keeps the value it had in
        // out.
        if (type == v.end()) return true;
        if (type->is_number_integer()) {
            // The integer is cast straight to the enum, so the data has to hold one of
            // WeaponType's own values: a stored 2 becomes the enumerator whose value is 2.
            out.weaponType = static_cast<Module::WeaponType>(type->get<int32_t>());
            return true;
        }
        // Whatever is not an integer must be a name. A string is looked up with EnumFromName;
        // other kinds, such as 2.5 or true, give nullopt.
        const std::optional<Module::WeaponType> named =
            type->is_string() ? Module::EnumFromName<Module::WeaponType>(type->get<std::string>()) : std::nullopt;
        // An unknown name leaves weaponType alone and fails the record, so a misspelled kind in
        // the data is reported as a failed read and does not pass for the default kind.
        if (named) out.weaponType = *named;
        return named.has_value();
    }
};

}  // namespace engine

namespace Game {
namespace {

// Binds the controls that both settings windows inherit from SettingUIBase, so a new common
// control needs its line here once. The builder is returned by value, which lets the caller chain
// the window's own buttons onto it.
template <class T>
engine::ComponentType<T> SettingFields(std::string name) {
    auto type = Module::RegisterViewFields<T>(std::move(name));
    // The order of the stored toggles carries meaning: SettingUIBase takes position i of this list
    // as QualityType i, both when it writes the setting and when it shows it.
    type.Field("qulityToggle", &T::qulityToggle)
        .Field("volumeSlider", &T::volumeSlider)
        .Field("senestivitySlider", &T::senestivitySlider)
        .Field("aimSenstivitySlider", &T::aimSenstivitySlider)
        .Field("ysBtn", &T::ysBtn)
        .Field("uiSetBtn", &T::uiSetBtn)
        .Field("backBtn", &T::backBtn);
    return type;
}

// The flash of an upgrade screen or bar: its effect object and duration.
template <class T>
engine::ComponentType<T>& FlashFields(engine::ComponentType<T>& type) {
    // Field takes a pointer to a member of T, and C++ has no such pointer to a member of a member,
    // so the two values inside v.flash are bound with setters. Their keys still lie flat on the
    // component: "upEffect", with no "flash" level in the data.
    type.Setter("upEffect", [](T& v, const engine::Json& j, const engine::FieldContext& c) {
            return engine::FieldReader<engine::Ref<engine::SceneObject>>::Read(j, c, v.flash.upEffect);
        })
        .Setter("effectTime", [](T& v, const engine::Json& j, const engine::FieldContext& c) {
            return engine::FieldReader<float>::Read(j, c, v.flash.effectTime);
        });
    // This is the caller's own builder, handed back for chaining. The parameter is a non-const
    // reference, so a caller must pass a named builder and not a temporary.
    return type;
}

// Binds what the success and fail windows have in common. SuccessUI chains its four texts onto the
// returned builder, while FailUI is registered with these two fields alone.
template <class T>
engine::ComponentType<T> ResultFields(std::string name) {
    auto type = Module::RegisterViewFields<T>(std::move(name));
    type.Field("doneBtn", &T::doneBtn).Field("difficulty", &T::difficulty);
    return type;
}

// An advertisement store tile: the base tile's fields.
template <class T>
void ChineseTileFields(std::string name) {
    // A type used here must have all six members under these names, its own or inherited, or the
    // template does not compile. The function returns nothing, so a tile with further fields
    // cannot chain them onto the call as the settings windows do.
    engine::ComponentRegistry::Register<T>(std::move(name))
        .Field("titile", &T::titile)
        .Field("off", &T::off)
        .Field("icon", &T::icon)
        .Field("rewardInfo", &T::rewardInfo)
        .Field("adsBuy", &T::adsBuy)
        .Field("remainTime", &T::remainTime);
}

// Registers the store windows together with their tiles and buttons. Windows go through
// Module::RegisterViewFields, the smaller parts straight through ComponentRegistry::Register;
// RegisterScreenComponents follows the same split, and a new type should be registered the way its
// kind is.
void RegisterStoreComponents() {
    Module::RegisterViewFields<StoreUI>("StoreUI")
        .Field("back", &StoreUI::back)
        .Field("toggleTree", &StoreUI::toggleTree)
        .Field("toggleButton", &StoreUI::toggleButton)
        .Field("scrollRect", &StoreUI::scrollRect)
        .Field("gaojiBan", &StoreUI::gaojiBan)
        .Field("gaojiButton", &StoreUI::gaojiButton)
        .Field("rewardDes", &StoreUI::rewardDes);
    Module::RegisterViewFields<StoreUIChinese>("StoreUIChinese")
        .Field("back", &StoreUIChinese::back)
        .Field("content", &StoreUIChinese::content)
        .Field("itemList", &StoreUIChinese::itemList)
        .Field("title", &StoreUIChinese::title);
    engine::ComponentRegistry::Register<StoreButton>("StoreButton")
        .Field("_parent", &StoreButton::_parent)
        .Field("_station", &StoreButton::_station)
        .Field("light", &StoreButton::light);
    // rewardIcon and rewardCount are parallel lists: ShopItem::SetItem uses index i for both. With
    // three icons and two counts, a bag of three contents shows its third icon without a count, so
    // the stored lists need the same order and length.
    engine::ComponentRegistry::Register<ShopItem>("ShopItem")
        .Field("icon", &ShopItem::icon)
        .Field("title", &ShopItem::title)
        .Field("off", &ShopItem::off)
        .Field("costCount", &ShopItem::costCount)
        .Field("adsButton", &ShopItem::adsButton)
        .Field("BuyButton", &ShopItem::BuyButton)
        .Field("rewardIcon", &ShopItem::rewardIcon)
        .Field("rewardCount", &ShopItem::rewardCount);
    // These four tiles read one set of keys, so a change in ChineseTileFields changes what each of
    // them expects from the data.
    ChineseTileFields<ShopItemChinese>("ShopItemChinese");
    ChineseTileFields<AddCountBag>("AddCountBag");
    ChineseTileFields<DailySupply>("DailySupply");
    ChineseTileFields<StoreTimeReward>("StoreTimeReward");
    Module::RegisterViewFields<JessicaStore>("JessicaStore")
        .Field("back", &JessicaStore::back)
        .Field("refresh", &JessicaStore::refresh)
        .Field("jessica", &JessicaStore::jessica)
        .Field("title", &JessicaStore::title)
        .Field("limitTime", &JessicaStore::limitTime)
        .Field("scrollRect", &JessicaStore::scrollRect)
        .Field("fadeCanvas", &JessicaStore::fadeCanvas)
        .Field("toggleTree", &JessicaStore::toggleTree)
        .Field("toggleButton", &JessicaStore::toggleButton);
    // Many keys repeat those of ShopItem, yet the two registrations are independent: a key added
    // to one tile does nothing for the other.
    engine::ComponentRegistry::Register<JessicaShopItem>("JessicaShopItem")
        .Field("icon", &JessicaShopItem::icon)
        .Field("title", &JessicaShopItem::title)
        .Field("off", &JessicaShopItem::off)
        .Field("costIcon", &JessicaShopItem::costIcon)
        .Field("costCount", &JessicaShopItem::costCount)
        .Field("rewardIcon", &JessicaShopItem::rewardIcon)
        .Field("rewardCount", &JessicaShopItem::rewardCount)
        .Field("manxueDes", &JessicaShopItem::manxueDes)
        .Field("adsButton", &JessicaShopItem::adsButton)
        .Field("BuyButton", &JessicaShopItem::BuyButton);
    Module::RegisterViewFields<BulletUI>("BulletUI")
        .Field("dataIDs", &BulletUI::dataIDs)
        .Field("itemRoot", &BulletUI::itemRoot)
        .Field("backBtn", &BulletUI::backBtn);
    // BuyButton and BuyBtn are separate members with separate keys. The strings are plain text to
    // the compiler, so mixing them up would still build.
    engine::ComponentRegistry::Register<BulletUIItem>("BulletUIItem")
        .Field("icon", &BulletUIItem::icon)
        .Field("miniIcon", &BulletUIItem::miniIcon)
        .Field("title", &BulletUIItem::title)
        .Field("off", &BulletUIItem::off)
        .Field("costCount", &BulletUIItem::costCount)
        .Field("rewardCount", &BulletUIItem::rewardCount)
        .Field("adsButton", &BulletUIItem::adsButton)
        .Field("BuyButton", &BulletUIItem::BuyButton)
        .Field("BuyBtn", &BulletUIItem::BuyBtn);
}

}  // namespace

// Has to run before a screen is built from stored data. A forgotten binding compiles without
// complaint and shows only at run time, because these strings are the one link between members and
// data.
void RegisterScreenComponents() {
    Module::RegisterViewFields<MainUI>("MainUI")
        .Field("mainPanel", &MainUI::mainPanel)
        .Field("continueBtn", &MainUI::continueBtn)
        .Field("newgameBtn", &MainUI::newgameBtn)
        .Field("setBtn", &MainUI::setBtn)
        .Field("collectionBtn", &MainUI::collectionBtn)
        .Field("collectiontip", &MainUI::collectiontip)
        .Field("levelPanel", &MainUI::levelPanel)
        .Field("levelBackBtn", &MainUI::levelBackBtn)
        .Field("storebtn", &MainUI::storebtn)
        .Field("dailyTaskBtn", &MainUI::dailyTaskBtn)
        .Field("tasktip", &MainUI::tasktip)
        .Field("achieveBtn", &MainUI::achieveBtn)
        .Field("achievetip", &MainUI::achievetip)
        .Field("rankBtn", &MainUI::rankBtn)
        .Field("ageTipBtn", &MainUI::ageTipBtn)
        .Field("clearData", &MainUI::clearData)
        .Field("moreGameBtn", &MainUI::moreGameBtn)
        .Field("qqLabel", &MainUI::qqLabel)
        .Field("iosMoreGame", &MainUI::iosMoreGame)
        .Field("otherBtn", &MainUI::otherBtn)
        .Field("lockIcon", &MainUI::lockIcon)
        .Field("otherLable", &MainUI::otherLable);
    // levelItems holds records and not bare references, so it relies on the LevelItem reader
    // above.
    engine::ComponentRegistry::Register<MainUILevel>("MainUILevel").Field("levelItems", &MainUILevel::levelItems);
    Module::RegisterViewFields<NewDifficulty>("NewDifficulty")
        .Field("button", &NewDifficulty::button)
        .Field("back", &NewDifficulty::back)
        .Field("title", &NewDifficulty::title)
        .Field("adsIcon", &NewDifficulty::adsIcon)
        .Field("buttonText", &NewDifficulty::buttonText)
        .Field("buttonTextConfirm", &NewDifficulty::buttonTextConfirm)
        .Field("icon", &NewDifficulty::icon)
        .Field("content", &NewDifficulty::content)
        .Field("adsTextObj", &NewDifficulty::adsTextObj);
    // The literal repeats SettingUI::WindowName, and the next line does the same for
    // BattleSettingUI, so renaming a window means changing both places.
    SettingFields<SettingUI>("SettingUI").Field("yhBtn", &SettingUI::yhBtn).Field("cdkeyBtn", &SettingUI::cdkeyBtn);
    SettingFields<BattleSettingUI>("BattleSettingUI").Field("exitBtn", &BattleSettingUI::exitBtn);
    ResultFields<SuccessUI>("SuccessUI")
        .Field("timeText", &SuccessUI::timeText)
        .Field("bulletText", &SuccessUI::bulletText)
        .Field("killText", &SuccessUI::killText)
        .Field("deatthText", &SuccessUI::deatthText);
    ResultFields<FailUI>("FailUI");
    Module::RegisterViewFields<SaveAndGiftUI>("SaveAndGiftUI")
        .Field("backBtn", &SaveAndGiftUI::backBtn)
        .Field("saveBtn", &SaveAndGiftUI::saveBtn)
        .Field("giftBtn", &SaveAndGiftUI::giftBtn)
        .Field("weaponBtn", &SaveAndGiftUI::weaponBtn)
        .Field("bulletBtn", &SaveAndGiftUI::bulletBtn);
    Module::RegisterViewFields<RewardUI>("RewardUI")
        .Field("title", &RewardUI::title)
        .Field("icon", &RewardUI::icon)
        .Field("rewardDes", &RewardUI::rewardDes)
        .Field("ok", &RewardUI::ok)
        .Field("canvas", &RewardUI::canvas);
    // Two of these fields need more than a plain read: "blurMat" is read as an asset and then
    // converted, and "mapCofigs" relies on the UIMapCofig reader above.
    Module::RegisterViewFields<MapUI>("MapUI")
        .Field("backBtn", &MapUI::backBtn)
        .Field("mapName", &MapUI::mapName)
        .Field("progress", &MapUI::progress)
        .Field("playerPos", &MapUI::playerPos)
        .Field("rectSize", &MapUI::rectSize)
        .Setter("blurMat", [](MapUI& v, const engine::Json& j, const engine::FieldContext& c) {
            std::shared_ptr<engine::MaterialAsset> asset;
            // A failed read leaves v.blurMat as it was, while a good read that yields no asset
            // clears it to null. Otherwise the aliasing constructor makes a pointer that shares
            // the asset's count but points at its material, so blurMat keeps the asset alive after
            // the local variable is gone.
            if (!engine::ReadAssetField(asset, j, c, "material")) return false;
            // The material holds its asset, as a renderer's materials do.
            v.blurMat = asset ? std::shared_ptr<engine::Material>(asset, asset->material().get()) : nullptr;
            return true;
        })
        .Field("mapCofigs", &MapUI::mapCofigs);
    engine::ComponentRegistry::Register<MapUIDoor>("MapUIDoor").Field("mapID", &MapUIDoor::mapID);
    // The "go" bound here belongs to the window. The "go" inside a MoneyGameo record is a
    // different binding, made by that record's reader.
    Module::RegisterViewFields<PropBoxUI>("PropBoxUI")
        .Field("danbei", &PropBoxUI::danbei)
        .Field("duobei", &PropBoxUI::duobei)
        .Field("rewardIcon", &PropBoxUI::rewardIcon)
        .Field("go", &PropBoxUI::go)
        .Field("rewardCount", &PropBoxUI::rewardCount);
    engine::ComponentRegistry::Register<UIMoney>("UIMoney")
        .Field("plusBtn", &UIMoney::plusBtn)
        .Field("moneyCount", &UIMoney::moneyCount)
        .Field("moneyType", &UIMoney::moneyType);
    // From here on, whole groups are bound by their own functions, so a caller needs just this one
    // entry point. RegisterStoreComponents sits in the unnamed namespace above and cannot be
    // reached from other sources.
    RegisterTaskScreenComponents();
    RegisterCollectionScreenComponents();
    RegisterLimitRewardComponents();
    RegisterStoreComponents();
    RegisterGiftUIComponents();
    // Kept in a variable because FlashFields takes a non-const reference, to which the temporary
    // from RegisterViewFields could not bind. Using WindowName keeps the registered name and the
    // constant from drifting apart.
    auto upgrade = Module::RegisterViewFields<WeaponUpgradeUI>(WeaponUpgradeUI::WindowName);
    upgrade.Field("backBtn", &WeaponUpgradeUI::backBtn)
        .Field("weaponName", &WeaponUpgradeUI::weaponName)
        .Field("weaponLevel", &WeaponUpgradeUI::weaponLevel)
        .Field("leftGroup", &WeaponUpgradeUI::leftGroup)
        .Field("upgradeSliders", &WeaponUpgradeUI::upgradeSliders)
        .Field("previewImage", &WeaponUpgradeUI::previewImage)
        .Field("modelScroll", &WeaponUpgradeUI::modelScroll)
        .Field("partGroup", &WeaponUpgradeUI::partGroup)
        .Field("nextLevel", &WeaponUpgradeUI::nextLevel)
        .Field("upgradeCost", &WeaponUpgradeUI::upgradeCost)
        .Field("upgradeBtn", &WeaponUpgradeUI::upgradeBtn)
        .Field("toggleConfigs", &WeaponUpgradeUI::toggleConfigs);
    FlashFields(upgrade);
    auto slider = engine::ComponentRegistry::Register<UpgradeSlider>("UpgradeSlider");
    slider.Field("currentSlider", &UpgradeSlider::currentSlider)
        .Field("sliderLength", &UpgradeSlider::sliderLength)
        .Field("nextSlider", &UpgradeSlider::nextSlider)
        .Field("attName", &UpgradeSlider::attName)
        .Field("maxLabel", &UpgradeSlider::maxLabel)
        .Field("currentLabel", &UpgradeSlider::currentLabel)
        .Field("upImage", &UpgradeSlider::upImage)
        .Field("upText", &UpgradeSlider::upText);
    // The same two keys as on the upgrade screen, but filled per bar: each UpgradeSlider has its
    // own flash, with its own effect object and duration.
    FlashFields(slider);
    Module::RegisterViewFields<RankUI>(RankUI::WindowName)
        .Field("back", &RankUI::back)
        .Field("content", &RankUI::content);
    engine::ComponentRegistry::Register<RankItem>("RankItem")
        .Field("rank", &RankItem::rank)
        .Field("rank2", &RankItem::rank2)
        .Field("name", &RankItem::name)
        .Field("time", &RankItem::time);
    Module::RegisterViewFields<RankInputUI>(RankInputUI::WindowName)
        .Field("inputField", &RankInputUI::inputField)
        .Field("ok", &RankInputUI::ok);
    Module::RegisterViewFields<ArtUI>(ArtUI::WindowName)
        .Field("backBtn", &ArtUI::backBtn)
        .Field("artBtn", &ArtUI::artBtn)
        .Field("artBackBtn", &ArtUI::artBackBtn)
        .Field("artPanel", &ArtUI::artPanel)
        .Field("itemsGroup", &ArtUI::itemsGroup)
        .Field("itemView", &ArtUI::itemView)
        .Field("viewImage", &ArtUI::viewImage)
        .Field("viewText", &ArtUI::viewText)
        .Field("items", &ArtUI::items)
        .Field("productionBtn", &ArtUI::productionBtn)
        .Field("nameList", &ArtUI::nameList)
        .Field("namesRoot", &ArtUI::namesRoot)
        .Field("startPos", &ArtUI::startPos)
        .Field("endPos", &ArtUI::endPos)
        .Field("speed", &ArtUI::speed);
    // A type that stored trees name needs a registration of its own, even a small item with two
    // fields.
    engine::ComponentRegistry::Register<ArtUIItem>("ArtUIItem").Field("btn", &ArtUIItem::btn).Field("nameID", &ArtUIItem::nameID);
    Module::RegisterViewFields<ModUI>(ModUI::WindowName)
        .Field("des", &ModUI::des)
        .Field("quit", &ModUI::quit)
        .Field("copy", &ModUI::copy)
        .Field("tips", &ModUI::tips);
    // Registered as a component and not as a view, under a literal name. Stored data refers to
    // that string, so it has to stay even if the class is renamed.
    engine::ComponentRegistry::Register<WeaponModelShow>("WeaponModelShow")
        .Field("weaponID", &WeaponModelShow::weaponID)
        .Field("modelRenders", &WeaponModelShow::modelRenders);
}

}  // namespace Game
