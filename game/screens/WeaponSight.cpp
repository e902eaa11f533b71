/*
 * Shows crosshairs and sets their lines apart by the current weapon's spread. ShowSight places the
 * lines at once, then Update eases `value` towards the spread each frame and places them again.
 * Subclasses supply only the directions and may hold the smoothing back.
 */
#include "game/screens/WeaponSight.h"

#include "engine/math/SmoothDamp.h"
#include "framework/time/TimeHelper.h"
#include "game/player/Player.h"
#include "game/player/Weapon.h"

namespace Game {
namespace {

// The order has to match crossLines, because lines and directions are paired by index.
constexpr std::array<engine::Vector2, 2> kSides{{{-1, 0}, {1, 0}}};
constexpr std::array<engine::Vector2, 4> kCross{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

}  // namespace

void WeaponSight::ShowSight() {
    isShow = true;
    gameObject()->SetActive(true);
}

void WeaponSight::HideSight() {
    isShow = false;
    gameObject()->SetActive(false);
}

float LineSight::CurrentSpread() {
    Player* p = Player::player();
    const Weapon* w = p ? p->currentWeapon.Get() : nullptr;
    return w ? w->GetAccurate() : 0.0f;
}

void LineSight::ShowSight() {
    WeaponSight::ShowSight();
    PlaceLines(CurrentSpread());
}

void LineSight::Update() {
    if (!isShow || !Smooths()) return;
    // `yVelocity` carries the speed of the easing from one frame to the next.
    value = engine::SmoothDamp(value, CurrentSpread(), yVelocity, smoothTime, Module::TimeHelper::deltaTime());
    PlaceLines(value);
}

// A spread of 30 puts the four rifle lines at (-30, 0), (0, 30), (30, 0) and (0, -30). Surplus
// lines or directions are ignored.
void LineSight::PlaceLines(float v) {
    const auto directions = Directions();
    for (size_t i = 0; i < crossLines.size() && i < directions.size(); ++i)
        if (engine::RectTransform* line = crossLines[i].Get()) line->SetAnchoredPosition(directions[i] * v);
}

std::span<const engine::Vector2> BowSight::Directions() const { return kSides; }
std::span<const engine::Vector2> ShotGunSight::Directions() const { return kSides; }
std::span<const engine::Vector2> RifleCrosshair::Directions() const { return kCross; }
bool RifleCrosshair::Smooths() const { return Player::player() != nullptr; }

}  // namespace Game
