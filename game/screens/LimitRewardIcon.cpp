/*
 * Fills one content cell of the offer; both branches set picture, place and alignment, so a reused
 * cell keeps nothing from its former content.
 */
#include "game/screens/LimitRewardIcon.h"

#include <memory>

#include "engine/core/Transform.h"
#include "framework/assets/Language.h"
#include "framework/core/StringFormat.h"
#include "game/commerce/RecoverLife.h"

namespace Game {

void LimitRewardIcon::SetReward(RewardContent* reward) {
    engine::Image* image = icon.Get();
    engine::Text* text = count.Get();
    // Without a content or either part the cell stays unchanged.
    if (!reward || !image || !text) return;
    if (std::dynamic_pointer_cast<RecoverLife>(reward->reward())) {
        image->SetEnabled(false);
        text->transform()->SetLocalPosition({lifePos, 0, 0});
        text->alignment = engine::TextAnchor::MiddleCenter;
        text->text = Module::Language::GetContent(LifeTextKey);
        return;
    }
    image->SetEnabled(true);
    text->transform()->SetLocalPosition({otherPos, 0, 0});
    text->alignment = engine::TextAnchor::MiddleLeft;
    // The sprite may arrive after the cell is gone, so the callback checks a Ref.
    const engine::Ref<engine::Image> target = icon;
    reward->GetIcon("MiniIcon", [target](std::shared_ptr<engine::Sprite> sprite) {
        if (engine::Image* i = target.Get()) i->sprite = std::move(sprite);
    });
    text->text = Module::StringFormat::Format("×{0}", reward->finalCount());
}

}  // namespace Game
