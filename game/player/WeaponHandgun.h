#pragma once
// The pistol: the base fire press, one ray through the accumulated spread, the chamber refill,
// ejected shell cases, a muzzle light for a moment after each shot, and the slide-back pose
// while empty (one clip on the gun model's own animator).
#include <string>

#include "engine/core/SceneObject.h"
#include "game/player/Weapon.h"

namespace Game {

class WeaponHandgun : public Weapon {
public:
    // Seconds the muzzle light stays on.
    static constexpr float LightSeconds = 0.2f;
    // Shell cases made ahead at Init.
    static constexpr int32_t CachedShells = 5;

    engine::Ref<engine::Animator> modelAnimtor;  // the gun model's animator
    std::string emptyClip;                       // its state holding the empty pose
    std::string shellCasePath;                   // shell-case prefab; empty: none
    engine::Ref<engine::Transform> shellCasePos; // ejection port
    float force = 5;                             // ejection force
    engine::Ref<engine::SceneObject> fireLight;  // muzzle light, may be absent
    float lightTime = 0;                         // seconds the light has left
    bool emptyPose = false;                      // the empty pose is showing

    void Init(Player* p, bool readData) override;
    void OnGamePasue(bool paused) override;
    void TakeOut() override;
    void AttackBtnDown() override { FirePress(); }
    void Attack() override;
    void Reload() override;
    void Update() override;

    // The empty pose on and off.
    void PlayEmptyPose();
    void StopEmptyPose();

protected:
    // Ejects one shell case from the port.
    void EjectShell();
};

}  // namespace Game
