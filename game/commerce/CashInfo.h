#pragma once
// The cash currency (prop 20012): columns cash, totalCash, consumCash; "MaxCashCount".
#include "game/commerce/MoneyInfo.h"

namespace Game {

class CashInfo : public MoneyInfo {
public:
    explicit CashInfo(std::shared_ptr<Module::PropData> row);
    MoneyType moneyType() const override { return MoneyType::Cash; }
};

}  // namespace Game
