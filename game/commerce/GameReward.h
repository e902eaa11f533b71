#pragma once
// The priced reward of a merchant row: its contents, granted only after the row's cash and
// gemstone costs are paid. A row with neither price nor advertisement grants nothing (logged).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/tables/ConfigCommerceTables.h"
#include "game/commerce/Cost.h"
#include "game/commerce/IRewardBag.h"

namespace Game {

class GameReward : public IRewardBag {
public:
    // product 1; one content per reward id; the cash cost, then the gemstone cost, when non-zero.
    explicit GameReward(std::shared_ptr<Module::IGameRewardData> data);

    // The row.
    const std::shared_ptr<Module::IGameRewardData>& dbData() const { return m_dbData; }
    // The costs; none when the row has neither price.
    const std::optional<std::vector<Cost>>& cost() const { return m_cost; }

    float product() override { return m_product; }
    void product(float value) override { m_product = value; }
    const Contents& content() override { return m_content; }
    // The first non-zero code among the contents; else 0.
    int32_t stationCode() override;
    // Pays the costs (the lack popup and 0 when short), then grants every content with
    // rewardCount itself; answers the single content's grant, else rewardCount; 0 for none.
    float GetReward(float rewardCount, Module::RewardFlag flag) override;
    // "Cost": the first cost's currency's "Normal" icon; "Normal": the row's icon; others: the
    // first content's icon of that type.
    void GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) override;
    // "Title", "rewardCount", "GetDes"; other types "".
    std::string GetText(std::string_view type) override;
    // The row id.
    std::string ToString() const;

private:
    // The single content's text of a type; "" (logged) for another number of contents.
    std::string SingleText(std::string_view type);

    std::shared_ptr<Module::IGameRewardData> m_dbData;
    Contents m_content;
    std::optional<std::vector<Cost>> m_cost;
    float m_product = 1;
};

}  // namespace Game
