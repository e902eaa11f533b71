#pragma once
// LimitRewardCancleUI: the two buttons of the limited offer window's leave confirmation layout.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ui/UIBtnBase.h"

namespace Game {

class LimitRewardCancleUI : public engine::Behaviour {
public:
    engine::Ref<Module::UIBtnBase> ok;
    engine::Ref<Module::UIBtnBase> cancle;
};

}  // namespace Game
