#pragma once
// An offer joined to its contents: the offer object of a row and the list of contents it grants,
// each count multiplied by the bag's product.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/commerce/IRewardBag.h"
#include "game/commerce/Iap.h"
#include "game/commerce/IapRewardFlag.h"

namespace Game {

class IapBag : public IRewardBag, public std::enable_shared_from_this<IapBag> {
public:
    // product 1, iap = Iap::GetIap(row).
    explicit IapBag(const std::shared_ptr<Module::IapSqlData>& row);
    // product 1, iap = the given offer.
    explicit IapBag(std::shared_ptr<Iap> iap);

    const std::shared_ptr<Iap>& iap() const { return m_iap; }
    IapState iapState() const { return m_iap->iapState(); }

    // The first non-zero code among the contents; else 0 in Normal, -1 in Invalid and Skip.
    int32_t stationCode() override;
    float product() override { return m_product; }
    void product(float value) override { m_product = value; }
    const Contents& content() override { return m_content; }
    // `type` itself is the icon key (SpriteLoader::LoadIcon, cached).
    void GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) override;
    // Grants each content in order with the multiplier and flag; answers rewardCount.
    float GetReward(float rewardCount, Module::RewardFlag flag) override;
    // The sort index of the bag.
    virtual int32_t index() = 0;
    // The attempt flow: the callback gets the result when the attempt ends.
    virtual void GetReward(Iap::Callback callback, IapRewardFlag flag) = 0;

    // The row id of its offer as text.
    std::string ToString() const { return m_iap->ToString(); }

protected:
    Contents m_content;

private:
    std::shared_ptr<Iap> m_iap;
    float m_product = 1;
};

}  // namespace Game
