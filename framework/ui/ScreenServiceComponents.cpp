#include "framework/ui/ScreenServiceComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/CommonPopup.h"
#include "framework/ui/UILoading.h"
#include "framework/ui/UILocationRead.h"
#include "framework/ui/UILocationWrite.h"

namespace Module {
namespace {

template <class T>
bool ReadRef(const engine::Json& slot, const char* key, const engine::FieldContext& c, engine::Ref<T>& out) {
    auto it = slot.find(key);
    if (it == slot.end()) return true;
    return engine::FieldReader<engine::Ref<T>>::Read(*it, c, out);
}

bool ReadSlots(CommonPopup& box, const engine::Json& v, const engine::FieldContext& c) {
    if (!v.is_array()) return false;
    std::vector<PopupCollect> slots;
    for (const engine::Json& item : v) {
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

}  // namespace

void RegisterScreenServiceComponents() {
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
    CommonPopup::Install();
}

}  // namespace Module
