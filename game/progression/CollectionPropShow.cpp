/*
 * Loads a weapon's skin cells once, hidden in a shared grid, and afterwards only switches them on
 * and off. AddWeaponSkin reserves one empty slot per skin under the weapon's row id, and the load
 * callbacks fill the slots in whatever order they finish. RefeshProp hides the last weapon's cells
 * and records the new one in dicKey, which a late cell checks to decide whether to show itself. A
 * press on a cell comes back to OnClickItem, which changes the weapon's skin and redraws the shown
 * cells.
 */
#include "game/progression/CollectionPropShow.h"

#include <memory>
#include <string>

#include "framework/assets/AssetLoad.h"
#include "framework/assets/Language.h"
#include "framework/ui/CommonPopup.h"
#include "game/player/SkinEntity.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"
#include "game/progression/Collection.h"
#include "game/progression/CollectionItem.h"

namespace Game {
namespace {

constexpr int32_t WeaponType = 3;  // the collection kind of weapons

// Cells take their skin's place whatever the order they arrive in: cell i goes right after the
// nearest arrived cell of a lower skin, else right before the nearest of a higher one (the grid
// also holds other weapons' cells, so positions are relative to the weapon's own cells).
void PlaceAmong(const std::vector<CollectionSkinItem*>& list, size_t i) {
    engine::Transform* cell = list[i]->transform();
    for (size_t k = i; k-- > 0;) {
        if (!list[k]) continue;
        const int32_t after = list[k]->transform()->GetSiblingIndex();
        // Moving a cell that stands before its neighbour first closes the gap it leaves, so the
        // neighbour slides down by one. With the neighbour at 4, a cell from 7 goes to 5, while a
        // cell from 2 goes to 4, as the neighbour is then at 3.
        cell->SetSiblingIndex(cell->GetSiblingIndex() > after ? after + 1 : after);
        return;
    }
    for (size_t k = i + 1; k < list.size(); ++k) {
        if (!list[k]) continue;
        const int32_t before = list[k]->transform()->GetSiblingIndex();
        // The mirror case: with the neighbour at 5, a cell from 9 takes 5 and pushes it to 6,
        // while a cell from 2 takes 4 and the neighbour ends at 5 again.
        cell->SetSiblingIndex(cell->GetSiblingIndex() < before ? before - 1 : before);
        return;
    }
}

}  // namespace

void CollectionPropShow::AddWeaponSkin(PropEntity* collection) {
    if (!group) {
        if (engine::Transform* grid = itemGrid.Get()) group = engine::Ref<Module::UIToggleGroup>(grid->gameObject()->GetComponent<Module::UIToggleGroup>());
    }
    auto* weapon = dynamic_cast<WeaponEntity*>(collection);
    // Returning before weaponSkinDic is touched matters: RefeshProp takes the mere presence of a
    // key as a sign that the weapon has cells.
    if (!weapon || weapon->weaponSkins.empty()) return;
    const int32_t key = weapon->dbData->ID;
    std::vector<CollectionSkinItem*>& cells = weaponSkinDic[key];
    // The slots exist as nulls before the first load starts, so a callback can store its cell by
    // skin index and PlaceAmong can skip those still loading.
    cells.resize(weapon->weaponSkins.size(), nullptr);
    for (size_t i = 0; i < weapon->weaponSkins.size(); ++i) {
        SkinEntity* skin = weapon->weaponSkins[i];
        Module::AssetLoad::LoadGameObject<CollectionSkinItem>(
            skinItemPath, itemGrid.Get(),
            std::function<void(CollectionSkinItem*)>([self = engine::Ref<CollectionPropShow>(this), key, i, skin](CollectionSkinItem* cell) {
                // The panel may be gone by the time the prefab arrives, so it is reached through a
                // Ref and not through a captured this.
                CollectionPropShow* show = self.Get();
                if (!show || !cell) return;
                // A cell starts hidden, since another entry may be on show by now; the dicKey test
                // below switches it on if its weapon is the current one.
                cell->gameObject()->SetActive(false);
                if (Module::UIBtnBase* btn = cell->btn.Get()) {
                    btn->AddListener([self, cellRef = engine::Ref<CollectionSkinItem>(cell)] {
                        CollectionPropShow* panel = self.Get();
                        if (CollectionSkinItem* c = cellRef.Get(); panel && c) panel->OnClickItem(c);
                    });
                }
                if (Module::UIToggle* toggle = cell->toggle.Get(); toggle && show->group) toggle->SetGroup(show->group.Get());
                cell->Init(skin);
                std::vector<CollectionSkinItem*>& list = show->weaponSkinDic[key];
                if (list.size() <= i) list.resize(i + 1, nullptr);
                list[i] = cell;
                PlaceAmong(list, i);
                // RefeshProp has already run for this weapon and passed over the empty slot, so
                // the cell must refresh and show itself.
                if (show->dicKey == key) {
                    cell->Refesh();
                    cell->gameObject()->SetActive(true);
                }
            }));
    }
}

void CollectionPropShow::ShowCells(int32_t key, bool show) {
    const auto it = weaponSkinDic.find(key);
    if (it == weaponSkinDic.end()) return;
    for (CollectionSkinItem* cell : it->second) {
        if (!cell) continue;
        if (show) cell->Refesh();
        cell->gameObject()->SetActive(show);
    }
}

void CollectionPropShow::RefeshProp(CollectionItem* item) {
    if (!item || !item->target) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    PropEntity* entity = item->target->target();
    if (engine::Text* name = propName.Get()) name->text = Module::Language::GetContent(entity->dbData->title);
    // The old cells are hidden while dicKey still names them; clearing it afterwards also stops
    // late cells of that weapon from appearing under the new entry.
    if (dicKey != 0) ShowCells(dicKey, false);
    dicKey = 0;
    if (entity->collectionType() == WeaponType) {
        const int32_t key = entity->dbData->ID;
        if (weaponSkinDic.contains(key)) {
            dicKey = key;
            ShowCells(key, true);
        }
        const auto* weapon = dynamic_cast<const WeaponEntity*>(entity);
        // The area depends on the weapon's skin list and not on loaded cells, so it opens even
        // while the cells are still on their way.
        if (engine::SceneObject* root = skinItemRoot.Get()) root->SetActive(weapon && !weapon->weaponSkins.empty());
    } else if (engine::SceneObject* root = skinItemRoot.Get()) {
        root->SetActive(false);
    }
}

void CollectionPropShow::OnClickItem(CollectionSkinItem* item) {
    if (!item || !item->skin) return;
    SkinEntity* skin = item->skin;
    if (skin->collectionStation == Module::SkinStation::UnGet) {
        const std::string lockText = skin->dbData ? Module::Language::GetContent(std::to_string(skin->dbData->lockDes)) : std::string();
        Module::CommonPopup::Popup(Module::Language::GetContent(LockTitleKey), lockText, nullptr,
                                   {Module::PupupOption(nullptr, Module::Language::GetContent(LockButtonKey))});
        return;
    }
    // Pressing the skin already equipped changes nothing; the cells are merely redrawn below.
    if (skin->collectionStation != Module::SkinStation::Equip && skin->dbData) {
        const auto& weapons = WeaponManager::weaponAllEntitys();
        if (const auto it = weapons.find(skin->dbData->weaponID); it != weapons.end() && it->second) it->second->ChangeSkin(skin);
    }
    // All of the weapon's cells are refreshed, because equipping one skin also takes the mark off
    // another.
    ShowCells(dicKey, true);
}

}  // namespace Game
