/*
 * Connects the keys of stored component data to C++ members, so that a loaded tree can fill these
 * components. Plain members are bound directly, while nested lists and the button configuration go
 * through reader functions that return false for data they cannot accept. The list readers build a
 * complete new list first and hand it to the component only at the end, so a refused value leaves
 * the component's earlier list as it was.
 */
#include "framework/ui/ScreenServiceComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/CommonPopup.h"
#include "framework/ui/LookPoint.h"
#include "framework/ui/UI3DShow.h"
#include "framework/ui/UISceneCtrl.h"
#include "framework/ui/UISceneTimeline.h"
#include "framework/ui/UIInteractionNode.h"
#include "framework/ui/UILoading.h"
#include "framework/ui/UILocationRead.h"
#include "framework/ui/UILocationWrite.h"
#include "framework/ui/WidgetComponents.h"

namespace Module {
namespace {

// A missing key is not an error: it returns true and leaves out as it was, which for the freshly
// made entries below means their default reference. A key that is present has to be readable, and
// the field reader's answer is passed on.
template <class T>
bool ReadRef(const engine::Json& slot, const char* key, const engine::FieldContext& c, engine::Ref<T>& out) {
    auto it = slot.find(key);
    if (it == slot.end()) return true;
    return engine::FieldReader<engine::Ref<T>>::Read(*it, c, out);
}

// One bad entry refuses the whole list, since a skipped one would shift the index of every slot
// after it. An empty array is valid and leaves the box without slots.
bool ReadSlots(CommonPopup& box, const engine::Json& v, const engine::FieldContext& c) {
    if (!v.is_array()) return false;
    std::vector<PopupCollect> slots;
    for (const engine::Json& item : v) {
        // Checked before the keys are looked up, because a missing key counts as success and must
        // not let a plain number or string pass as an empty slot.
        if (!item.is_object()) return false;
        PopupCollect slot;
        if (!ReadRef(item, "button", c, slot.button) || !ReadRef(item, "noIconContent", c, slot.noIconContent) ||
            !ReadRef(item, "content", c, slot.content) || !ReadRef(item, "subIcon", c, slot.subIcon))
            return false;
        slots.push_back(slot);
    }
    box.buttons = std::move(slots);
    return true;
}

// Follows the same all-or-nothing rule as ReadSlots. Each key of an entry is optional and falls
// back to the default in IconInfo, but a key of the wrong type fails the list.
bool ReadIcons(UIInteractionNode& node, const engine::Json& v, const engine::FieldContext& c) {
    if (!v.is_array()) return false;
    std::vector<UIInteractionNode::IconInfo> icons;
    for (const engine::Json& item : v) {
        if (!item.is_object()) return false;
        UIInteractionNode::IconInfo info;
        if (auto it = item.find("station"); it != item.end()) {
            // The range is tested at 64 bits, before the narrowing on the next line: 4294967297
            // would become 1 as a 32-bit number and look valid. So 0 and 9 pass, while -1, 10 and
            // 2.0 (not an integer) are refused.
            if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 9) return false;
            info.station = static_cast<InterActiveStyle>(it->get<int32_t>());
        }
        if (auto it = item.find("audio"); it != item.end()) {
            if (!it->is_string()) return false;
            info.audio = it->get<std::string>();
        }
        if (auto it = item.find("mute"); it != item.end()) {
            if (!it->is_boolean()) return false;
            info.mute = it->get<bool>();
        }
        if (!ReadRef(item, "icon", c, info.icon)) return false;
        icons.push_back(info);
    }
    node.icon = std::move(icons);
    return true;
}

}  // namespace

void RegisterScreenServiceComponents() {
    // The quoted names are the keys that stored data uses. A C++ member can be renamed freely, but
    // changing its string cuts off the data already saved under it.
    engine::ComponentRegistry::Register<CommonPopup>("CommonPopup")
        .Setter("buttons", &ReadSlots)
        .Field("title", &CommonPopup::title)
        .Field("icon", &CommonPopup::icon)
        .Field("content", &CommonPopup::content);
    engine::ComponentRegistry::Register<UILocationRead>("UILocationRead")
        .Field("flag", &UILocationRead::flag);
    engine::ComponentRegistry::Register<UILocationWrite>("UILocationWrite")
        .Field("flag", &UILocationWrite::flag)
        .Field("canvasGroup", &UILocationWrite::canvasGroup)
        .Field("bindingTar", &UILocationWrite::bindingTar);
    engine::ComponentRegistry::Register<UILoading>("UILoading")
        .Field("updateTime", &UILoading::updateTime)
        .Field("canvasGroup", &UILoading::canvasGroup)
        .Field("title", &UILoading::title);
    // The config reader needs no field context, so a small lambda drops that argument and passes
    // the reader's result on.
    engine::ComponentRegistry::Register<UIInteractionNode>("UIInteractionNode")
        .Setter("config", [](UIInteractionNode& node, const engine::Json& v, const engine::FieldContext&) { return ReadButtonConfig(v, node._config); })
        .Setter("icon", &ReadIcons)
        .Field("circleIcon", &UIInteractionNode::circleIcon)
        .Field("failTips", &UIInteractionNode::failTips)
        .Field("showTips", &UIInteractionNode::showTips)
        .Field("maxShowTime", &UIInteractionNode::maxShowTime)
        .Field("rayCastImage", &UIInteractionNode::rayCastImage);
    engine::ComponentRegistry::Register<LookPoint>("LookPoint")
        .Field("needCircle", &LookPoint::needCircle)
        .Field("forwardShow", &LookPoint::forwardShow)
        .Field("canInteractiveStation", &LookPoint::canInteractiveStation);
    engine::ComponentRegistry::Register<UI3DShow>("UI3DShow")
        .Field("camera", &UI3DShow::camera)
        .Field("rotateSpeed", &UI3DShow::rotateSpeed);
    engine::ComponentRegistry::Register<UISceneCtrl>("UISceneCtrl")
        .Field("sceneCamera", &UISceneCtrl::sceneCamera)
        .Field("timeline", &UISceneCtrl::timeline);
    engine::ComponentRegistry::Register<UISceneTimeline>("UISceneTimeline")
        .Field("playable", &UISceneTimeline::playable)
        .Field("playerModel", &UISceneTimeline::playerModel)
        .Field("startHide", &UISceneTimeline::startHide)
        .Field("key", &UISceneTimeline::key);
    CommonPopup::Install();
}

}  // namespace Module
