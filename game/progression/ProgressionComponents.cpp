/*
 * Ties the names used in stored component data to C++ types and their members, after registering
 * the achievement and daily task kinds. Each Field call pairs a stored name with a member pointer,
 * so the string has to agree with the stored data, whatever the member is called in C++. A new
 * member that is to be filled from stored data needs its own Field line here.
 */
#include "game/progression/ProgressionComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/UIFrameworkComponents.h"
#include "game/progression/Achievement.h"
#include "game/progression/CollectionItem.h"
#include "game/progression/CollectionPlane.h"
#include "game/progression/CollectionPropShow.h"
#include "game/progression/CollectionSkinItem.h"
#include "game/progression/DailyTask.h"
#include "game/progression/RelicInfo.h"
#include "game/progression/TeachingMaskUI.h"
#include "game/progression/TeachingMonster.h"

namespace Game {

void RegisterProgressionComponents() {
    RegisterAchievementKinds();
    RegisterDailyTaskKinds();
    using engine::ComponentRegistry;
    // Registered by type name alone: no member of this one is tied to a stored name here.
    ComponentRegistry::Register<TeachingMaskUI>("TeachingMaskUI");
    ComponentRegistry::Register<CollectionItem>("CollectionItem")
        .Field("tipObj", &CollectionItem::tipObj)
        .Field("icon", &CollectionItem::icon)
        .Field("lockIcon", &CollectionItem::lockIcon)
        .Field("toggle", &CollectionItem::toggle);
    ComponentRegistry::Register<CollectionPlane>("CollectionPlane")
        .Field("itemPath", &CollectionPlane::itemPath)
        .Field("itemRoot", &CollectionPlane::itemRoot);
    // The names are matched as text, so the spelling "equipICon", with its capital C, belongs to
    // the stored format. Renaming the member leaves stored data readable as long as this string
    // stays the same.
    ComponentRegistry::Register<CollectionSkinItem>("CollectionSkinItem")
        .Field("toggle", &CollectionSkinItem::toggle)
        .Field("btn", &CollectionSkinItem::btn)
        .Field("skinIcon", &CollectionSkinItem::skinIcon)
        .Field("lockIcon", &CollectionSkinItem::lockIcon)
        .Field("equipICon", &CollectionSkinItem::equipICon);
    ComponentRegistry::Register<CollectionPropShow>("CollectionPropShow")
        .Field("skinItemPath", &CollectionPropShow::skinItemPath)
        .Field("propName", &CollectionPropShow::propName)
        .Field("skinItemRoot", &CollectionPropShow::skinItemRoot)
        .Field("itemGrid", &CollectionPropShow::itemGrid);
    // RelicInfo is a window built on UIViewBase, so it goes through RegisterViewFields instead of
    // the plain component registration used for the other types here.
    Module::RegisterViewFields<RelicInfo>("RelicInfo")
        .Field("icon", &RelicInfo::icon)
        .Field("rewardIcon", &RelicInfo::rewardIcon)
        .Field("iconText", &RelicInfo::iconText)
        .Field("cost", &RelicInfo::cost)
        .Field("ok", &RelicInfo::ok)
        .Field("canv", &RelicInfo::canv);
    ComponentRegistry::Register<TeachingMonster>("TeachingMonster")
        .Field("hp", &TeachingMonster::hp)
        .Field("animator", &TeachingMonster::animator)
        .Field("rongjieWaitSecond", &TeachingMonster::rongjieWaitSecond)
        .Field("skinRender", &TeachingMonster::skinRender)
        .Field("parts", &TeachingMonster::parts);
    // Registered under its own name beside TeachingMonster, so stored data can name a part as a
    // component and tie its "monster" field.
    ComponentRegistry::Register<TeachingMonsterPart>("TeachingMonsterPart").Field("monster", &TeachingMonsterPart::monster);
}

}  // namespace Game
