/*
 * Registers the widget components with the engine's ComponentRegistry, so that their properties
 * can be set by name from JSON. Plain members are bound with Field, while values that need a check
 * or a method call go through Setter functions, which return false when the JSON has the wrong
 * type or range. The helpers ahead of the registration hold those checks, and ReadButtonConfig
 * serves both the button and the toggle.
 */
#include "framework/ui/WidgetComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/FontSetting.h"
#include "framework/ui/Label.h"
#include "framework/ui/PhoneInputField.h"
#include "framework/ui/RedPoint.h"
#include "framework/ui/ToggleTree.h"
#include "framework/ui/TouchScale.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIScrollBase.h"
#include "framework/ui/UIToggle.h"
#include "framework/ui/UIToggleGroup.h"

namespace Module {
namespace {

// A missing key counts as success and leaves out as it was, so callers preload it with the current
// value. A present key must hold an integer: 1.5 fails, and so does 2147483648, one above
// INT32_MAX, which is caught while the number is still 64 bits wide.
bool ReadInt(const engine::Json& object, const char* key, int32_t& out) {
    if (!object.contains(key)) return true;
    const engine::Json& v = object[key];
    if (!v.is_number_integer()) return false;
    const int64_t n = v.get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) return false;
    out = static_cast<int32_t>(n);
    return true;
}

template <class S>
bool SetInteractable(S& widget, const engine::Json& v, const engine::FieldContext&) {
    if (!v.is_boolean()) return false;
    widget.SetInteractable(v.get<bool>());
    return true;
}

template <class S>
bool SetTransition(S& widget, const engine::Json& v, const engine::FieldContext&) {
    // The type is tested before get and the range before the cast, so 3 is accepted and 4 fails
    // without touching the widget.
    if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 3) return false;
    widget.transition = static_cast<engine::Selectable::Transition>(v.get<int32_t>());
    return true;
}

}  // namespace

bool ReadButtonConfig(const engine::Json& value, ButtonConfig& config) {
    if (!value.is_object()) return false;
    // Fields are read into a copy that is assigned back only at the end, so a failure changes
    // nothing: {"flag": 1, "logical": 3} returns false and keeps the old flag, while {"logical":
    // 1} changes just logical.
    ButtonConfig read = config;
    int32_t flag = static_cast<int32_t>(read.flag), channel = static_cast<int32_t>(read.channel),
            logical = static_cast<int32_t>(read.logical);
    if (!ReadInt(value, "flag", flag) || !ReadInt(value, "analysticsKey", read.analysticsKey) ||
        !ReadInt(value, "channel", channel) || !ReadInt(value, "logical", logical))
        return false;
    // Tested first because operator[] on a const JSON object requires the key to exist.
    if (value.contains("audio")) {
        if (!value["audio"].is_string()) return false;
        read.audio = value["audio"].get<std::string>();
    }
    if (logical < 0 || logical > 2) return false;
    read.flag = static_cast<UIButtonFlag>(flag);
    read.channel = static_cast<ChannelType>(channel);
    read.logical = static_cast<NoChannelLogical>(logical);
    config = std::move(read);
    return true;
}

void RegisterWidgetComponents() {
    using engine::ComponentRegistry;
    // Generic over the widget type: it works for a widget with an accessible _config, here
    // UIBtnBase and UIToggle.
    auto config = [](auto& widget, const engine::Json& v, const engine::FieldContext&) { return ReadButtonConfig(v, widget._config); };

    ComponentRegistry::Register<UIBtnBase>("UIBtnBase")
        .Setter("config", config)
        .Field("rejectBtn", &UIBtnBase::rejectBtn)
        .Field("isDetective", &UIBtnBase::isDetective)
        .Setter("interactable", SetInteractable<UIBtnBase>)
        .Setter("transition", SetTransition<UIBtnBase>);
    ComponentRegistry::Register<UIScrollBase>("UIScrollBase")
        .Field("isMutiTouch", &UIScrollBase::isMutiTouch)
        .Field("Sensity", &UIScrollBase::Sensity);
    ComponentRegistry::Register<UIToggle>("UIToggle")
        .Setter("config", config)
        .Field("onGo", &UIToggle::onGo)
        .Field("offGo", &UIToggle::offGo)
        .Setter("isOn", [](UIToggle& t, const engine::Json& v, const engine::FieldContext&) {
            if (!v.is_boolean()) return false;
            // Sets the starting value without raising the value-changed event, so applying the
            // property does not run listeners, send analytics or raise clickCount.
            t.SetIsOnWithoutNotify(v.get<bool>());
            return true;
        })
        .Setter("interactable", SetInteractable<UIToggle>)
        .Setter("transition", SetTransition<UIToggle>);
    // allowSwitchOff is inherited, so &UIToggleGroup::allowSwitchOff has the member-pointer type
    // of a base class; naming bool explicitly spares deducing the field type from it.
    // startSetDefault is declared in UIToggleGroup itself and needs no such help.
    ComponentRegistry::Register<UIToggleGroup>("UIToggleGroup")
        .Field("startSetDefault", &UIToggleGroup::startSetDefault)
        .Field<bool>("allowSwitchOff", &UIToggleGroup::allowSwitchOff);
    ComponentRegistry::Register<RedPoint>("RedPoint");
    ComponentRegistry::Register<FontSetting>("FontSetting").Field("text", &FontSetting::text);
    ComponentRegistry::Register<Label>("Label").Field<engine::Ref<engine::Text>>("text", &Label::text).Field("Key", &Label::Key).Field("flag", &Label::flag);
    ComponentRegistry::Register<PhoneInputField>("PhoneInputField")
        .Field<engine::Ref<engine::Text>>("textComponent", &PhoneInputField::textComponent)
        .Field<int32_t>("characterLimit", &PhoneInputField::characterLimit)
        .Field<bool>("readOnly", &PhoneInputField::readOnly)
        .Setter("interactable", SetInteractable<PhoneInputField>);
    ComponentRegistry::Register<TouchScale>("TouchScale")
        .Field("image", &TouchScale::image)
        .Field("minScale", &TouchScale::minScale)
        .Field("maxScale", &TouchScale::maxScale)
        .Field("currScale", &TouchScale::currScale)
        .Field("speed", &TouchScale::speed);
    ComponentRegistry::Register<ToggleTree>("ToggleTree")
        .Field("_parent", &ToggleTree::_parent)
        .Field("_station", &ToggleTree::_station)
        .Setter("interactable", SetInteractable<ToggleTree>)
        .Setter("transition", SetTransition<ToggleTree>);
}

}  // namespace Module
