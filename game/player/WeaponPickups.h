#pragma once
// The scene props that give ammunition and weapons. An ammunition pickup (BulletBase) is a bag
// pickup that refuses while its kind is carried up to the limit, then shows its "full" tip. A
// weapon pickup (WeaponBase) hands the weapon over, retires and returns to the HUD without a run
// save. The gloves' pickup (SciGlove) retires at set-up when the gloves are already owned and
// tells onFirstPickup when a pickup gave them for the first time (their first-pickup scene).
#include <cstdint>
#include <string>

#include "framework/core/Delegate.h"
#include "game/level/InteractiveToBag.h"

namespace Game {

class BulletEntity;

class BulletBase : public InteractiveToBag {
public:
    // The entity's bag count reached its carry limit.
    bool isMaxCount() const;
    // noPickUp while full, else Handle.
    Module::InterActiveStyle interactiveStyle() const override;
    bool OpenShow3DEveryTime() const override { return false; }
    // Refused while full.
    bool OnInteractive() override;
    // The kind's "full" tip while full, else the base tip.
    std::string tips() const override;

protected:
    // The language key of the "full" tip; empty: always the base tip.
    virtual const char* fullTip() const { return ""; }

private:
    BulletEntity* bullet() const;
};

class PistrolBullet : public BulletBase {
protected:
    const char* fullTip() const override { return "2309"; }
};
class ShotGunBullet : public BulletBase {
protected:
    const char* fullTip() const override { return "2309"; }
};
class Mp5Bullet : public BulletBase {
protected:
    const char* fullTip() const override { return "2311"; }
};
class Arrow : public BulletBase {
protected:
    const char* fullTip() const override { return "2312"; }
};
class FireBottleBullet : public BulletBase {};

class WeaponBase : public InteractiveToBag {
public:
    Module::InterActiveStyle interactiveStyle() const override { return Module::InterActiveStyle::Handle; }
    // Grants the weapon, runs "Destroy", opens "GameUI" (inserted); no run save.
    void OnButtonPutToBag() override;
};

class Pistol : public WeaponBase {};
class MP5 : public WeaponBase {};
class ShotGun : public WeaponBase {};
class Bow : public WeaponBase {};
class FireBottle : public WeaponBase {};

class SciGlove : public WeaponBase {
public:
    void Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) override;
    void OnButtonPutToBag() override;
    // Raised with the pickup when it gave the gloves for the first time.
    static Module::Delegate<SciGlove*>& onFirstPickup();
};

class SciGloveInstruction : public OnlyWatchProps {};

}  // namespace Game
