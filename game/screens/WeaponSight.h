#pragma once
// WeaponSight: a crosshair of the HUD. The base shows and hides its object; the line sights
// place their lines at the weapon's spread, smoothed on the game clock (so a pause holds them):
// BowSight and ShotGunSight two lines (left, right), RifleCrosshair four (left, up, right, down);
// ThrowCrosshair is the plain base.
#include <array>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "game/player/Weapon.h"

namespace Game {


class WeaponSight : public engine::Behaviour {
public:
    bool isShow = false;
    engine::Ref<Weapon> weapon;

    virtual void ShowSight();
    virtual void HideSight();
    virtual void Fire() {}
    void SetWeapon(Weapon* w) { weapon = engine::Ref<Weapon>(w); }
};

// A sight of lines at the spread along fixed directions.
class LineSight : public WeaponSight {
public:
    std::vector<engine::Ref<engine::RectTransform>> crossLines;
    float smoothTime = 0.3f;
    float yVelocity = 0;
    float value = 25;

    void ShowSight() override;
    // The current weapon's spread (0 without a player or weapon).
    static float CurrentSpread();

protected:
    void Update() override;
    // The lines' directions, in crossLines order.
    virtual std::span<const engine::Vector2> Directions() const = 0;
    // Whether the frame's smoothing runs (the rifle's only while a player exists).
    virtual bool Smooths() const { return true; }

private:
    void PlaceLines(float v);
};

class BowSight : public LineSight {
protected:
    std::span<const engine::Vector2> Directions() const override;
};

class ShotGunSight : public LineSight {
protected:
    std::span<const engine::Vector2> Directions() const override;
};

class RifleCrosshair : public LineSight {
protected:
    std::span<const engine::Vector2> Directions() const override;
    bool Smooths() const override;
};

class ThrowCrosshair : public WeaponSight {};

}  // namespace Game
