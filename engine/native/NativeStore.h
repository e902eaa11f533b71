#pragma once
// The headless payment side. The game's payment bridge tells it of each request (there is no Java
// manager to call); it answers from the payment answers of NativeAnswers with native messages to
// the receiver object, delivered at the next frame:
// - Buy(sku, key, type): with an answer, "PayCallBack" "True|sku|type|||ORD.<n>|key" (or
//   "False|..."), n counting the purchases answered since the side was installed;
// - QuerySkuDetails("inApp"): one "QuerySkuDetails" "price|sku" per scripted price; other kinds
//   get nothing;
// - QueryPurchases("inApp"): one "RecoveryOrder" "order|sku" per unfinished order;
// - ConsumeOrder(sku): with an answer, "ConsumeOrder" with it.
// Each request is told, as one line ("store: buy com.tomb.pack1 answered True, order ORD.1"),
// to the listener set with SetOnRequest (the runner prints them).
#include <functional>
#include <string>

namespace engine {

class NativeStore {
public:
    static void Buy(const std::string& sku, const std::string& key, const std::string& type);
    static void QuerySkuDetails(const std::string& type);
    static void QueryPurchases(const std::string& type);
    static void ConsumeOrder(const std::string& sku);

    // Told of every request as a line; empty: nobody.
    static void SetOnRequest(std::function<void(const std::string&)> onRequest);
    // Forgets the order counter (NativeSide::Reset calls it).
    static void Reset();
};

}  // namespace engine
