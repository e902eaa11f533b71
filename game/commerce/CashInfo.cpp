/*
 * Supplies the shared money logic of MoneyInfo with the save columns and the limit key that belong
 * to cash.
 */
#include "game/commerce/CashInfo.h"

namespace Game {
namespace {

const MoneyInfo::Columns kCash{"Cash", "cash", &Module::PlayerSaveData::cash, &Module::PlayerSaveData::totalCash,
                               &Module::PlayerSaveData::consumCash, "MaxCashCount"};

}  // namespace

CashInfo::CashInfo(std::shared_ptr<Module::PropData> row) : MoneyInfo(std::move(row), kCash) {}

}  // namespace Game
