/*
 * Binds the names used in stored prefab and scene trees to members and setters of the UI
 * components and the camera. RegisterUIComponents fills the ComponentRegistry; the helpers turn
 * JSON values into colours, rectangles, vectors and sprites, and add the fields that related
 * components share. A value of the wrong shape is answered with false and leaves its target as it
 * was. A well-formed sprite or font address that finds nothing is reported through the context,
 * clears the target and counts as read.
 */
#include "engine/ui/UIComponents.h"

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Font.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Camera.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RadarChart.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

// Order is x, y, width, height. The numbers land in a local array first, so a list that fails to
// read can't leave out half written.
bool ReadRect(const Json& v, Rect& out) {
    float f[4];
    if (!detail::ReadFloats(v, f, 4)) return false;
    out = Rect(f[0], f[1], f[2], f[3]);
    return true;
}

// Builds a setter for a colour member. B is deduced apart from T because a pointer to an inherited
// member has the type of the class that declares it, not of the component being bound. T can't be
// deduced from the argument, so the caller names it.
template <class T, class B>
auto ColorOf(Color B::*member) {
    return [member](T& c, const Json& v, const FieldContext&) { return ReadColor(v, c.*member); };
}

// Fields shared by every Graphic.
template <class T>
ComponentType<T>& GraphicFields(ComponentType<T>& type) {
    return type.Setter("color", ColorOf<T>(&T::color)).Field("raycastTarget", &T::raycastTarget);
}

// Fields shared by every Selectable.
template <class T>
ComponentType<T>& SelectableFields(ComponentType<T>& type) {
    // Goes through SetInteractable instead of writing a member, so the component takes part in the
    // change. The value must be a real boolean: 1 is refused, not taken as true.
    return type.Setter("interactable", [](T& s, const Json& v, const FieldContext&) {
                   if (!v.is_boolean()) return false;
                   s.SetInteractable(v.get<bool>());
                   return true;
               })
        .Field("transition", &T::transition)
        .Field("targetGraphic", &T::targetGraphic)
        .Setter("normalColor", [](T& s, const Json& v, const FieldContext&) { return ReadColor(v, s.colors.normalColor); })
        .Setter("pressedColor", [](T& s, const Json& v, const FieldContext&) { return ReadColor(v, s.colors.pressedColor); })
        .Setter("disabledColor", [](T& s, const Json& v, const FieldContext&) { return ReadColor(v, s.colors.disabledColor); });
}

// Fields shared by the two layout groups. Padding needs all four numbers: [10, 20, 5, 0] is left
// 10, right 20, top 5, bottom 0.
template <class T>
ComponentType<T>& LayoutFields(ComponentType<T>& type) {
    return type.Setter("padding", [](T& g, const Json& v, const FieldContext&) {
                   float f[4];  // left, right, top, bottom
                   if (!detail::ReadFloats(v, f, 4)) return false;
                   g.padding = RectOffset{f[0], f[1], f[2], f[3]};
                   return true;
               })
        .Field("spacing", &T::spacing)
        .Field("childAlignment", &T::childAlignment)
        .Field("childControlWidth", &T::childControlWidth)
        .Field("childControlHeight", &T::childControlHeight)
        .Field("reverseArrangement", &T::reverseArrangement)
        .Field("fitContentSize", &T::fitContentSize);
}

// Adapts a RectTransform setter to a field binding. The setter is a template argument, so each use
// is an ordinary function with no captured state.
template <void (RectTransform::*Set)(Vector2)>
bool SetVector2(RectTransform& r, const Json& v, const FieldContext&) {
    Vector2 value;
    // Two floats are written from value.x on, which relies on y following x in Vector2. The setter
    // runs after a successful read, so a bad value leaves the transform alone.
    if (!detail::ReadFloats(v, &value.x, 2)) return false;
    (r.*Set)(value);
    return true;
}

}  // namespace

bool ReadSprite(const Json& v, const FieldContext& c, std::shared_ptr<Sprite>& out) {
    if (v.is_null()) {
        out.reset();
        return true;
    }
    // The tests go from the object to its keys to their types, so a key is looked up once it is
    // known to be there. Failing here leaves out untouched.
    if (!v.is_object() || !v.contains("atlas") || !v.contains("sprite") || !v["atlas"].is_string() || !v["sprite"].is_string())
        return false;
    // The stored address is relative: "Altas/Common.spriteatlas" loads
    // "Assets/Bundles/Altas/Common.spriteatlas".
    auto atlas = Assets::Load<SpriteAtlas>("Assets/Bundles/" + v["atlas"].get<std::string>());
    out = atlas ? atlas->GetSprite(v["sprite"].get<std::string>()) : nullptr;
    // A failed atlas load and an unknown sprite name end alike, with an empty pointer and this
    // message. The sprite held before is gone by now.
    if (!out) c.Error("no sprite '" + v["sprite"].get<std::string>() + "' in '" + v["atlas"].get<std::string>() + "'");
    return true;
}

// Writes in place from out.r on, so Color must keep r, g, b and a as adjacent floats in this
// order.
bool ReadColor(const Json& v, Color& out) { return detail::ReadFloats(v, &out.r, 4, 1); }

// Entries keep their index: null and sprites that can't be found become empty pointers, so [null,
// found] gives two entries, the first empty. One malformed item rejects the whole list.
bool ReadSprites(const Json& v, const FieldContext& c, std::vector<std::shared_ptr<Sprite>>& out) {
    if (!v.is_array()) return false;
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const Json& item : v) {
        std::shared_ptr<Sprite> sprite;
        if (!ReadSprite(item, c, sprite)) return false;
        sprites.push_back(std::move(sprite));
    }
    // Replaced in one move at the end, so the earlier list survives a failure in the middle.
    out = std::move(sprites);
    return true;
}

