#pragma once
// UIMoney: the counter of one currency that layouts place wherever money is shown. It follows
// every change of its own currency (the other one leaves it alone); "+" opens the store.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/Delegate.h"
#include "framework/ui/UIBtnBase.h"
#include "game/commerce/MoneyType.h"

namespace Game {

class UIMoney final : public engine::Behaviour {
public:
    engine::Ref<Module::UIBtnBase> plusBtn;
    engine::Ref<engine::Text> moneyCount;
    MoneyType moneyType = MoneyType::Cash;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show();
    Module::Subscription m_changed;
};

}  // namespace Game
