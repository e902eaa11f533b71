#pragma once
// One entry of a reward bag: a grantable object (or none, when its id resolved to nothing) with
// the count written in the row and the count last granted.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/actor/IRewardObject.h"

namespace Game {

class RewardContent : public virtual Module::IRewardObject {
public:
    // dbCount = finalCount = count.
    RewardContent(std::shared_ptr<Module::IRewardObject> reward, float count);

    // The object granted; null when the id resolved to nothing.
    const std::shared_ptr<Module::IRewardObject>& reward() const { return m_reward; }
    // The count written in the row.
    float dbCount() const { return m_dbCount; }
    // The count last granted (dbCount until the first grant).
    float finalCount() const { return m_finalCount; }

    // The reward object's code; 0 without one.
    int32_t stationCode() override;
    // Grants dbCount × rewardCount of the object and remembers it as finalCount; 0 without one.
    float GetReward(float rewardCount, Module::RewardFlag flag) override;
    // The object's icon of that type (nothing without an object).
    void GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) override;
    // The object's text of that type as a format whose {0} is finalCount; "" without an object.
    std::string GetText(std::string_view type) override;

private:
    std::shared_ptr<Module::IRewardObject> m_reward;
    float m_dbCount;
    float m_finalCount;
};

}  // namespace Game
