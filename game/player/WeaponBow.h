#pragma once
// The crossbow: a hitscan bolt with a fixed small scatter, a bolt model left stuck in what it
// hits, the unloaded pose while empty, and the whole magazine loaded at once under BowReloading.
#include <string>

#include "engine/core/SceneObject.h"
#include "game/player/Weapon.h"

namespace Game {

class WeaponBow : public Weapon {
public:
    // The bolt's scatter radius, pixels.
    static constexpr float Scatter = 5;
    // The layer whose objects take no stuck bolt.
    static constexpr const char* NoBoltLayer = "MonsterAttackBall";

    engine::Ref<engine::Animator> modelAnima;     // the crossbow model's animator
    std::string emptyClip;                        // its state holding the unloaded pose
    engine::Ref<engine::SceneObject> arrowModel;  // the bolt lying in the loaded crossbow
    std::string arrowPrefabPath;                  // the stuck-bolt prefab; empty: none
    bool emptyPose = false;                       // the unloaded pose is showing

    void Init(Player* p, bool readData) override;
    bool CanReload() override;
    void OnGamePasue(bool paused) override;
    void TakeOut() override;
    void AttackBtnDown() override { FirePress(); }
    void ReloadBtnDown() override;
    void Attack() override;
    void StartReload() override;
    void Reload() override;
    void OnDestroy() override;

    // The unloaded pose on and off (off shows the lying bolt again).
    void PlayEmptyPose();
    void StopEmptyPose();

private:
    // The pose again when the crossbow is empty.
    void RestorePose();
    // Leaves a stuck bolt at the hit unless the hurt object takes none.
    void StickBolt(IHurtObject* hurtObject, const engine::RaycastHit& hit);

    Module::Subscription stationListener;
};

}  // namespace Game
