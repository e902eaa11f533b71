#pragma once
// LimitRewardIcon: one content cell of the limited offer window: the content's small icon and
// "×" with its amount, or, for the health-restoring perk, no icon and its text centred.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/commerce/RewardContent.h"

namespace Game {

class LimitRewardIcon : public engine::Behaviour {
public:
    // The text of the health-restoring perk.
    static constexpr const char* LifeTextKey = "1014";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> count;
    float lifePos = 0;   // the count's horizontal place for the health perk
    float otherPos = 0;  // the count's horizontal place beside an icon

    void SetReward(RewardContent* reward);
};

// The limited offer window's bindings: "LimitRewardUI", "LimitRewardIcon", "LimitRewardCancleUI"
// (run by RegisterScreenComponents).
void RegisterLimitRewardComponents();

}  // namespace Game
