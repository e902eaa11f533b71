/*
 * Supplies the gemstone column set, as names and member pointers, to the money logic in MoneyInfo,
 * which does the actual work.
 */
#include "game/commerce/GemstoneInfo.h"

namespace Game {
namespace {

const MoneyInfo::Columns kGemstone{"Gemstone", "gemstone", &Module::PlayerSaveData::gemstone, &Module::PlayerSaveData::totalGemstone,
                                   &Module::PlayerSaveData::consumGemstone, "MaxGemCount"};

}  // namespace

GemstoneInfo::GemstoneInfo(std::shared_ptr<Module::PropData> row) : MoneyInfo(std::move(row), kGemstone) {}

}  // namespace Game
