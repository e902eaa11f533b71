#pragma once
// One point of the talent screen's radar chart: a value on one talent branch.
#include <cstdint>

namespace Module {

// The talent branches.
enum class GiftBranchType : int32_t { Assassination = 1, Fight = 2, Survival = 3, Technology = 4 };

class UIRaderData {
public:
    UIRaderData(float value, GiftBranchType giftType) : value(value), giftType(giftType) {}

    float value;
    GiftBranchType giftType;
};

}  // namespace Module
