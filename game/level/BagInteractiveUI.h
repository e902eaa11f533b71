#pragma once
// BagInteractiveUI: the pick-up view ("BagInteractiveUI"). Opened with [IBag*] (or a
// std::shared_ptr<IBag>, kept alive while shown) it shows the item's model turning under drags in
// the 3D view, its bag description and one button by the item's style: "take" for items that go
// into the bag, "back" for things only looked at. Both buttons and the device back key hand the
// item over (IBag::OnButtonPutToBag), which grants it and returns to the HUD, so leaving the view
// never leaves the item behind. An item is handed over once per showing.
#include <any>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIScrollBase.h"
#include "framework/ui/UIViewBase.h"

namespace Game {

class IBag;

class BagInteractiveUI : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "BagInteractiveUI";
    // The 3D view's side in layout units, before the screen scale.
    static constexpr float ViewSize = 685.0f;

    engine::Ref<Module::UIScrollBase> modelScroll;
    engine::Ref<engine::Text> propDescribe;
    engine::Ref<Module::UIBtnBase> putToBag;  // shown for BackToHud
    engine::Ref<Module::UIBtnBase> tackBtn;   // shown for PutToBag
    IBag* props = nullptr;                    // the item shown; none once handed over
    engine::Ref<engine::RawImage> rawImage;

    void OnChildStart() override;
    void Refresh(const Module::UIArgs& args) override;
    // The device back key: the item is handed over as by the button.
    void OnExit(const Module::UIArgs& args) override;
    void OnCloseComplete() override;

    // Both buttons: the item's OnButtonPutToBag.
    void TakeItem();

    static void Register();

protected:
    void OnDestroy() override;

private:
    // The window argument, kept so a shared item lives while shown.
    std::any m_arg;
};

}  // namespace Game
