#pragma once
// The buy area of an offer tile: a paid offer shows its price and, on a real sale, the badge
// (the parent object of its text) with the share still paid as a percentage, a line break and a
// tail; an advertisement offer shows its watch look and no badge.
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/commerce/IapBag.h"

namespace Game {

// A sale closer to 0 than this shows no badge.
inline constexpr float SaleEpsilon = 0.001f;

// (1 − sale) as "P0", a line break, the tail.
std::string SaleText(float sale, std::string_view tail);

void ShowOfferLook(IapBag& bag, engine::Text* off, engine::Text* costCount, engine::SceneObject* adsButton, engine::SceneObject* buyButton,
                   std::string_view saleTail);

}  // namespace Game