void RegisterUIComponents() {
    // Layout values go through RectTransform's setters, so whatever a setter does beyond storing
    // the value also happens on load.
    ComponentRegistry::Register<RectTransform>("RectTransform")
        .Setter("anchorMin", &SetVector2<&RectTransform::SetAnchorMin>)
        .Setter("anchorMax", &SetVector2<&RectTransform::SetAnchorMax>)
        .Setter("pivot", &SetVector2<&RectTransform::SetPivot>)
        .Setter("sizeDelta", &SetVector2<&RectTransform::SetSizeDelta>)
        .Setter("anchoredPosition", &SetVector2<&RectTransform::SetAnchoredPosition>);

    ComponentRegistry::Register<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster").Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);

    auto image = ComponentRegistry::Register<Image>("Image");
    // The helper returns the binding it extended, so Image's own fields chain on after the shared
    // ones.
    GraphicFields(image)
        .Setter("sprite", [](Image& i, const Json& v, const FieldContext& c) { return ReadSprite(v, c, i.sprite); })
        .Field("type", &Image::type)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect);
    // Nothing beyond the shared graphic fields is bound for the chart.
    auto radar = ComponentRegistry::Register<RadarChart>("RadarChart");
    GraphicFields(radar);
    auto raw = ComponentRegistry::Register<RawImage>("RawImage");
    GraphicFields(raw).Setter("uvRect", [](RawImage& i, const Json& v, const FieldContext&) { return ReadRect(v, i.uvRect); });
    auto text = ComponentRegistry::Register<Text>("Text");
    GraphicFields(text)
        .Field("text", &Text::text)
        .Setter("font", [](Text& t, const Json& v, const FieldContext& c) {
            if (v.is_null()) {
                t.font.reset();
                return true;
            }
            if (!v.is_string()) return false;
            // Loaded straight into the member, so an address that finds no font drops the earlier
            // one. A number or other non-string was refused above and keeps it.
            t.font = Assets::Load<Font>("Assets/Bundles/" + v.get<std::string>());
            if (!t.font) c.Error("no font '" + v.get<std::string>() + "'");
            return true;
        })
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("alignByGeometry", &Text::alignByGeometry)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("supportRichText", &Text::supportRichText)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit);
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

    // Selectable is bound under its own name too; Button adds nothing to the shared fields.
    auto selectable = ComponentRegistry::Register<Selectable>("Selectable");
    SelectableFields(selectable);
    auto button = ComponentRegistry::Register<Button>("Button");
    SelectableFields(button);
    auto toggle = ComponentRegistry::Register<Toggle>("Toggle");
    SelectableFields(toggle)
        .Field("toggleTransition", &Toggle::toggleTransition)
        .Field("graphic", &Toggle::graphic)
        .Setter("isOn", [](Toggle& t, const Json& v, const FieldContext&) {
            if (!v.is_boolean()) return false;
            // Silent, so building a screen from a file does not reach listeners as a change.
            t.SetIsOnWithoutNotify(v.get<bool>());
            return true;
        })
        .Setter("group", [](Toggle& t, const Json& v, const FieldContext& c) {
            Ref<ToggleGroup> group;
            if (!FieldReader<Ref<ToggleGroup>>::Read(v, c, group)) return false;
            // SetGroup makes an active toggle join at once; an inactive one stores the group and
            // joins in OnEnable. A null reference takes the toggle out of its group. An active
            // toggle that is on switches the other members off as it joins, and those report.
            t.SetGroup(group.Get());
            return true;
        });
    // Members are not a field here: they enter through the toggles' "group". With allowSwitchOff
    // left at false, the group switches its first member on at start when none is.
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    auto input = ComponentRegistry::Register<InputField>("InputField");
    SelectableFields(input)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("readOnly", &InputField::readOnly)
        .Setter("text", [](InputField& f, const Json& v, const FieldContext&) {
            if (!v.is_string()) return false;
            // Stored text arrives quietly, unlike UIDriver::Type, which uses the reporting
            // SetText.
            f.SetTextWithoutNotify(v.get<std::string>());
            return true;
        });
    auto slider = ComponentRegistry::Register<Slider>("Slider");
    SelectableFields(slider)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Setter("value", [](Slider& s, const Json& v, const FieldContext&) {
            if (!v.is_number()) return false;
            // The value is clamped to the slider's range, so the range should be in place first: a
            // 5 meant for 0 to 10 would end at 1 against the default 0 to 1.
            s.SetValueWithoutNotify(v.get<float>());
            return true;
        });
    ComponentRegistry::Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("inertia", &ScrollRect::inertia)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    auto vertical = ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    // Both groups take the same fields, so a field added to LayoutFields must exist in both
    // classes.
    LayoutFields(vertical);
    auto horizontal = ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    LayoutFields(horizontal);

    // "rect" needs four numbers, as uvRect does, and "backgroundColor" takes the same forms as a
    // graphic's "color".
    ComponentRegistry::Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Setter("backgroundColor", ColorOf<Camera>(&Camera::backgroundColor))
        .Setter("rect", [](Camera& cam, const Json& v, const FieldContext&) { return ReadRect(v, cam.rect); })
        .Field("depthTextureMode", &Camera::depthTextureMode)
        .Field("renderType", &Camera::renderType)
        .Field("cameraStack", &Camera::cameraStack);
}

}  // namespace engine
