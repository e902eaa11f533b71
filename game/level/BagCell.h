#pragma once
// BagCell: one cell of the bag screen's grid: a toggle of the screen's toggle group, the bag item
// it shows (or none), its icon and its count. Switching a filled cell's toggle on shows the item's
// model under "BagUI" in the 3D viewer and then tells onSelectCell.
//
// A filled cell's toggle is selectable; an empty one is not, stays off and shows neither icon nor
// count. The count shows only for counts other than 0 and 1 of a row that shows counts.
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Delegate.h"
#include "framework/ui/UIToggle.h"

namespace Game {

class BagItem;

class BagCell : public engine::Behaviour {
public:
    // The viewer key the bag screen shows its models under.
    static constexpr const char* ModelKey = "BagUI";

    engine::Ref<Module::UIToggle> toggle;
    BagItem* cellEntity = nullptr;  // the item shown; none for an empty cell
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> count;
    Module::Delegate<BagCell*> onSelectCell;

    // The toggle's value changes call Select.
    void Init();
    // On a filled cell: the item's model under "BagUI", then onSelectCell.
    void Select(bool on);
    // Shows the item: selectable, its "Normal" icon loaded, then callback (also when no icon comes
    // back from the icon loader).
    void SetInfo(BagItem* item, std::function<void()> callback);
    void RefreshCount();
    // Empty: unselectable, off, no icon, icon and count hidden.
    void ClearInfo();
    bool isEmpty() const { return cellEntity == nullptr; }

protected:
    void OnDestroy() override;

private:
    Module::CallbackKey m_toggleKey;
    bool m_listening = false;
    // Numbers the fills, so an icon arriving after the cell changed is dropped.
    int64_t m_fill = 0;
};

}  // namespace Game
