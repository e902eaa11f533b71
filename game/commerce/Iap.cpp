/*
 * Creates and caches one offer per row, and supplies the attempt steps that the offer kinds share.
 * An attempt goes through Begin, then End, then CallBack; End comes first so that the callback
 * finds no attempt in progress and may start another. The registry and its two listener delegates
 * are shared by all offers, while the current attempt and the obtained count belong to each offer.
 */
#include "game/commerce/Iap.h"

#include <map>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/core/StringFormat.h"
#include "framework/time/TimeHelper.h"
#include "game/commerce/AdsIap.h"
#include "game/commerce/Currency.h"

namespace Game {
namespace {

// list keeps creation order and byRow finds duplicates; both hold the same offers, so they must be
// filled and cleared together.
struct Registry {
    std::vector<std::shared_ptr<Iap>> list;
    std::map<std::pair<std::type_index, int32_t>, std::shared_ptr<Iap>> byRow;
    Module::Delegate<IapResultPtr> before;
    Module::Delegate<IapResultPtr> after;
};

Registry& Offers() {
    static Registry registry;
    return registry;
}

// The order of the casts decides the kind: a row that implements both ICurrencyData and IAdsData
// becomes a Currency.
std::shared_ptr<Iap> MakeIap(const std::shared_ptr<Module::IapSqlData>& row) {
    if (std::dynamic_pointer_cast<Module::ICurrencyData>(row)) return std::make_shared<Currency>(row);
    if (auto ads = std::dynamic_pointer_cast<Module::IAdsData>(row)) {
        return std::make_shared<AdsIap>(row, static_cast<AdsType>(ads->adsType), Module::SDK::E_InitializeAdType::Static);
    }
    if (std::dynamic_pointer_cast<Module::ISubscribeData>(row)) return std::make_shared<Subscribe>(row);
    return std::make_shared<FreeIap>(row);
}

}  // namespace

Iap::Iap(std::shared_ptr<Module::IapSqlData> row) : m_dbData(std::move(row)) {}

std::shared_ptr<Iap> Iap::GetIap(const std::shared_ptr<Module::IapSqlData>& row) {
    if (!row) return nullptr;
    Registry& offers = Offers();
    // The key uses the row's dynamic type, so rows with ID 5 in two different tables get separate
    // offers.
    const auto key = std::make_pair(std::type_index(typeid(*row)), row->ID);
    if (auto it = offers.byRow.find(key); it != offers.byRow.end()) return it->second;
    std::shared_ptr<Iap> iap = MakeIap(row);
    offers.byRow.emplace(key, iap);
    offers.list.push_back(iap);
    return iap;
}

std::shared_ptr<Currency> Iap::GetIapBySku(std::string_view sku) {
    for (const auto& iap : Offers().list) {
        auto currency = std::dynamic_pointer_cast<Currency>(iap);
        if (currency && currency->sku() == sku) return currency;
    }
    return nullptr;
}

const std::vector<std::shared_ptr<Iap>>& Iap::IapDic() { return Offers().list; }
Module::Delegate<IapResultPtr>& Iap::onResultIapBeforeCall() { return Offers().before; }
Module::Delegate<IapResultPtr>& Iap::onResultIapAfterCall() { return Offers().after; }

void Iap::Reset() {
    Registry& offers = Offers();
    offers.list.clear();
    offers.byRow.clear();
    offers.before = {};
    offers.after = {};
}

void Iap::getCount(int32_t value) {
    // The stored counters outlive the process while m_getCount starts at 0, so only the change is
    // added. Going from 2 to 3 with a stored total of 10 and 4 for today gives 11 and 5, or 11 and
    // 1 on a new day.
    const int32_t difference = value - m_getCount;
    m_getCount = value;
    const std::string total = Module::StringFormat::Format("Iap{0}totalCount", id());
    const std::string today = Module::StringFormat::Format("Iap{0}todayCount", id());
    Module::LocalFileMgr::SetInt(total, Module::LocalFileMgr::GetInt(total) + difference);
    int32_t todayCount = Module::LocalFileMgr::GetInt(today);
    if (Module::TimeHelper::IsNewDay(today)) todayCount = 0;
    Module::LocalFileMgr::SetInt(today, todayCount + difference);
}

std::optional<std::string> Iap::OnTryGetReward(Callback callback, IapResultPtr result, bool skipConsume) {
    Begin(std::move(callback), std::move(result), skipConsume);
    return std::nullopt;
}

Iap::AttemptPtr Iap::Begin(Callback callback, IapResultPtr result, bool skipConsume) {
    auto attempt = std::make_shared<Attempt>();
    attempt->result = std::move(result);
    attempt->callback = std::move(callback);
    if (attempt->result) attempt->result->skipConsume = skipConsume;
    // Replaces the current attempt without ending it; the older record lives on for as long as a
    // handler holds it.
    m_attempt = attempt;
    return attempt;
}

void Iap::End(const AttemptPtr& attempt) {
    attempt->done = true;
    // An older attempt that ends late must not clear the newer one.
    if (m_attempt == attempt) m_attempt.reset();
}

void Iap::CallBack(const AttemptPtr& attempt) {
    // Read once, so the callback cannot change whether the after-listeners follow the
    // before-listeners.
    const bool normal = iapState() == IapState::Normal;
    if (normal) onResultIapBeforeCall().Invoke(attempt->result);
    if (attempt->callback) attempt->callback(attempt->result);
    if (normal) onResultIapAfterCall().Invoke(attempt->result);
}

void Iap::PauseAudio(Attempt& attempt) {
    attempt.pausedAudio = true;
    engine::AudioListener::SetPause(true);
}

void Iap::ResumeAudio(Attempt& attempt) {
    // The flag makes a second call harmless and leaves a pause alone that this attempt did not
    // start.
    if (!attempt.pausedAudio) return;
    attempt.pausedAudio = false;
    engine::AudioListener::SetPause(false);
}

std::optional<std::string> FreeIap::OnTryGetReward(Callback callback, IapResultPtr result, bool skipConsume) {
    AttemptPtr attempt = Begin(std::move(callback), std::move(result), skipConsume);
    // Counted before the callback, which therefore already sees the new count.
    getCount(getCount() + 1);
    if (attempt->result) attempt->result->result = IapResultMessage::Success;
    End(attempt);
    CallBack(attempt);
    return std::nullopt;
}

}  // namespace Game
