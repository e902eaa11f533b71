/*
 * Keeps a label equal to the count of one currency, writing it once at Awake and again on each
 * money event that names that currency.
 */
#include "game/screens/UIMoney.h"

#include <string>

#include "engine/core/Screen.h"
#include "framework/core/Tools.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/MoneyInfo.h"

namespace Game {

void UIMoney::Awake() {
    Show();
    const engine::Ref<UIMoney> self(this);
    // The handler goes through the Ref instead of `this`, so a counter that no longer resolves is
    // skipped.
    m_changed = MoneyInfo::onMoneyChanged().Subscribe([self](MoneyType type, int32_t) {
        UIMoney* counter = self.Get();
        if (counter && type == counter->moneyType) counter->Show();
    });
    if (Module::UIBtnBase* b = plusBtn.Get()) b->AddListener([] { Commercialize::OpenStore(); });
    transform()->SetLocalScale(Module::Tools::GetScreenScale(engine::Screen::width(), engine::Screen::height()));
}

void UIMoney::OnDestroy() { m_changed.Reset(); }

void UIMoney::Show() {
    // No entity for the currency reads as 0.
    const MoneyInfo* money = MoneyInfo::GetMoneyEntity(moneyType);
    if (engine::Text* t = moneyCount.Get()) t->text = std::to_string(money ? money->count() : 0);
}

}  // namespace Game
