/*
 * Turns one attribute of a weapon into label texts and the widths of two bar images. Refesh reads
 * base, maximum, current value and next gain, and Bar converts them to layout units without
 * touching the scene. The visibility of the up arrow, set by Refesh, also tells Upgrad whether
 * there is a gain to flash, so the order of those two calls matters. Flash waits are keyed by this
 * bar's own object.
 */
#include "game/screens/UpgradeSlider.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/NumberFormat.h"
#include "framework/core/StringFormat.h"
#include "game/player/WeaponManager.h"

namespace Game {
namespace {

std::string FloatText(float v) { return Module::NumberFormat::FormatFloating(v, true, "G").value_or(""); }

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->text = text;
}

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* i = image.Get()) i->gameObject()->SetActive(shown);
}

void SetWidth(const engine::Ref<engine::Image>& image, float width) {
    if (engine::Image* i = image.Get()) {
        engine::RectTransform* rect = i->rectTransform();
        rect->SetSizeDelta({width, rect->sizeDelta().y});
    }
}

void SetX(const engine::Ref<engine::Image>& image, float x) {
    if (engine::Image* i = image.Get()) {
        engine::RectTransform* rect = i->rectTransform();
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    }
}

}  // namespace

// Growing, length 100, base 10, maximum 50, current 20, gain 10: widths 40 and 20 + 24 = 44, x =
// -12. Shrinking, base 2, maximum 1, current 1.5, gain -0.25: range 1, widths 50 and 25 + 24 = 49,
// x = 12 - 49 = -37. The extra 24 lets the gain segment reach 12 units past the gain at either
// end.
std::optional<UpgradeSlider::Geometry> UpgradeSlider::Bar(float length, float base, float max, float current, float grow) {
    Geometry g;
    if (max >= base) {
        // The division below is by the maximum; in the shrinking case the range is above zero
        // because the maximum is below the base.
        if (max == 0) return std::nullopt;
        g.currentWidth = length * current / max;
        g.nextWidth = length * grow / max + 24;
        g.nextX = -12;
        return g;
    }
    const float range = base - max;
    g.currentWidth = length * (current - max) / range;
    g.nextWidth = length * std::fabs(grow) / range + 24;
    g.nextX = 12 - g.nextWidth;
    return g;
}

std::string UpgradeSlider::CurrentText(float current, float grow, const std::string& upText) {
    if (grow == 0) return FloatText(current);
    // A negative gain brings its own minus sign from the number format.
    const std::string gain = (grow > 0 ? "+" : "") + FloatText(grow);
    return FloatText(current) + Module::StringFormat::Format(upText, gain);
}

void UpgradeSlider::Refesh(Weapon* w, const WeaponUpFiled& filed) {
    if (!w) return;
    // A flash started for the previous weapon must not go on over the new one; refreshing the same
    // weapon leaves it playing.
    if (lastWeapon.Get() != w) {
        flash.Stop(Module::ObjectKey(gameObject()));
        lastWeapon = engine::Ref<Weapon>(w);
    }
    const auto count = static_cast<int32_t>(Module::GameAttribute::Count);
    // Checked before the index is used to read any attribute set. The labels keep their earlier
    // text on this path.
    if (filed.index < 0 || filed.index >= count) {
        engine::Log::Error("UpgradeSlider: attribute " + filed.filed + " is not an attribute name; the bar stays empty");
        SetEmpty();
        return;
    }
    const auto index = static_cast<size_t>(filed.index);
    const float base = w->baseAttribute.Get(index);
    maxAtt = w->MaxAttribute();
    maxData = maxAtt.Get(index);
    SetText(attName, WeaponManager::GetAttName(w->weaponType, filed.filed));
    const std::vector<WeaponPart>& parts = WeaponManager::Parts(w->weaponID);
    // The part at index `level` holds the next upgrade. With 5 parts, level 4 still has a gain,
    // while level 5 has none and shows the maximum as its current value.
    if (w->level >= 0 && w->level < static_cast<int32_t>(parts.size())) {
        currentAtt = w->weaponAttribute;
        currentData = currentAtt.Get(index);
        nextPart = parts[static_cast<size_t>(w->level)].attribute;
        growData = nextPart.Get(index);
    } else {
        growData = 0;
        currentData = maxData;
    }
    SetText(maxLabel, FloatText(maxData));
    SetText(currentLabel, CurrentText(currentData, growData, upText));
    SetShown(nextSlider, growData != 0);
    SetShown(upImage, growData != 0);
    const std::optional<Geometry> g = Bar(sliderLength, base, maxData, currentData, growData);
    // The labels are already written here, so only the two widths are cleared.
    if (!g) {
        engine::Log::Error("UpgradeSlider: attribute " + filed.filed + " of weapon " + std::to_string(w->weaponID) +
                           " has no range between base and maximum; the bar stays empty");
        SetWidth(currentSlider, 0);
        SetWidth(nextSlider, 0);
        return;
    }
    SetWidth(currentSlider, g->currentWidth);
    SetWidth(nextSlider, g->nextWidth);
    SetX(nextSlider, g->nextX);
}

void UpgradeSlider::SetEmpty() {
    SetWidth(currentSlider, 0);
    SetWidth(nextSlider, 0);
    SetShown(nextSlider, false);
    SetShown(upImage, false);
}

void UpgradeSlider::Upgrad() {
    const engine::Image* arrow = upImage.Get();
    // At the last level Refesh has hidden the arrow, so no flash plays.
    if (!arrow || !arrow->gameObject()->activeSelf()) return;
    flash.Upgrad(Module::ObjectKey(gameObject()));
}

void UpgradeSlider::OnDisable() { flash.Stop(Module::ObjectKey(gameObject())); }

}  // namespace Game
