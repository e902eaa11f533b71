#pragma once
// CollectionSkinItem: one weapon skin's cell in the collection's detail panel: the skin's icon,
// a lock while not owned, a mark while equipped, and a button the panel listens to.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIToggle.h"

namespace Game {

class SkinEntity;

class CollectionSkinItem : public engine::Behaviour {
public:
    static constexpr const char* Path = "UI/CollectionUI/CollectionSkinItem.prefab";

    // Layout.
    engine::Ref<Module::UIToggle> toggle;
    engine::Ref<Module::UIBtnBase> btn;
    engine::Ref<engine::Image> skinIcon, lockIcon, equipICon;
    // Run time.
    SkinEntity* skin = nullptr;

    // Keeps the skin and loads its "Normal" icon into skinIcon.
    void Init(SkinEntity* skinEntity);
    // The lock shows while the skin is not owned, the mark while it is equipped.
    void Refesh();
};

}  // namespace Game
