/*
 * Adds the pistol's visible side to the base weapon: muzzle light, shell cases and the empty pose.
 * Attack fires one ray, spends the round and, if that was the last, shows the pose and asks for a
 * reload. Reload clears the pose again, and Update counts the light down.
 */
#include "game/player/WeaponHandgun.h"

#include "engine/core/Random.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/ObjectPool.h"
#include "framework/time/TimeHelper.h"
#include "game/player/PlayerStation.h"
#include "game/player/ShellCase.h"

namespace Game {

void WeaponHandgun::Init(Player* p, bool readData) {
    Weapon::Init(p, readData);
    if (!shellCasePath.empty()) Module::ObjectPool::Cache(shellCasePath, CachedShells);
    if (fireLight) fireLight->SetActive(false);
}

void WeaponHandgun::PlayEmptyPose() {
    emptyPose = true;
    if (modelAnimtor && !emptyClip.empty()) modelAnimtor->Play(emptyClip);
}

void WeaponHandgun::StopEmptyPose() {
    emptyPose = false;
    if (modelAnimtor) modelAnimtor->Play("Idle");
}

void WeaponHandgun::TakeOut() {
    Weapon::TakeOut();
    if (bulletCount <= 0) {
        // Goes through Idle first so the empty clip is started afresh; OnGamePasue does the same.
        StopEmptyPose();
        PlayEmptyPose();
    }
}

void WeaponHandgun::OnGamePasue(bool paused) {
    Weapon::OnGamePasue(paused);
    if (bulletCount <= 0) {
        StopEmptyPose();
        PlayEmptyPose();
    }
}

void WeaponHandgun::Attack() {
    if (bulletCount <= 0) return;
    PlayFireEffect();
    Remove(Bits(PlayerStation::WaitingAttack));
    ShotRay(SpreadOffset());
    ShotSpent();
    // Checked again after ShotSpent: the last round starts the empty pose and the reload, yet
    // still ejects its shell and lights the muzzle below.
    if (bulletCount <= 0) {
        PlayEmptyPose();
        ReloadBtnDown();
    }
    EjectShell();
    if (fireLight) {
        fireLight->SetActive(true);
        // Each shot restarts the full time, so quick fire keeps the light on.
        lightTime = LightSeconds;
    }
    Weapon::Attack();
}

void WeaponHandgun::EjectShell() {
    if (shellCasePath.empty() || !shellCasePos) return;
    const engine::Ref<engine::Transform> port = shellCasePos;
    const float power = force;
    Module::AssetLoad::LoadGameObject(shellCasePath, nullptr, [port, power](engine::SceneObject* shell) {
        // The shell may arrive after the gun is gone, so the port is tested before use.
        if (!shell || !port) return;
        engine::Transform* t = shell->transform();
        t->SetPosition(port->position());
        t->SetRotation(port->rotation());
        // Two separate random tilts of up to 30 degrees keep the shells from leaving at the same
        // angle.
        const float a = engine::Random::Range(0.0f, 30.0f);
        const float b = engine::Random::Range(0.0f, 30.0f);
        t->SetEulerAngles(t->eulerAngles() + engine::Vector3{-a, b, 0});
        shell->SetActive(true);
        if (auto* c = shell->GetComponent<ShellCase>()) c->ThrowShellCase((port->right() + port->up()) * power, port->position());
    });
}

void WeaponHandgun::Reload() {
    RefillChamber();
    StopEmptyPose();
    Weapon::Reload();
}

void WeaponHandgun::Update() {
    Weapon::Update();
    if (lightTime <= 0) return;
    // At 0.05 seconds a frame, the 0.2 seconds last about four frames.
    lightTime -= Module::TimeHelper::deltaTime();
    if (lightTime <= 0 && fireLight) fireLight->SetActive(false);
}

}  // namespace Game
