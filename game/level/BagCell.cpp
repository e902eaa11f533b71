/*
 * Fills, clears and selects one grid cell. SetInfo and ClearInfo each advance a fill number, which
 * lets a late icon be recognised as belonging to an earlier item. Selection runs from the toggle
 * through Select to the 3D viewer and the cell's listeners.
 */
#include "game/level/BagCell.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "framework/ui/UI3DShow.h"
#include "game/level/BagItem.h"
#include "game/level/PropEntity.h"

namespace Game {

void BagCell::Init() {
    Module::UIToggle* t = toggle.Get();
    // The flag makes repeated Init calls harmless; a second listener would report each selection
    // twice.
    if (!t || m_listening) return;
    const engine::Ref<BagCell> self(this);
    m_toggleKey = t->AddListener([self](bool on) {
        if (BagCell* cell = self.Get()) cell->Select(on);
    });
    m_listening = true;
}

void BagCell::Select(bool on) {
    if (!on || !cellEntity) return;
    Module::UI3DShow* show = Module::UI3DShow::Instance();
    if (show && cellEntity->entity) show->OnShow(ModelKey, cellEntity->entity);
    onSelectCell.Invoke(this);
}

void BagCell::SetInfo(BagItem* item, std::function<void()> callback) {
    cellEntity = item;
    // Icons may arrive late: if fill 4 asked for one and the cell is now at 5, the sprite is
    // dropped, but the callback of fill 4 still runs.
    const int64_t fill = ++m_fill;
    if (Module::UIToggle* t = toggle.Get()) t->SetInteractable(true);
    RefreshCount();
    PropEntity* entity = item ? item->entity : nullptr;
    if (!entity) {
        // Callers may count on the callback even when there is no entity and so no icon to load.
        if (callback) callback();
        return;
    }
    const engine::Ref<BagCell> self(this);
    entity->GetIcon("Normal", [self, fill, callback = std::move(callback)](std::shared_ptr<engine::Sprite> sprite) {
        BagCell* cell = self.Get();
        if (cell && cell->m_fill == fill) {
            if (engine::Image* image = cell->icon.Get()) {
                image->sprite = std::move(sprite);
                image->gameObject()->SetActive(true);
            }
        }
        if (callback) callback();
    });
}

void BagCell::RefreshCount() {
    engine::Text* label = count.Get();
    if (!label) return;
    // A count of 1 or 0 stays hidden, while 2 shows if the row's bagShowCount is not 0.
    const bool show = cellEntity && cellEntity->count != 0 && cellEntity->count != 1 && cellEntity->entity &&
                      cellEntity->entity->dbData && cellEntity->entity->dbData->bagShowCount != 0;
    if (show) label->text = std::to_string(cellEntity->count);
    label->gameObject()->SetActive(show);
}

void BagCell::ClearInfo() {
    cellEntity = nullptr;
    // Advancing the number here keeps an icon still loading from reappearing in the emptied cell.
    ++m_fill;
    if (Module::UIToggle* t = toggle.Get()) {
        t->SetInteractable(false);
        t->SetIsOn(false);
    }
    if (engine::Image* image = icon.Get()) {
        image->sprite.reset();
        image->gameObject()->SetActive(false);
    }
    if (engine::Text* label = count.Get()) label->gameObject()->SetActive(false);
}

void BagCell::OnDestroy() {
    // The listener is removed by the key kept from Init, so other listeners of the toggle stay.
    if (Module::UIToggle* t = toggle.Get(); t && m_listening) t->onClick.Remove(m_toggleKey);
    m_listening = false;
}

}  // namespace Game
