#include "game/screens/RewardUI.h"

#include <string>
#include <utility>

#include "framework/ui/UIController.h"

namespace Game {

void RewardUI::OpenRewardUI(std::shared_ptr<Module::IRewardObject> reward) {
    Module::UIController::Instance().Popup(std::string(WindowName), Module::UITweenType::None, Module::UIArgs{std::move(reward)});
}

}  // namespace Game
