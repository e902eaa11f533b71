#pragma once
// A currency: a prop entity that holds the amount the player owns. Every gain and spend rewrites
// the first account row at once (the amount encrypted under the player id, the running totals)
// and raises onMoneyChanged; screens spend price lists through Spend, which shows the lack popup
// leading to the store.
//
// An amount that cannot be read (not decryptable under the player id, not a whole number) is kept
// in "<persistent>/Currency.unreadable" before play goes on from 0, so a later write never destroys
// it unseen. Without a player id nothing is read or written.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Delegate.h"
#include "framework/data/tables/PlayerSaveTables.h"
#include "game/commerce/Cost.h"
#include "game/commerce/MoneyType.h"
#include "game/level/PropEntity.h"

namespace Game {

class MoneyInfo : public PropEntity {
public:
    // The file that keeps amounts that could not be read.
    static constexpr const char* UnreadableFile = "Currency.unreadable";
    static constexpr const char* LackTitleId = "701";
    static constexpr const char* LackCashId = "1716";
    static constexpr const char* LackGemId = "1717";
    static constexpr const char* StoreOptionId = "702";

    // Raised after every gain (the amount truncated toward zero) and spend (the amount spent).
    static Module::Delegate<MoneyType, int32_t>& onMoneyChanged();

    // The amount held.
    int32_t count() const { return m_count; }

    // --- the currency's slots ---
    virtual MoneyType moneyType() const = 0;
    // The largest single grant so far (preference, missing reads 0).
    virtual int32_t maxGetCount() const;
    virtual void maxGetCount(int32_t value);
    // Takes spendCount; false (nothing changes) when it is negative or more than the amount.
    virtual bool SpendMoney(int32_t spendCount);

    // The gain: the prop grant (always NoAudio), the amount, the event, the run's save, the row,
    // the largest grant unless NoRecord; answers rewardCount.
    float GetReward(float rewardCount, int32_t editorid, const std::vector<std::string>& match, Module::RewardFlag flag) override;
    using PropEntity::GetReward;
    // A gain shows on the HUD when put into the bag.
    bool showDropGain() const override { return true; }

    // 0 <= spendCount <= count.
    bool HasEnoughMoney(int32_t spendCount) const { return spendCount >= 0 && m_count >= spendCount; }
    // The encrypted text of the amount; none without a player id.
    std::optional<std::string> saveData() const;

    // The account columns of a currency.
    struct Columns {
        const char* name;                                     // the currency's name in messages
        const char* amount;                                   // the encrypted amount column
        std::optional<std::string> Module::PlayerSaveData::*amountField;
        int32_t Module::PlayerSaveData::*earned;              // total earned
        int32_t Module::PlayerSaveData::*spent;               // total spent
        const char* maxKey;                                   // the largest-grant preference
    };

    // --- statics ---
    // The currency code of the talent and weapon-part tables: 2 Gemstone, anything else Cash.
    static MoneyType ConvertType(int32_t type);
    // The first currency entity of the registry of that type; null when none.
    static MoneyInfo* GetMoneyEntity(MoneyType type);
    // Grants count of the currency (NoAudio).
    static void OwnMoney(MoneyType type, int32_t count);
    // The first cost its currency cannot pay gives false and its entity in lack; else true.
    static bool Enough(const std::vector<Cost>& cost, MoneyInfo** lack = nullptr);
    // Pays the list: false for an empty list; every cost is checked first (the lack popup unless
    // NotToShop), so a false result never leaves the list half paid.
    static bool Spend(MoneySpendFlag flag, const std::vector<Cost>& cost);
    // The lack popup: title 701, text 1716 (cash) or 1717, one option 702 that opens the store.
    static void ShowLackMoney(MoneyType moneyType);
    // Registers the currency classes in the prop registry ("CashInfo", "GemstoneInfo").
    static void RegisterKinds();
    // Forgets the listeners (tests; a new process).
    static void Reset();

protected:
    // Reads the amount from the first account row.
    MoneyInfo(std::shared_ptr<Module::PropData> row, const Columns& columns);

private:
    // The first account row; null when none.
    static std::shared_ptr<Module::PlayerSaveData> AccountRow();
    void Load();
    // Writes the amount and adds to a total; nothing without a player id.
    void Write(int32_t Module::PlayerSaveData::*total, int32_t delta);
    // Keeps an unreadable text in the side file.
    void KeepUnreadable(const std::string& text) const;

    const Columns& m_columns;
    int32_t m_count = 0;
};

}  // namespace Game
