#pragma once
// BagDetailUI: an item's description panel: its back button hides it; Refresh shows the row's
// bag description (from 1) or its plain description.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ui/Label.h"
#include "framework/ui/UIBtnBase.h"

namespace Game {

class BagItem;

class BagDetailUI : public engine::Behaviour {
public:
    engine::Ref<Module::UIBtnBase> back;
    engine::Ref<Module::Label> description;

    // The description label takes the row's "bagDes" key when from is 1, else its "des" key.
    void Refresh(BagItem* item, int32_t from);

protected:
    void Start() override;
};

}  // namespace Game
