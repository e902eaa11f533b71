#pragma once
// CollectionItem: one collection entry's cell on a collection page: the found icon, the lock
// mark while not found, the "new" mark while newly found, and a toggle of the page's group that
// is pressable only while the icon shows.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIToggle.h"
#include "framework/ui/UIToggleGroup.h"

namespace Game {

class Collection;

class CollectionItem : public engine::Behaviour {
public:
    static constexpr const char* Path = "UI/CollectionUI/CollectionItem.prefab";

    // Layout.
    engine::Ref<engine::SceneObject> tipObj;    // the "new" mark
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::SceneObject> lockIcon;
    engine::Ref<Module::UIToggle> toggle;
    // Run time.
    Collection* target = nullptr;
    int32_t sortIndex = 0;

    // Joins `group`, keeps the entry and loads the entity's found-state icon into `icon`.
    void Init(Collection* collection, Module::UIToggleGroup* group);
    // The marks and the toggle follow the entry's state.
    void Refesh();
    // The entry is found (Get or NewGet).
    bool isGet() const;
};

}  // namespace Game
