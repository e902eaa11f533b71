/*
 * Fills and shows the single message box, and routes taps and the back key to the chosen option.
 * Both popup forms go through Show, which resets the static state, rebinds the button slots and
 * marks the box shown. A tap, or a back key turned into a click on the cancel slot, runs the bound
 * listener; Close hides the box and unbinds it. The static flags describe the latest show, so they
 * have to change together with the box.
 */
#include "framework/ui/CommonPopup.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/Language.h"
#include "framework/core/ButtonConfig.h"
#include "framework/core/ExtendUtil.h"
#include "framework/data/ClearData.h"
#include "framework/ui/ButtonFeedback.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UIViewBase.h"

namespace Module {
namespace {

engine::SceneObject* ObjectOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }

void PlayButtonSound() {
    ButtonConfig config;  // empty clip: the configuration's commonButtonAudio
    ButtonFeedback::PlayTapSound(config);
}

}  // namespace

CommonPopup* CommonPopup::Instance() {
    if (CommonPopup* box = cached.Get()) return box;
    engine::Transform* root = UICommpont::UIRoot();
    engine::Transform* place = root ? root->Find(kPath) : nullptr;
    CommonPopup* box = place ? place->gameObject()->GetComponent<CommonPopup>() : nullptr;
    // A failed search stores null, so the next call searches again and finds a box created later.
    cached = engine::Ref<CommonPopup>(box);
    return box;
}

void CommonPopup::Popup(std::string_view t, std::string_view c, std::shared_ptr<engine::Sprite> i, std::vector<PupupOption> option) {
    Show(t, c, std::move(i), std::move(option), true);
}

void CommonPopup::PopupNoClose(std::string_view t, std::string_view c, std::shared_ptr<engine::Sprite> i,
                               std::vector<PupupOption> option) {
    Show(t, c, std::move(i), std::move(option), false);
}

void CommonPopup::Show(std::string_view titleText, std::string_view contentText, std::shared_ptr<engine::Sprite> iconSprite,
                       std::vector<PupupOption> option, bool closing) {
    openButton = 0;
    cancelButton = -1;
    // With at least one option, openButton reaches 1 whenever the box has a slot, which
    // PhysicsBtnBack needs to react.
    if (option.empty()) option.emplace_back(nullptr, Language::GetContent(kDefaultOptionKey));
    CommonPopup* box = Instance();
    if (box && closing) {
        if (auto* canvas = box->gameObject()->GetComponentExact<engine::Canvas>()) AssetLoad::Destroy(canvas);
        if (auto* raycaster = box->gameObject()->GetComponentExact<engine::GraphicRaycaster>()) AssetLoad::Destroy(raycaster);
    }
    // Raised before the box is filled or activated, so subscribers must not expect the new texts
    // yet.
    onPopup.Invoke(true);
    if (!box) {
        ExtendUtil::OnActive(static_cast<engine::SceneObject*>(nullptr), true);
        isPopup = true;
        return;
    }
    // The buttons outlive each show; without this a tap would also run the actions of earlier
    // boxes.
    box->RemoveListeners();
    box->gameObject()->SetActive(true);
    if (engine::Text* text = box->title.Get()) text->text = std::string(titleText);
    if (engine::Text* text = box->content.Get()) text->text = std::string(contentText);
    for (size_t i = 0; i < box->buttons.size(); ++i) {
        PopupCollect& slot = box->buttons[i];
        engine::Button* button = slot.button.Get();
        if (i >= option.size()) {
            ExtendUtil::OnActive(ObjectOf(button), false);
            continue;
        }
        const PupupOption& o = option[i];
        ++openButton;
        // Option i belongs to slot i, and the first cancel option wins: with cancel options at 1
        // and 2, cancelButton is 1.
        if (o.cancel && cancelButton < 0) cancelButton = static_cast<int32_t>(i);
        ExtendUtil::OnActive(ObjectOf(button), true);
        if (button) {
            // The action is copied because the option list is gone by the time of the tap. Closing
            // comes first so that an action may open another box; the other way round, Close would
            // hide that new box.
            button->onClick.AddListener([closing, action = o.action] {
                if (closing) Close();
                if (action) action();
            });
            button->onClick.AddListener(&PlayButtonSound);
        }
        engine::Text* withIcon = slot.content.Get();
        engine::Text* plain = slot.noIconContent.Get();
        // The text with an icon must sit under a parent object, as that parent is what gets shown
        // or hidden.
        engine::SceneObject* container = withIcon ? withIcon->transform()->parent()->gameObject() : nullptr;
        const bool hasIcon = o.subIcon != nullptr;
        ExtendUtil::OnActive(container, hasIcon);
        ExtendUtil::OnActive(ObjectOf(plain), !hasIcon);
        // Just the visible one of the two texts is written; the hidden one keeps its old title.
        if (engine::Text* target = hasIcon ? withIcon : plain) target->text = o.title;
    }
    engine::Image* image = box->icon.Get();
    ExtendUtil::OnActive(ObjectOf(image), iconSprite != nullptr);
    if (image && iconSprite) {
        image->sprite = iconSprite;
        image->SetNativeSize();
    }
    if (engine::Text* text = box->content.Get())
        text->alignment = iconSprite ? engine::TextAnchor::UpperCenter : engine::TextAnchor::MiddleCenter;
    isPopup = true;
}

