#pragma once
// CollectionPropShow: the collection screen's detail panel. It shows the selected entry's name
// and, for a weapon, the weapon's skin cells, through which the player equips a found skin; a
// skin not owned yet shows its lock text in the message box.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIToggleGroup.h"
#include "game/progression/CollectionSkinItem.h"

namespace Game {

class CollectionItem;
class PropEntity;

class CollectionPropShow : public engine::Behaviour {
public:
    // The message box's title and button keys for a skin not owned yet.
    static constexpr const char* LockTitleKey = "701";
    static constexpr const char* LockButtonKey = "702";

    std::string skinItemPath = CollectionSkinItem::Path;
    engine::Ref<engine::Text> propName;             // layout
    engine::Ref<engine::SceneObject> skinItemRoot;  // layout: the skin area
    engine::Ref<engine::Transform> itemGrid;        // layout: the skin cells' parent
    // The skin cells of each weapon entry by prop row id, at their skins' positions (a cell not
    // arrived yet is null).
    std::map<int32_t, std::vector<CollectionSkinItem*>> weaponSkinDic;
    int32_t dicKey = 0;  // the weapon whose cells are shown; 0 for none
    engine::Ref<Module::UIToggleGroup> group;

    // Creates the skin cells of a weapon entry (hidden); a weapon without skins adds nothing.
    void AddWeaponSkin(PropEntity* collection);
    // Shows the entry (its name, a weapon's skins), or hides the panel for none.
    void RefeshProp(CollectionItem* item);
    // A skin cell was pressed: a found skin is equipped, a locked one explains itself.
    void OnClickItem(CollectionSkinItem* item);

private:
    void ShowCells(int32_t key, bool show);
};

}  // namespace Game
