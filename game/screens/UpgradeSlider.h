#pragma once
// UpgradeSlider: one attribute bar of the weapon upgrade screen: the attribute's name, maximum,
// current value and the next level's gain, a bar of the current value and a segment of the gain.
// An attribute that grows with upgrades fills its bar towards the maximum; one that shrinks
// (maximum below base, such as a delay) empties it, and the gain segment overlays the bar's end.
// A bar whose attribute has no usable range (maximum 0, or a shrinking one equal to its base)
// is left empty and logged.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/actor/GameAttribute.h"
#include "game/player/Weapon.h"
#include "game/screens/UpgradeFlash.h"

namespace Game {

class UpgradeSlider final : public engine::Behaviour {
public:
    // Widths and place of the two bar pieces, in layout units.
    struct Geometry {
        float currentWidth = 0;
        float nextWidth = 0;
        float nextX = 0;
    };

    engine::Ref<engine::Image> currentSlider;
    float sliderLength = 100;
    engine::Ref<engine::Image> nextSlider;
    engine::Ref<engine::Text> attName;
    engine::Ref<engine::Text> maxLabel;
    engine::Ref<engine::Text> currentLabel;
    engine::Ref<engine::Image> upImage;
    std::string upText = "<size=35><color=#FFD179>({0})</color></size>";
    Module::GameAttribute currentAtt;
    float currentData = 0;
    Module::GameAttribute nextPart;
    float growData = 0;
    Module::GameAttribute maxAtt;
    float maxData = 0;
    UpgradeFlash flash;  // upEffect, effectTime (1.5 real seconds), effectCount
    engine::Ref<Weapon> lastWeapon;

    // The pieces of a bar of `length` for base b, maximum, current value and gain; none when the
    // attribute has no range (maximum 0 growing, maximum = base shrinking).
    static std::optional<Geometry> Bar(float length, float base, float max, float current, float grow);
    // The current label: the value's default text, then the template filled with the gain ("+"
    // only before a positive one); the value alone without a gain.
    static std::string CurrentText(float current, float grow, const std::string& upText);

    // Shows attribute `filed` of weapon w.
    void Refesh(Weapon* w, const WeaponUpFiled& filed);
    // Flashes when the bar shows a gain.
    void Upgrad();

protected:
    void OnDisable() override;

private:
    void SetEmpty();
};

}  // namespace Game
