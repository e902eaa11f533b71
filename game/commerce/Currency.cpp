/*
 * Runs a purchase attempt from start to end. OnTryGetReward opens the attempt with Begin, pauses
 * the audio and branches on iapState; each branch leads to Complete, at once or from the bridge's
 * reply, and Complete fills the result, ends the attempt, resumes the audio and calls back. The
 * order keys made so far sit in one process-wide set.
 */
#include "game/commerce/Currency.h"

#include <utility>

#include "engine/core/Application.h"
#include "framework/core/DateTime.h"
#include "framework/core/EncryptionHelper.h"
#include "framework/native/AdSDKBase.h"
#include "framework/native/PaySDKBase.h"
#include "framework/native/SDKMgr.h"
#include "game/commerce/ReplyFields.h"

namespace Game {
namespace {

std::set<std::string>& OrderKeys() {
    static std::set<std::string> keys;
    return keys;
}

}  // namespace

const std::string& Currency::sku() const { return GetData<Module::ICurrencyData>()->sku; }

std::string Currency::price() {
    if (!m_price.empty()) return m_price;
    return "￥" + GetData<Module::ICurrencyData>()->showPrice;
}

std::string Currency::MakeOrderKey(std::string_view sku) {
    const std::string text = std::string(sku) + Module::DateTime::Now().ToString();
    std::string key = Module::EncryptionHelper::MD5Encrypt(text);
    // The time in the text has no fraction of a second, so two attempts on one sku within a second
    // start from the same hash; the loop stops at the first key not yet used.
    for (int32_t n = 1; OrderKeys().contains(key); ++n) {
        key = Module::EncryptionHelper::MD5Encrypt(text + "#" + std::to_string(n));
    }
    OrderKeys().insert(key);
    return key;
}

void Currency::ResetOrderKeys() { OrderKeys().clear(); }

std::optional<std::string> Currency::OnTryGetReward(Callback callback, IapResultPtr result, bool skipConsume) {
    return OnTryGetReward(std::move(callback), std::move(result), skipConsume, MakeOrderKey(sku()));
}

std::optional<std::string> Currency::OnTryGetReward(Callback callback, IapResultPtr result, bool skipConsume, std::string key) {
    AttemptPtr attempt = Begin(std::move(callback), std::move(result), skipConsume);
    PauseAudio(*attempt);
    // skipConsume matters only in the Normal state: an Invalid offer fails with it as well.
    switch (iapState()) {
        case IapState::Normal: {
            if (skipConsume) {
                getCount(getCount() + 1);
                Complete(attempt, true, nullptr);
                break;
            }
            auto pay = Module::SDK::SDKMgr::GetInstance().MyPaySDK();
            if (!pay) {
                Complete(attempt, false, nullptr);
                break;
            }
            // Both callbacks own the offer and the attempt, so the two outlive a caller that lets
            // go before the store answers.
            auto self = std::static_pointer_cast<Currency>(shared_from_this());
            pay->Buy(
                sku(), key, "inApp",
                [self, attempt](const std::string& reply) {
                    // Complete tests this too, but the count is raised before it runs; without the
                    // test here a repeated success reply would be counted again.
                    if (attempt->done) return;
                    self->getCount(self->getCount() + 1);
                    self->Complete(attempt, true, &reply);
                },
                [self, attempt](const std::string& reply) { self->Complete(attempt, false, &reply); });
            break;
        }
        case IapState::Invalid:
            Complete(attempt, false, nullptr);
            break;
        case IapState::Skip:
            getCount(getCount() + 1);
            Complete(attempt, true, nullptr);
            break;
    }
    return key;
}

bool Currency::CanPay() {
    switch (iapState()) {
        case IapState::Normal: return engine::Application::internetReachable();
        case IapState::Invalid: return false;
        case IapState::Skip: return true;
    }
    return false;
}

void Currency::Complete(const AttemptPtr& attempt, bool success, const std::string* reply) {
    if (attempt->done) return;
    IapResult* result = attempt->result.get();
    if (result) {
        result->result = success ? IapResultMessage::Success : IapResultMessage::Fail;
        // The paths that ask no store pass a null reply, and plantOrder then stays as it was.
        if (reply != nullptr && iapState() == IapState::Normal) result->plantOrder = ReplyField(*reply, 5);
    }
    // The result is filled and the audio resumed before the callback, so the caller sees a
    // finished attempt.
    End(attempt);
    ResumeAudio(*attempt);
    CallBack(attempt);
}

}  // namespace Game
