#pragma once
// BagUI: the bag screen ("BagUI"). A fixed grid of cells shows the run's bag in bag order (items
// beyond the cells stay in the bag, unseen), the selected item's model turns in the 3D view under
// drags, its title heads the screen and its description opens in a panel.
//
// Opened without arguments it is the plain bag; opened with [PropsBase*] it matches that locked
// prop: the item that fits it (BagPackCtrl::Match) is preselected, and using it calls the prop's
// MatchSuccess and closes the screen. The use button shows where the item's entity says so for
// the prop (PropEntity::IsShowButton). Each showing fades the cell area in over one real second
// once every cell has its icon.
//
// The back button and the back key close the description panel first, then the screen.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/core/Voter.h"
#include "framework/ui/Label.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIScrollBase.h"
#include "framework/ui/UIToggleGroup.h"
#include "framework/ui/UIViewBase.h"
#include "game/level/BagCell.h"

namespace Game {

class BagItem;
class BagPackCtrl;
class PropEntity;
class PropsBase;

class BagUI : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "BagUI";
    // The 3D view's side in layout units, before the screen scale.
    static constexpr float ViewSize = 650.0f;
    // The cell area's fade-in, real seconds.
    static constexpr float FadeSeconds = 1.0f;

    std::vector<engine::Ref<BagCell>> cellList;
    engine::Ref<Module::UIBtnBase> back;
    engine::Ref<Module::UIBtnBase> use;
    engine::Ref<Module::UIBtnBase> detail;
    engine::Ref<Module::UIBtnBase> desPanleBack;
    engine::Ref<Module::UIScrollBase> modelScroll;
    engine::Ref<BagCell> currentCell;
    engine::Ref<Module::Label> uiTitle;  // its parent is the title bar
    BagItem* targetItem = nullptr;       // the item that fits targetProp
    std::function<void()> onUse;         // cleared at close
    engine::Ref<engine::CanvasGroup> alaphCanvas;
    engine::Ref<engine::RawImage> renderTexture;
    engine::Ref<Module::UIToggleGroup> toggleGroup;
    engine::Ref<engine::Transform> bagCellTrans;
    engine::Ref<PropsBase> targetProp;
    engine::Ref<engine::SceneObject> desPanle;
    engine::Ref<engine::Text> propDes;
    engine::Ref<engine::ScrollRect> scrollRect;

    void OnChildStart() override;
    void Refresh(const Module::UIArgs& args) override;
    // Closes the description panel when it is open, else the screen.
    void OnExit(const Module::UIArgs& args) override;
    void OnCloseComplete() override;

    // An empty cell hides the use button; a filled one becomes current with its title, the detail
    // button, the 3D view and the use button as its entity decides.
    void OnClickCell(BagCell* cell);
    // The use button.
    void OnUse();
    // The detail button: the panel with the item's bag description, the cell area faded out.
    void ShowDetail();
    // The panel's back button: hidden, the cell area back, the text scrolled to the top.
    void HideDetail();

    // Unused by the screen's own flow: the item into the first empty cell; the cells of an entity
    // cleared; the counts of an entity's cells that still hold items refreshed.
    void PutInEmptyCell(BagItem* item);
    void ClearEntityCells(const PropEntity* entity);
    void RefreshEntityCells(const PropEntity* entity);

    static void Register();

protected:
    void OnDestroy() override;

private:
    static BagPackCtrl* Bag();
    // Fills the cells from the bag; each cell counts one part of `voter` (when given) once shown.
    void FillCells(const std::shared_ptr<Module::Voter>& voter);
    void ShowTitleBar(bool show);
    void ShowUseButton(BagCell* cell);
    void ShowView(bool show);
    // After a use that kept the screen open.
    void RefreshAfterUse();
    // The item is still in the bag (a used-up item leaves it and is gone).
    static bool InBag(const BagItem* item);
    bool DetailOpen() const;
};

}  // namespace Game
