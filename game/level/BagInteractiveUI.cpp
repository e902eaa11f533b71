/*
 * Presents a found item as a turnable 3D model with its description, and hands it over once.
 * Refresh takes the item from the window argument, and either button or leaving the view passes it
 * on through TakeItem. Closing or destroying the view takes the model out of the shared 3D viewer.
 */
#include "game/level/BagInteractiveUI.h"

#include "engine/core/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/actor/ITextObject.h"
#include "framework/core/Tools.h"
#include "framework/ui/RenderTexture.h"
#include "framework/ui/UI3DShow.h"
#include "framework/ui/UIFrameworkComponents.h"
#include "game/level/IBag.h"

namespace Game {

void BagInteractiveUI::OnChildStart() {
    const engine::Ref<BagInteractiveUI> self(this);
    if (Module::UIScrollBase* scroll = modelScroll.Get()) {
        scroll->AddDrag([self](engine::Vector2, engine::Vector2 delta, float) {
            BagInteractiveUI* view = self.Get();
            // The model is addressed by winName, the same key Refresh shows it under, so the drag
            // turns this view's model.
            if (Module::UI3DShow* show = Module::UI3DShow::Instance(); view && show) show->OnRotateModel(view->winName, delta);
        });
    }
    // Both buttons do the same thing; Refresh decides which of them is active.
    for (const engine::Ref<Module::UIBtnBase>& button : {putToBag, tackBtn}) {
        if (Module::UIBtnBase* b = button.Get()) b->AddListener([self] {
            if (BagInteractiveUI* view = self.Get()) view->TakeItem();
        });
    }
    const engine::Vector3 scale = Module::Tools::GetScreenScale(engine::Screen::width(), engine::Screen::height());
    if (engine::RawImage* view = rawImage.Get()) {
        view->texture = Module::RenderTexture::commonTexture();
        // Width and height scale separately: a screen scale of 1.5 by 1 makes the picture one and
        // a half times as wide as high.
        if (auto* rect = view->gameObject()->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta({ViewSize * scale.x, ViewSize * scale.y});
    }
}

void BagInteractiveUI::Refresh(const Module::UIArgs& args) {
    // The argument is kept as a member because props is a plain pointer obtained from it;
    // OnCloseComplete lets go of both.
    m_arg = args.empty() ? std::any() : args.front();
    props = IBag::FromArg(m_arg);
    // Without an item the buttons, model and text stay as they were.
    if (!props) return;
    const bool toBag = props->buttonStyle() == PutToBagStyle::PutToBag;
    if (Module::UIBtnBase* b = tackBtn.Get()) b->OnActive(toBag);
    if (Module::UIBtnBase* b = putToBag.Get()) b->OnActive(!toBag);
    if (Module::UI3DShow* show = Module::UI3DShow::Instance(); show && props->model()) show->OnShow(winName, props->model());
    if (engine::Text* text = propDescribe.Get()) {
        Module::ITextObject* texts = props->text();
        // An item without a text object leaves just the line break, which also clears the previous
        // description.
        text->text = (texts ? texts->GetText("BagDes") : std::string()) + "\n";
    }
}

void BagInteractiveUI::TakeItem() {
    IBag* item = props;
    if (!item) return;
    // Clearing props before the call also covers a call that leads back here, for instance through
    // OnExit.
    props = nullptr;  // a second press while the view closes grants nothing more
    item->OnButtonPutToBag();
}

void BagInteractiveUI::OnExit(const Module::UIArgs& args) {
    (void)args;
    // Leaving without a press still takes the item; after a press props is null and this does
    // nothing.
    TakeItem();
}

void BagInteractiveUI::OnCloseComplete() {
    if (Module::UI3DShow* show = Module::UI3DShow::Instance()) show->OnClose(winName);
    props = nullptr;
    m_arg.reset();
}

void BagInteractiveUI::OnDestroy() {
    // Covers a view destroyed without OnCloseComplete, which would otherwise leave its model in
    // the viewer.
    if (Module::UI3DShow* show = Module::UI3DShow::Instance()) show->OnClose(winName);
    UIViewBase::OnDestroy();
}

void BagInteractiveUI::Register() {
    // The field names are plain strings, so renaming a member does not change the name it is
    // registered under.
    Module::RegisterViewFields<BagInteractiveUI>(WindowName)
        .Field("modelScroll", &BagInteractiveUI::modelScroll)
        .Field("propDescribe", &BagInteractiveUI::propDescribe)
        .Field("putToBag", &BagInteractiveUI::putToBag)
        .Field("tackBtn", &BagInteractiveUI::tackBtn)
        .Field("rawImage", &BagInteractiveUI::rawImage);
}

}  // namespace Game
