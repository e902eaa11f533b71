/*
 * Describes the task window, its list items and its two tabs to the engine's component registry,
 * so that their members can be filled from data by name. Most members are bound directly by member
 * pointer, while sprites and colours go through small reader lambdas. The two tabs share a helper
 * for the fields they have in common.
 */
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UIComponents.h"
#include "framework/ui/UIFrameworkComponents.h"
#include "game/screens/AchievementItem.h"
#include "game/screens/DailyTaskItem.h"
#include "game/screens/DailyTaskUI.h"
#include "game/screens/ScreenComponents.h"
#include "game/screens/TaskSelectPanels.h"

namespace Game {
namespace {

// Builds a setter that reads a sprite into the given member. T is deduced as the class that
// declares the member, so a pointer to an inherited member would yield a setter for the base
// class.
template <class T>
auto SpriteOf(std::shared_ptr<engine::Sprite> T::*member) {
    return [member](T& c, const engine::Json& v, const engine::FieldContext& f) { return engine::ReadSprite(v, f, c.*member); };
}

// The counterpart for colours; the field context is left unnamed because ReadColor needs just the
// value.
template <class T>
auto ColorOf(engine::Color T::*member) {
    return [member](T& c, const engine::Json& v, const engine::FieldContext&) { return engine::ReadColor(v, c.*member); };
}

// Registers the concrete tab class T with the fields both tabs share. TaskSelectPanle has pure
// virtual methods and cannot be instantiated, so its fields are added once per derived class. The
// registration is returned so that the caller can chain the tab's own page field.
template <class T>
engine::ComponentType<T> TabFields(std::string name) {
    auto type = engine::ComponentRegistry::Register<T>(std::move(name));
    type.Field("_parent", &T::_parent)
        .Field("_station", &T::_station)
        .Field("selectImage", &T::selectImage)
        .Field("redPoint", &T::redPoint);
    return type;
}

}  // namespace

// The quoted names are plain strings that the compiler does not tie to the members beside them, so
// a renamed member still compiles with its old name here.
void RegisterTaskScreenComponents() {
    Module::RegisterViewFields<DailyTaskUI>("DailyTaskUI")
        .Field("shiPei", &DailyTaskUI::shiPei)
        .Field("panle", &DailyTaskUI::panle)
        .Field("refreshDailyTask", &DailyTaskUI::refreshDailyTask)
        .Field("back", &DailyTaskUI::back)
        .Field("dailyTaskContent", &DailyTaskUI::dailyTaskContent)
        .Field("achievementContent", &DailyTaskUI::achievementContent)
        .Field("group", &DailyTaskUI::group)
        .Field("taskRed", &DailyTaskUI::taskRed);
    // The sprites are shared_ptr members and the colours plain values, which is why these five use
    // Setter with a reader.
    engine::ComponentRegistry::Register<DailyTaskItem>("DailyTaskItem")
        .Field("taskIcon", &DailyTaskItem::taskIcon)
        .Field("taskRewardIcon", &DailyTaskItem::taskRewardIcon)
        .Field("taskName", &DailyTaskItem::taskName)
        .Field("taskDes", &DailyTaskItem::taskDes)
        .Field("taskRewardCount", &DailyTaskItem::taskRewardCount)
        .Field("taskProcess", &DailyTaskItem::taskProcess)
        .Field("slider", &DailyTaskItem::slider)
        .Field("fillImage", &DailyTaskItem::fillImage)
        .Field("kelingqu", &DailyTaskItem::kelingqu)
        .Setter("normalSprite", SpriteOf(&DailyTaskItem::normalSprite))
        .Setter("completeSprite", SpriteOf(&DailyTaskItem::completeSprite))
        .Setter("completeColor", ColorOf(&DailyTaskItem::completeColor))
        .Setter("unRewardColor", ColorOf(&DailyTaskItem::unRewardColor))
        .Setter("unCompleteColor", ColorOf(&DailyTaskItem::unCompleteColor));
    engine::ComponentRegistry::Register<AchievementItem>("AchievementItem")
        .Field("achIcon", &AchievementItem::achIcon)
        .Field("achTitle", &AchievementItem::achTitle)
        .Field("achDes", &AchievementItem::achDes)
        .Field("rewardIcon", &AchievementItem::rewardIcon)
        .Field("skinIcon", &AchievementItem::skinIcon)
        .Field("rewardCount", &AchievementItem::rewardCount)
        .Field("complete", &AchievementItem::complete)
        .Field("completeEffect", &AchievementItem::completeEffect)
        .Field("statusImage", &AchievementItem::statusImage)
        .Setter("normal", SpriteOf(&AchievementItem::normal))
        .Setter("canReward", SpriteOf(&AchievementItem::canReward))
        .Setter("rewarded", SpriteOf(&AchievementItem::rewarded));
    TabFields<DailyTaskSelectPanle>("DailyTaskSelectPanle").Field("dailyContent", &DailyTaskSelectPanle::dailyContent);
    TabFields<AchievementSelectPanle>("AchievementSelectPanle").Field("achievementContent", &AchievementSelectPanle::achievementContent);
}

}  // namespace Game
