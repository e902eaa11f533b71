/*
 * Binds field names used by layout data to member pointers of the limit-reward types, so the
 * members can be filled by name. The icon and the cancle component go through the component
 * registry, while the window's own fields are registered under its WindowName.
 */
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/UIFrameworkComponents.h"
#include "game/screens/LimitRewardCancleUI.h"
#include "game/screens/LimitRewardIcon.h"
#include "game/screens/LimitRewardUI.h"

namespace Game {

void RegisterLimitRewardComponents() {
    engine::ComponentRegistry::Register<LimitRewardIcon>("LimitRewardIcon")
        .Field("icon", &LimitRewardIcon::icon)
        .Field("count", &LimitRewardIcon::count)
        .Field("lifePos", &LimitRewardIcon::lifePos)
        .Field("otherPos", &LimitRewardIcon::otherPos);
    // The string keys stand apart from the member names: renaming a member leaves its key as it
    // was, and changing a key's spelling breaks layouts that use it.
    engine::ComponentRegistry::Register<LimitRewardCancleUI>("LimitRewardCancleUI")
        .Field("ok", &LimitRewardCancleUI::ok)
        .Field("cancle", &LimitRewardCancleUI::cancle);
    Module::RegisterViewFields<LimitRewardUI>(std::string(LimitRewardUI::WindowName))
        .Field("ok", &LimitRewardUI::ok)
        .Field("back", &LimitRewardUI::back)
        .Field("icon", &LimitRewardUI::icon)
        .Field("title", &LimitRewardUI::title)
        .Field("remainTime", &LimitRewardUI::remainTime)
        .Field("rewardIcon", &LimitRewardUI::rewardIcon)
        .Field("yuanjia", &LimitRewardUI::yuanjia)
        .Field("price", &LimitRewardUI::price)
        .Field("adsIcon", &LimitRewardUI::adsIcon);
}

}  // namespace Game