void CommonPopup::RemoveListeners() {
    for (PopupCollect& slot : buttons)
        if (engine::Button* button = slot.button.Get()) button->onClick.RemoveAllListeners();
}

void CommonPopup::Close() {
    // Subscribers run while the box is still active and isPopup is still true.
    onPopup.Invoke(false);
    if (CommonPopup* box = Instance()) {
        box->gameObject()->SetActive(false);
        box->RemoveListeners();
    }
    cancelButton = -1;
    isPopup = false;
}

void CommonPopup::RefreshContent(std::string_view s) {
    // Unlike UpdateContent, this searches for the box when needed and also writes to a hidden one.
    CommonPopup* box = Instance();
    if (engine::Text* text = box ? box->content.Get() : nullptr) text->text = std::string(s);
}

void CommonPopup::UpdateContent(std::string_view c) {
    // Uses the cached box without searching, so nothing happens before the first lookup has found
    // it.
    CommonPopup* box = cached.Get();
    if (!box || !box->gameObject()->activeInHierarchy()) return;
    if (engine::Text* text = box->content.Get()) text->text = std::string(c);
}

void CommonPopup::PhysicsBtnBack() {
    // openButton keeps its count after Close, so isPopup is what rules out a closed box.
    if (openButton <= 0 || !isPopup) return;
    CommonPopup* box = Instance();
    if (box && cancelButton >= 0 && static_cast<size_t>(cancelButton) < box->buttons.size()) {
        if (engine::Button* button = box->buttons[static_cast<size_t>(cancelButton)].button.Get()) {
            // A simulated click runs the slot's own listeners, so action and sound match a real
            // tap. The return leaves closing to that listener; a PopupNoClose box therefore stays
            // open unless its action closes it.
            engine::PointerEventData click(-1);
            click.position = engine::Vector2(0, 0);
            engine::ExecuteEvents::Execute(button->gameObject(), click, engine::PointerEvent::Click);
            return;
        }
    }
    // Without a usable cancel slot even a PopupNoClose box is closed here.
    Close();
}

void CommonPopup::Install() {
    // The result tells the caller whether a box was up when the key came.
    UIViewBase::SetMessageBoxBack([] {
        if (!isPopup) return false;
        PhysicsBtnBack();
        return true;
    });
    ClearData::SetRestartMessage([](std::string_view t, std::string_view c, std::string_view o, std::function<void()> confirm) {
        // Its one button is also the back key's answer: after a wipe the game must not run on.
        Popup(t, c, nullptr, {PupupOption::Cancel(std::move(confirm), std::string(o))});
    });
}

void CommonPopup::Reset() {
    // The box object itself is not touched: if shown, it stays active with its listeners.
    cached = engine::Ref<CommonPopup>();
    isPopup = false;
    openButton = 0;
    cancelButton = -1;
    onPopup = Delegate<bool>();
}

}  // namespace Module
