#pragma once
// CollectionUI: the collection window ("CollectionUI"): one tab per collection kind (the tab at
// position k lists the entries of kind k), a turnable preview of the selected entry, its detail
// panel and its description. The cells are made once, with the view; the cell area fades in when
// the last has arrived and the window reacts to selections only once that is done.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/ObjectKey.h"
#include "framework/ui/RedPoint.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIScrollBase.h"
#include "framework/ui/UIViewBase.h"
#include "game/level/PropEntity.h"
#include "game/progression/CollectionItem.h"
#include "game/progression/CollectionPlane.h"
#include "game/progression/CollectionPropShow.h"

namespace Game {

// The collection kinds, in tab order.
enum class CollectionType : int32_t { Relic = 0, Prop = 1, Resources = 2, Weapon = 3 };

class CollectionUI final : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "CollectionUI";
    static constexpr float FadeSeconds = 0.5f;

    // One tab: its toggle, kind, page and dot.
    struct ToggleConfig {
        engine::Ref<engine::Toggle> toggle;
        CollectionType type = CollectionType::Relic;
        engine::Ref<CollectionPlane> viewGroup;
        engine::Ref<Module::RedPoint> redPoint;
    };

    engine::Ref<Module::UIBtnBase> backBtn;
    engine::Ref<Module::UIBtnBase> desBtn;
    engine::Ref<Module::UIBtnBase> desBackBtn;
    engine::Ref<engine::SceneObject> propGroup;
    engine::Ref<engine::RawImage> uiShow;
    engine::Ref<Module::UIScrollBase> scrollBase;
    engine::Ref<CollectionPropShow> propShow;
    engine::Ref<engine::CanvasGroup> itemsCanvas;
    engine::Ref<engine::SceneObject> desPanelObj;
    engine::Ref<engine::Text> propDes;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<ToggleConfig> toggleConfigs;

    CollectionItem* currentItem = nullptr;
    bool initComplete = false;  // every cell exists
    bool isOpen = false;        // showing and reacting to selections

    void OnChildStart() override;
    void OnOpenStart() override;
    void OnCloseComplete() override;
    void OnExit(const Module::UIArgs& args) override;

    // Tab i's toggle changed to b: pressable only while off; its page shown (and Show) while on.
    void OnChangeCollection(int32_t i, bool b);
    void OnSelectItem(CollectionItem* item);
    // Shows the selected entry's description; nothing without a selection.
    void OpenDesPanel();
    void CloseDesPanel();
    // The back button: the window manager's back.
    void Back();
    // The routine of an opening, once the cells exist.
    void OnOpened();

protected:
    void OnDestroy() override;

private:
    Module::ObjectKey waitOwner() const { return Module::ObjectKey(gameObject()); }
    void OnCellsCreated();
    void LeaveScreen();
};

// The collection window's bindings: "CollectionUI" (run by RegisterScreenComponents).
void RegisterCollectionScreenComponents();

}  // namespace Game
