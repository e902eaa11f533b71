/*
 * Holds one currency's amount in memory and mirrors it, encrypted, into the first account row. The
 * constructor loads the amount; afterwards GetReward and SpendMoney change it, raise the shared
 * event, save a running battle and then call Write. Price lists go through FirstLacking, which
 * checks the whole list before Spend takes anything. The static functions find their currency by
 * searching the prop registry for a matching type.
 */
#include "game/commerce/MoneyInfo.h"

#include <fstream>
#include <map>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/prefs/Prefs.h"
#include "framework/assets/Language.h"
#include "framework/core/EncryptionHelper.h"
#include "framework/core/GameDebug.h"
#include "framework/core/TextNumbers.h"
#include "framework/data/PlayerInfo.h"
#include "framework/data/SqlData.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/CommonPopup.h"
#include "game/commerce/CashInfo.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/GemstoneInfo.h"
#include "game/commerce/MoneyAmount.h"
#include "game/level/BattleController.h"

namespace Game {
namespace {

// The index of the first cost its currency cannot pay, counting the earlier costs of the same
// currency, so a list that passes can be paid in full; -1 when all can be paid.
int32_t FirstLacking(const std::vector<Cost>& cost) {
    // Sums are kept per currency: with 100 cash held, costs of 60 and 50 cash reach 60 and then
    // 110, so index 1 is returned although each cost alone could be paid. The 64-bit sums keep
    // large int32 costs from overflowing.
    std::map<MoneyType, int64_t> running;
    for (size_t i = 0; i < cost.size(); ++i) {
        const MoneyInfo* entity = MoneyInfo::GetMoneyEntity(cost[i].type);
        int64_t& sum = running[cost[i].type];
        sum += cost[i].cost;
        // A currency without an entity and a negative cost both count as lacking, so a negative
        // price can never add money.
        if (!entity || cost[i].cost < 0 || sum > entity->count()) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace

Module::Delegate<MoneyType, int32_t>& MoneyInfo::onMoneyChanged() {
    // Built on first use and shared by all currencies; listeners tell them apart by the type
    // argument.
    static Module::Delegate<MoneyType, int32_t> changed;
    return changed;
}

MoneyInfo::MoneyInfo(std::shared_ptr<Module::PropData> row, const Columns& columns) : PropEntity(std::move(row)), m_columns(columns) { Load(); }

std::shared_ptr<Module::PlayerSaveData> MoneyInfo::AccountRow() {
    Module::SqlService<Module::PlayerSaveData>* service = nullptr;
    if (!Module::SqlData::TryGetValue(service) || service->tableList().empty()) return nullptr;
    return service->tableList().front();
}

// Runs inside the base constructor, where the derived currency does not exist yet, so messages
// take the name from m_columns instead of asking a virtual method. Each early return leaves
// m_count at its initial 0.
void MoneyInfo::Load() {
    const std::string& pid = Module::PlayerInfo::pid();
    if (pid.empty()) {
        Module::GameDebug::LogErrorFormat("MoneyInfo {0}: no player id, the amount is not read", m_columns.name);
        return;
    }
    const auto row = AccountRow();
    if (!row) {
        // Nothing saved yet: the account row comes with the start-up's game info.
        engine::Log::Info(fmt::format("MoneyInfo {}: no account row, the amount starts at 0", m_columns.name));
        return;
    }
    const std::optional<std::string>& text = (*row).*m_columns.amountField;
    // An absent or empty column means no amount was saved; it is not an error and nothing goes to
    // the side file.
    if (!text || text->empty()) return;
    const std::optional<std::string> plain = Module::EncryptionHelper::AesDecrypt(*text, pid);
    // Failed decryption and text that is no int32 end in the same empty value, so one branch
    // handles both.
    const std::optional<int32_t> value = plain ? Module::TextNumbers::ParseInteger<int32_t>(*plain) : std::nullopt;
    if (!value) {
        Module::GameDebug::LogErrorFormat("MoneyInfo: column {0} cannot be read ({1} characters); kept in {2}, the amount starts at 0",
                                          m_columns.amount, static_cast<int32_t>(text->size()), UnreadableFile);
        // The text must be copied out here, because the next Write replaces the column with the
        // new amount.
        KeepUnreadable(*text);
        return;
    }
    m_count = *value;
}

void MoneyInfo::KeepUnreadable(const std::string& text) const {
    const auto path = engine::Paths::PersistentData() / UnreadableFile;
    // Append mode keeps the texts of earlier failures; each line holds the time, the column name
    // and the text, separated by tabs.
    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << Module::TimeHelper::now().ToString() << '\t' << m_columns.amount << '\t' << text << '\n';
    if (!file) Module::GameDebug::LogErrorFormat("MoneyInfo: {0} could not be written", UnreadableFile);
}

std::optional<std::string> MoneyInfo::saveData() const {
    const std::string& pid = Module::PlayerInfo::pid();
    if (pid.empty()) return std::nullopt;
    return Module::EncryptionHelper::AesEncrypt(std::to_string(m_count), pid);
}

// The text is encrypted before any field is touched, so a missing player id leaves both the amount
// and the total in the row as they were. The total saturates at the int32 limit instead of
// wrapping.
void MoneyInfo::Write(int32_t Module::PlayerSaveData::*total, int32_t delta) {
    const auto row = AccountRow();
    if (!row) {
        Module::GameDebug::LogErrorFormat("MoneyInfo {0}: the player database holds no account row, the amount is not written", m_columns.name);
        return;
    }
    std::optional<std::string> text = saveData();
    if (!text) {
        Module::GameDebug::LogErrorFormat("MoneyInfo {0}: no player id, the amount is not written", m_columns.name);
        return;
    }
    (*row).*m_columns.amountField = std::move(text);
    (*row).*total = MoneyAmount::Saturate(int64_t{(*row).*total} + delta, m_columns.name);
    Module::SqlService<Module::PlayerSaveData>* service = nullptr;
    if (Module::SqlData::TryGetValue(service)) service->Update(std::vector<std::shared_ptr<Module::PlayerSaveData>>{row});
}

int32_t MoneyInfo::maxGetCount() const { return engine::Prefs::GetInt(m_columns.maxKey, 0); }
void MoneyInfo::maxGetCount(int32_t value) { engine::Prefs::SetInt(m_columns.maxKey, value); }

float MoneyInfo::GetReward(float rewardCount, int32_t editorid, const std::vector<std::string>& match, Module::RewardFlag flag) {
    PropEntity::GetReward(rewardCount, editorid, match, Module::RewardFlag::NoAudio);
    // The amount rounds the sum while the reported change truncates the grant: 10 held plus 2.6
    // gives 13, but the event and the earned total receive 2. The amount is set before the event,
    // so listeners that read count() see the new value.
    m_count = MoneyAmount::AddRounded(m_count, rewardCount, m_columns.name);
    const int32_t change = MoneyAmount::Truncate(rewardCount, m_columns.name);
    onMoneyChanged().Invoke(moneyType(), change);
    if (BattleController::HasInstance()) BattleController::Instance().Save(SaveFlag::None);
    Write(m_columns.earned, change);
    // NoRecord skips only the largest-grant preference; the amount, the event and the earned total
    // are handled as usual.
    if (!Module::HasFlag(flag, Module::RewardFlag::NoRecord) && rewardCount > static_cast<float>(maxGetCount())) maxGetCount(change);
    return rewardCount;
}

bool MoneyInfo::SpendMoney(int32_t spendCount) {
    // This check rules out negative spends and keeps the subtraction below from going under zero.
    if (!HasEnoughMoney(spendCount)) return false;
    const int32_t before = m_count;
    m_count -= spendCount;
    // The event carries the spent amount as a positive number, and m_count is already reduced when
    // listeners run.
    onMoneyChanged().Invoke(moneyType(), spendCount);
    if (BattleController::HasInstance()) BattleController::Instance().Save(SaveFlag::None);
    Write(m_columns.spent, before - m_count);
    return true;
}

MoneyType MoneyInfo::ConvertType(int32_t type) { return type == 2 ? MoneyType::Gemstone : MoneyType::Cash; }

// The returned pointer is borrowed: the entity stays owned by the registry list.
MoneyInfo* MoneyInfo::GetMoneyEntity(MoneyType type) {
    for (const auto& entity : PropEntity::entityList())
        if (auto* money = dynamic_cast<MoneyInfo*>(entity.get()); money && money->moneyType() == type) return money;
    return nullptr;
}

void MoneyInfo::OwnMoney(MoneyType type, int32_t count) {
    if (MoneyInfo* entity = GetMoneyEntity(type)) entity->GetReward(static_cast<float>(count), Module::RewardFlag::NoAudio);
}

bool MoneyInfo::Enough(const std::vector<Cost>& cost, MoneyInfo** lack) {
    const int32_t index = FirstLacking(cost);
    // A lacking currency without an entity also leaves lack null, so callers must judge by the
    // returned bool and not by the pointer.
    if (lack) *lack = index < 0 ? nullptr : GetMoneyEntity(cost[static_cast<size_t>(index)].type);
    return index < 0;
}

bool MoneyInfo::Spend(MoneySpendFlag flag, const std::vector<Cost>& cost) {
    if (cost.empty()) return false;
    // The whole list is checked before the first payment; a later cost that cannot be met
    // therefore stops the spend while all amounts are untouched.
    if (const int32_t index = FirstLacking(cost); index >= 0) {
        if (!HasFlag(flag, MoneySpendFlag::NotToShop)) ShowLackMoney(cost[static_cast<size_t>(index)].type);
        return false;
    }
    // Costs are paid one by one, so a list with two entries of the same currency raises two events
    // and writes the row twice.
    for (const Cost& c : cost) {
        MoneyInfo* entity = GetMoneyEntity(c.type);
        if (!entity || !entity->SpendMoney(c.cost)) return false;
    }
    return true;
}

void MoneyInfo::ShowLackMoney(MoneyType moneyType) {
    // Any type other than Cash gets the gem text.
    const char* text = moneyType == MoneyType::Cash ? LackCashId : LackGemId;
    std::vector<Module::PupupOption> options;
    options.emplace_back([] { Commercialize::OpenStore(); }, Module::Language::GetContent(StoreOptionId));
    Module::CommonPopup::Popup(Module::Language::GetContent(LackTitleId), Module::Language::GetContent(text), nullptr, std::move(options));
}

void MoneyInfo::RegisterKinds() {
    PropEntity::RegisterKind("CashInfo", [](std::shared_ptr<Module::PropData> row) { return std::make_unique<CashInfo>(std::move(row)); });
    PropEntity::RegisterKind("GemstoneInfo", [](std::shared_ptr<Module::PropData> row) { return std::make_unique<GemstoneInfo>(std::move(row)); });
}

// Drops the listeners of all currencies at once; the amounts held are not changed.
void MoneyInfo::Reset() { onMoneyChanged().Clear(); }

}  // namespace Game
