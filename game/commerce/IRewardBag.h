#pragma once
// A bag of grantable things: its contents and the multiplier applied to every content's count
// when the bag is granted. Offer bags (RewardBag) and the merchant's priced rewards implement it.
#include <memory>
#include <vector>

#include "framework/actor/IRewardObject.h"
#include "game/commerce/RewardContent.h"

namespace Game {

class IRewardBag : public virtual Module::IRewardObject {
public:
    using Contents = std::vector<std::shared_ptr<RewardContent>>;

    // The multiplier of the contents' counts (1 at creation).
    virtual float product() = 0;
    virtual void product(float value) = 0;
    // The contents in row order (empty when the row names none).
    virtual const Contents& content() = 0;
};

}  // namespace Game
