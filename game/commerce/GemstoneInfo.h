#pragma once
// The gemstone currency (prop 20013): columns gemstone, totalGemstone, consumGemstone;
// "MaxGemCount".
#include "game/commerce/MoneyInfo.h"

namespace Game {

class GemstoneInfo : public MoneyInfo {
public:
    explicit GemstoneInfo(std::shared_ptr<Module::PropData> row);
    MoneyType moneyType() const override { return MoneyType::Gemstone; }
};

}  // namespace Game
