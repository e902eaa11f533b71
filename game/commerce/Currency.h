#pragma once
// A paid item of the platform store. An attempt asks the payment bridge to buy the row's sku
// under a fresh order key; the reply for that key completes that attempt, once.
#include <set>
#include <string>

#include "game/commerce/Iap.h"

namespace Game {

// Something with a price text.
class ICurrency {
public:
    virtual ~ICurrency() = default;
    // The price shown to the player.
    virtual std::string price() = 0;
};

class Currency : public Iap, public ICurrency {
public:
    using Iap::Iap;

    // The row's store product id.
    const std::string& sku() const;
    // The price the store reported, else "￥" and the row's showPrice.
    std::string price() override;
    // Stores the store's localized price text.
    void SetPrice(std::string text) { m_price = std::move(text); }

    // The order key of a new attempt: MD5 of sku + the local time ("yyyy-MM-dd HH:mm:ss"); a key
    // already made in this process is made again from the text with "#1", "#2", ... appended.
    static std::string MakeOrderKey(std::string_view sku);
    // Forgets the keys made (tests; a new process).
    static void ResetOrderKeys();

    // Answers the order key in every state. Invalid: Fail at once; Skip, or Normal with
    // skipConsume: Success at once (getCount + 1); Normal: Buy(sku, key, "inApp", ...). The audio
    // listener is paused until the attempt ends.
    std::optional<std::string> OnTryGetReward(Callback callback, IapResultPtr result, bool skipConsume) override;
    // OnTryGetReward with an order key made beforehand (MakeOrderKey).
    std::optional<std::string> OnTryGetReward(Callback callback, IapResultPtr result, bool skipConsume, std::string key);
    // Normal: the device reaches the network; Invalid: false; Skip: true.
    bool CanPay() override;

private:
    // Ends the attempt: Success or Fail, the platform order of the reply (Normal), the callback.
    void Complete(const AttemptPtr& attempt, bool success, const std::string* reply);

    std::string m_price;
};

}  // namespace Game
