#include "engine/assets/ComponentRegistry.h"
#include "game/screens/LimitRewardCancleUI.h"
#include "game/screens/LimitRewardIcon.h"

namespace Game {

void RegisterLimitRewardComponents() {
    engine::ComponentRegistry::Register<LimitRewardIcon>("LimitRewardIcon")
        .Field("icon", &LimitRewardIcon::icon)
        .Field("count", &LimitRewardIcon::count)
        .Field("lifePos", &LimitRewardIcon::lifePos)
        .Field("otherPos", &LimitRewardIcon::otherPos);
    engine::ComponentRegistry::Register<LimitRewardCancleUI>("LimitRewardCancleUI")
        .Field("ok", &LimitRewardCancleUI::ok)
        .Field("cancle", &LimitRewardCancleUI::cancle);
}

}  // namespace Game
