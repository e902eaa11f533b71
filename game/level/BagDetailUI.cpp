/*
 * Shows one of an item's two descriptions in a panel that its back button hides.
 */
#include "game/level/BagDetailUI.h"

#include "engine/core/SceneObject.h"
#include "game/level/BagItem.h"
#include "game/level/PropEntity.h"

namespace Game {

void BagDetailUI::Start() {
    Module::UIBtnBase* button = back.Get();
    if (!button) return;
    const engine::Ref<BagDetailUI> self(this);
    // The Ref is resolved at each press, so a press without a live panel does nothing.
    button->AddListener([self] {
        if (BagDetailUI* panel = self.Get()) panel->gameObject()->SetActive(false);
    });
}

void BagDetailUI::Refresh(BagItem* item, int32_t from) {
    Module::Label* label = description.Get();
    // With an incomplete item the label keeps its previous text.
    if (!label || !item || !item->entity || !item->entity->dbData) return;
    const Module::PropData& row = *item->entity->dbData;
    label->SetKey(from == 1 ? row.bagDes : row.des, Module::LabelFlag::None);
}

}  // namespace Game
