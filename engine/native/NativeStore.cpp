/*
 * Answers payment requests from the scripted answers in NativeSide. Each request reads its answer,
 * posts the resulting messages for a later delivery and reports one line to the listener straight
 * away through Tell. The listener therefore hears of a request before the game gets its reply.
 */
#include "engine/native/NativeStore.h"

#include <utility>

#include "engine/native/NativeSide.h"

namespace engine {
namespace {

struct StoreState {
    int orders = 0;
    std::function<void(const std::string&)> onRequest;
};

StoreState& State() {
    static StoreState state;
    return state;
}

void Tell(const std::string& line) {
    if (State().onRequest) State().onRequest(line);
}

std::string Count(size_t n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

}  // namespace

void NativeStore::Buy(const std::string& sku, const std::string& key, const std::string& type) {
    const std::optional<bool> pay = NativeSide::Answers().pay;
    if (!pay) {
        Tell("store: buy " + sku + " not answered");
        return;
    }
    // Numbers start at 1, and a refused purchase takes one too; an unanswered one returned above
    // without using any.
    const std::string order = "ORD." + std::to_string(++State().orders);
    const std::string flag = *pay ? "True" : "False";
    // Fields are split by '|', with two empty ones before the order. A refused first purchase of
    // "gem" with key "k7" and type "inApp" gives "False|gem|inApp|||ORD.1|k7".
    NativeSide::Post("PayCallBack", flag + "|" + sku + "|" + type + "|||" + order + "|" + key);
    Tell("store: buy " + sku + " answered " + flag + ", order " + order);
}

void NativeStore::QuerySkuDetails(const std::string& type) {
    const auto& prices = NativeSide::Answers().prices;
    if (type != "inApp") {
        Tell("store: price query " + type + " answered 0 prices");
        return;
    }
    // The pair is stored as (sku, price) but sent with the price first.
    for (const auto& [sku, price] : prices) NativeSide::Post("QuerySkuDetails", price + "|" + sku);
    Tell("store: price query " + type + " answered " + Count(prices.size(), "price", "prices"));
}

void NativeStore::QueryPurchases(const std::string& type) {
    const auto& unfinished = NativeSide::Answers().unfinished;
    if (type != "inApp") {
        Tell("store: unfinished " + type + " orders: 0");
        return;
    }
    // Reporting does not remove the orders, so another query sends them again.
    for (const auto& [order, sku] : unfinished) NativeSide::Post("RecoveryOrder", order + "|" + sku);
    Tell("store: unfinished " + type + " orders: " + std::to_string(unfinished.size()));
}

void NativeStore::ConsumeOrder(const std::string& sku) {
    const std::optional<std::string>& consume = NativeSide::Answers().consume;
    if (!consume) {
        Tell("store: consume " + sku + " not answered");
        return;
    }
    // The message is the scripted text alone; `sku` appears only in the listener's line.
    NativeSide::Post("ConsumeOrder", *consume);
    Tell("store: consume " + sku + " answered");
}

void NativeStore::SetOnRequest(std::function<void(const std::string&)> onRequest) { State().onRequest = std::move(onRequest); }

// The listener stays set.
void NativeStore::Reset() { State().orders = 0; }

}  // namespace engine
