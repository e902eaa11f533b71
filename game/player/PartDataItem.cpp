/*
 * Fills one row of the upgrade screen, skipping a label that is not set.
 */
#include "game/player/PartDataItem.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "framework/core/NumberFormat.h"

namespace Game {

std::string PartDataItem::ChangeText(float data) {
    // The sign is added separately, so the absolute value is formatted: -2.5 becomes "2.5" behind
    // "- ".
    const std::string number = Module::NumberFormat::FormatFloating(std::fabs(data), true, "").value_or("0");
    return (data > 0 ? "+ " : "- ") + number;
}

void PartDataItem::Refesh(std::string_view name, float data) {
    if (engine::Text* label = attName.Get()) label->text = std::string(name);
    if (engine::Text* change = upgradeData.Get()) change->text = ChangeText(data);
}

}  // namespace Game
