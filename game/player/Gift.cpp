/*
 * Turns a talent row and its save into run state, filling one of the two attribute sets by talent
 * type.
 */
#include "game/player/Gift.h"

#include <utility>

#include "framework/core/RandomHelper.h"

namespace Game {

Gift::Gift(std::shared_ptr<const Module::GiftData> data, std::shared_ptr<const Module::GiftSaveData> save) : dbData(std::move(data)) {
    if (save) station = static_cast<GiftStation>(save->station);
    // Without a row the saved station still counts, but both attribute sets keep their defaults.
    if (!dbData) return;
    const Module::GameAttribute numbers(static_cast<const Module::IAttribute<float>&>(*dbData));
    if (giftType() == GiftType::Attribute) {
        baseAttribute = numbers;
    } else {
        growUpAttribute = numbers;
    }
}

bool Gift::Chance(float chance) { return Module::RandomHelper::RandomValue(chance); }

}  // namespace Game
