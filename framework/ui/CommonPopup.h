#pragma once
// CommonPopup: the game's one message box, the fixed object "UIRoot/Canvas/CommonPopup" (not a
// window of the window manager), shown and hidden through the static interface below. Texts are
// passed translated. Main thread only.
//
// Popup: each used slot's button gets two click listeners, in this order: Close then the option's
// action, then the common button sound (Config commonButtonAudio through the tap-sound player,
// ignoring the pause). A tap runs the listeners the button had when it began, so the sound still
// plays after Close removed them. PopupNoClose: the first listener only runs the action.
// Every show first removes the slots' earlier listeners, so a tap runs only the current box's
// action and plays one sound. Options beyond the slots are ignored; an empty option list shows
// one button titled with language key "702". The icon is shown at its native size and puts the
// content at the upper centre (middle centre without an icon).
//
// The back key (PhysicsBtnBack; also the window system's seam, see Install): answers a shown box
// with its cancel option (a tap on that slot) or, without one, closes it running no option.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Delegate.h"
#include "framework/ui/PupupOption.h"

namespace Module {

// One button slot of the box.
struct PopupCollect {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> noIconContent;
    // Its parent object is shown only for an option with a sub icon.
    engine::Ref<engine::Text> content;
    engine::Ref<engine::Image> subIcon;
};

class CommonPopup : public engine::Behaviour {
public:
    static constexpr std::string_view kPath = "Canvas/CommonPopup";
    static constexpr std::string_view kDefaultOptionKey = "702";

    std::vector<PopupCollect> buttons;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> content;

    static inline bool isPopup = false;
    static inline Delegate<bool> onPopup;
    static inline int32_t openButton = 0;

    static void Popup(std::string_view title, std::string_view content, std::shared_ptr<engine::Sprite> icon,
                      std::vector<PupupOption> option);
    static void PopupNoClose(std::string_view title, std::string_view content, std::shared_ptr<engine::Sprite> icon,
                             std::vector<PupupOption> option);
    static void Close();
    static void RefreshContent(std::string_view s);
    // Only while the box is shown in the scene.
    static void UpdateContent(std::string_view c);
    static void PhysicsBtnBack();
    static void AddContentAction(std::function<void()> cal) { (void)cal; }
    // The component of "UIRoot/Canvas/CommonPopup", looked up again once destroyed; null without.
    static CommonPopup* Instance();

    // Installs the back-key answer in the window system and the clear-data restart message.
    static void Install();
    // Forgets the cached box, the shown state, the cancel slot and onPopup's subscribers (tests).
    static void Reset();

private:
    static void Show(std::string_view title, std::string_view content, std::shared_ptr<engine::Sprite> icon,
                     std::vector<PupupOption> option, bool closing);
    void RemoveListeners();

    static inline engine::Ref<CommonPopup> cached;
    static inline int32_t cancelButton = -1;
};

}  // namespace Module
