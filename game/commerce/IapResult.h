#pragma once
// The outcome of one offer attempt: success or failure, the bag it is for, whether it was granted
// without advertisement or payment, and the order ids of a payment. Its icons and texts are the
// bag's.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/actor/ITextObject.h"
#include "framework/actor/IconObject.h"
#include "framework/core/ObjectKey.h"
#include "game/commerce/IapState.h"

namespace Game {

class IapBag;

class IapResult : public virtual Module::IconObject, public virtual Module::ITextObject {
public:
    // result Success, a new token.
    explicit IapResult(std::shared_ptr<IapBag> reward);

    IapResultMessage result = IapResultMessage::Success;
    // The bag the attempt is for.
    std::shared_ptr<IapBag> reward;
    // Granted without advertisement or payment.
    bool skipConsume = false;
    // The order key of a payment (empty otherwise).
    std::string orderId;
    // The platform's order number from the payment reply (empty until answered).
    std::string plantOrder;

    // The number of contents of the bag.
    int32_t rewardCount() const;
    // The identity of this attempt: the owner key of its waits.
    Module::ObjectKey key() const { return m_key; }

    // The bag's icon and texts.
    void GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) override;
    std::string GetText(std::string_view type) override;

private:
    Module::ObjectKey m_key;
};

using IapResultPtr = std::shared_ptr<IapResult>;

}  // namespace Game
