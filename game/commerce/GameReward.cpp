/*
 * Turns a configuration row into a bundle that can be bought: the constructor parses the '_' lists
 * into contents and the two cost columns into an optional price, and GetReward takes the payment
 * before it grants. Icons and texts come from the row or from the first content. A null row gives
 * an empty bundle without a price, which grants nothing and has no texts.
 */
#include "game/commerce/GameReward.h"

#include "framework/assets/Language.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/core/StringFormat.h"
#include "framework/core/TextDigits.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/MoneyInfo.h"

namespace Game {

GameReward::GameReward(std::shared_ptr<Module::IGameRewardData> data) : m_dbData(std::move(data)) {
    if (!m_dbData) return;
    const std::vector<std::string_view> ids = Module::SplitKeepEmpty(m_dbData->rewardId, '_');
    const std::vector<std::string_view> counts = Module::SplitKeepEmpty(m_dbData->rewardCount, '_');
    if (!m_dbData->rewardId.empty()) {
        for (size_t i = 0; i < ids.size(); ++i) {
            // Ids "20001_20012" with counts "5" give contents of 5 and 0, as a missing count reads
            // as 0.
            const int32_t count = i < counts.size() ? Module::ExtendUtil::ToInt(counts[i]) : 0;
            m_content.push_back(Commercialize::GetRewardContent(Module::ExtendUtil::ToInt(ids[i]), static_cast<float>(count)));
        }
    }
    // m_cost stays unset when both columns are 0, so a price that is set has at least one entry
    // and GetReward may call front() on it.
    if (m_dbData->cashCost != 0 || m_dbData->gemCost != 0) {
        m_cost.emplace();
        if (m_dbData->cashCost != 0) m_cost->emplace_back(MoneyType::Cash, m_dbData->cashCost);
        if (m_dbData->gemCost != 0) m_cost->emplace_back(MoneyType::Gemstone, m_dbData->gemCost);
    }
}

// The first non-zero code in content order speaks for the bundle: codes 0, 2, 3 answer 2. Null
// contents are skipped, and an empty bundle answers 0.
int32_t GameReward::stationCode() {
    for (const auto& c : m_content)
        if (c)
            if (const int32_t code = c->stationCode(); code != 0) return code;
    return 0;
}

float GameReward::GetReward(float rewardCount, Module::RewardFlag flag) {
    if (m_cost) {
        MoneyInfo* lack = nullptr;
        if (!MoneyInfo::Enough(*m_cost, &lack)) {
            // When Enough names no lacking currency, the notice falls back on the first entry of
            // the price.
            MoneyInfo::ShowLackMoney(lack ? lack->moneyType() : m_cost->front().type);
            return 0;
        }
        // Paying comes before the grants, so a refused Spend leaves every content ungranted.
        if (!MoneyInfo::Spend(MoneySpendFlag::None, *m_cost)) return 0;
    } else {
        // Goods are never free by accident: a row without a price must be an advertisement's.
        const auto merchant = std::dynamic_pointer_cast<Module::JessicaData>(m_dbData);
        if (!merchant || merchant->adsId == 0) {
            Module::GameDebug::LogErrorFormat("GameReward {0}: a merchant row with neither price nor advertisement; nothing granted", ToString());
            return 0;
        }
    }
    if (m_content.empty()) return 0;
    // A single content answers with what it granted itself; a larger bundle answers rewardCount,
    // not a sum over its contents.
    if (m_content.size() == 1) return m_content[0] ? m_content[0]->GetReward(rewardCount, flag) : 0;
    for (const auto& c : m_content)
        if (c) c->GetReward(rewardCount, flag);
    return rewardCount;
}

void GameReward::GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    if (type == "Cost") {
        // Without a price the callback is not called at all.
        if (!m_cost || m_cost->empty()) return;
        if (MoneyInfo* money = MoneyInfo::GetMoneyEntity(m_cost->front().type)) money->GetIcon("Normal", std::move(callback));
        return;
    }
    if (type == "Normal") {
        if (m_dbData) Module::SpriteLoader::LoadIcon(m_dbData->Icon, std::move(callback), true);
        return;
    }
    if (!m_content.empty() && m_content[0]) m_content[0]->GetIcon(type, std::move(callback));
}

// Only a bundle of exactly one non-null content has a text of its own; any other is logged and
// gives an empty text.
std::string GameReward::SingleText(std::string_view type) {
    if (m_content.size() == 1 && m_content[0]) return m_content[0]->GetText(type);
    Module::GameDebug::LogErrorFormat("IapData{0}奖励数量{1},无法获取图标", ToString(), static_cast<int32_t>(m_content.size()));
    return {};
}

std::string GameReward::GetText(std::string_view type) {
    if (!m_dbData) return {};
    if (type == "Title") return m_dbData->title.empty() ? SingleText(type) : Module::Language::GetContent(m_dbData->title);
    if (type == "rewardCount") {
        if (m_content.empty() || !m_content[0]) return {};
        // Shows the first content's count, even when the bundle holds several.
        return "×" + Module::StringFormat::Format("{0}", m_content[0]->finalCount());
    }
    if (type == "GetDes") return SingleText(type);
    return {};
}

std::string GameReward::ToString() const { return m_dbData ? std::to_string(m_dbData->ID) : std::string(); }

}  // namespace Game
