/*
 * Plays the scene in which the player gets the pistol, and leaves the level ready for play after
 * it. Play starts the base timeline and loads the monster hidden; AfterCut brings a nearby
 * merchant into the scene; CleanUp shows the monster and the merchant's gun, grants the pistol and
 * places the player. The references stored by the earlier methods tell CleanUp what to restore,
 * and it skips those that are empty.
 */
#include "game/level/ShouQiangTimeline.h"

#include "engine/animation/Animator.h"
#include "framework/assets/AssetLoad.h"
#include "framework/native/AnalyticsEvent.h"
#include "game/level/PropEntity.h"
#include "game/player/Player.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"
#include "game/progression/Jessica.h"

namespace Game {
namespace {

WeaponEntity* Pistol() {
    const auto& all = WeaponManager::weaponAllEntitys();
    const auto found = all.find(ShouQiangTimeline::PistolId);
    return found == all.end() ? nullptr : found->second;
}

}  // namespace

// A pistol with no entity yet counts as not owned, so the scene can play.
bool ShouQiangTimeline::canPlay() const {
    const WeaponEntity* pistol = Pistol();
    return !pistol || !pistol->isGet();
}

void ShouQiangTimeline::Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack, const Args& args) {
    // The base gets no callback, because callBack is handed to CoveredStart below.
    PlayerTimeline::Play(player, enemy, nullptr, args);
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::PlayAnimation, key, true);
    LoadTeachMonster();
    _player = engine::Ref<Player>(dynamic_cast<Player*>(player));
    CoveredStart(std::move(callBack), _player.Get());
}

void ShouQiangTimeline::LoadTeachMonster() {
    if (teachMonsterPath.empty()) return;
    // The load may finish after this timeline is gone, so the callback holds a reference it can
    // test instead of using this.
    const engine::Ref<ShouQiangTimeline> self(this);
    Module::AssetLoad::LoadGameObject(teachMonsterPath, nullptr, [self](engine::SceneObject* monster) {
        ShouQiangTimeline* timeline = self.Get();
        if (!timeline || !monster) return;
        timeline->teachMonster = engine::Ref<engine::SceneObject>(monster);
        // Stays hidden until CleanUp activates it.
        monster->SetActive(false);
        if (const engine::Transform* point = timeline->monsterPoint.Get()) {
            monster->transform()->SetPosition(point->position());
            monster->transform()->SetRotation(point->rotation());
        }
    });
}

Jessica* ShouQiangTimeline::NearestMerchant(engine::Vector3 point) {
    Jessica* nearest = nullptr;
    // Starting from the reach makes it an exclusive limit: a merchant exactly that far away is not
    // chosen. Of merchants within reach at distances 4, 3 and 3, the second is returned, since a
    // tie does not replace it.
    float best = MerchantReach;
    for (const engine::Ref<Jessica>& merchant : Jessica::allJessica()) {
        Jessica* candidate = merchant.Get();
        if (!candidate) continue;
        const float distance = engine::Vector3::Distance(candidate->transform()->position(), point);
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

void ShouQiangTimeline::AfterCut() {
    // A timeline without this binding has no part for the merchant, so none is moved.
    if (bindingDict.find(JessicaAnim) == bindingDict.end()) return;
    Jessica* merchant = NearestMerchant(transform()->position());
    if (!merchant) return;
    // Remembered so that CleanUp shows the gun of this same merchant again.
    nJessica = engine::Ref<Jessica>(merchant);
    if (engine::SceneObject* gun = merchant->gun.Get()) gun->SetActive(false);
    merchant->transform()->SetPosition(transform()->position());
    merchant->transform()->SetRotation(transform()->rotation());
    engine::Animator* animator = merchant->animator.Get();
    Bind(JessicaAnim, animator ? animator->gameObject() : nullptr);
}

void ShouQiangTimeline::CleanUp() {
    if (engine::SceneObject* monster = teachMonster.Get()) monster->SetActive(true);
    if (Jessica* merchant = nJessica.Get())
        if (engine::SceneObject* gun = merchant->gun.Get()) gun->SetActive(true);
    if (const WeaponEntity* pistol = Pistol(); pistol && pistol->weaponData) {
        // Gives one of the weapon's prop through the prop's own reward path, with the flag that
        // asks for no audio.
        if (PropEntity* prop = PropEntity::GetEntity(pistol->weaponData->propId)) prop->GetReward(1, Module::RewardFlag::NoAudio);
    }
    Player* player = _player.Get();
    PlacePlayer(player, endPoint.Get(), false);
    if (engine::Transform* head = player ? player->cameraRoot.Get() : nullptr) head->SetLocalEulerAngles({1.5f, 0, 0});
}

}  // namespace Game
