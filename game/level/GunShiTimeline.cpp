/*
 * Plays a covered scene whose timeline markers decide whether a section repeats or the scene ends.
 * OnSignal routes them to Check and CheckComplete, which share hasPistol: the first sets it, the
 * second requires it.
 */
#include "game/level/GunShiTimeline.h"

#include "framework/native/AnalyticsEvent.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Player.h"

namespace Game {

void GunShiTimeline::Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack, const Args& args) {
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::PlayAnimation, key, true);
    PlayerTimeline::Play(player, enemy, nullptr, args);
    // Kept before CoveredStart, which receives it, and used again by CleanUp; it is null when the
    // component is not a Player.
    _player = engine::Ref<Player>(dynamic_cast<Player*>(player));
    CoveredStart(std::move(callBack), _player.Get());
}

void GunShiTimeline::OnSignal(const engine::TimelineMarker& marker) {
    if (marker.signal == CheckSignal) {
        Check();
    } else if (marker.signal == CheckCompleteSignal) {
        CheckComplete(marker.value);
    } else {
        // Markers not handled here still reach the base class.
        PlayerTimeline::OnSignal(marker);
    }
}

void GunShiTimeline::Check() {
    const GameWeaponManager* rig = GameWeaponManager::Current();
    if (rig && rig->FindWeapon(PistolId)) {
        hasPistol = true;
        return;
    }
    // Once seen, the pistol counts for good: playback runs on even if the weapon is no longer
    // found.
    if (hasPistol) return;
    if (engine::PlayableDirector* director = playable.Get()) {
        director->SetTime(LoopMark);
        director->Play();
    }
}

void GunShiTimeline::CheckComplete(int32_t index) {
    // Number 1, or 0 without the pistol, does nothing.
    if (index == 0 && hasPistol) EndPlay();
}

void GunShiTimeline::AfterWait() {
    if (engine::PlayableDirector* director = playable.Get()) director->Pause();
}

}  // namespace Game
