#pragma once
// The reward-received popup: every granting path opens it with the granted object.
#include <memory>
#include <string_view>

#include "framework/actor/IRewardObject.h"

namespace Game {

class RewardUI {
public:
    // The popup's window name.
    static constexpr std::string_view WindowName = "RewardUI";

    // Pops up "RewardUI" (no transition) with the reward as its only argument.
    static void OpenRewardUI(std::shared_ptr<Module::IRewardObject> reward);
};

}  // namespace Game
