/*
 * Runs a covered scene in matching halves: Cover hides the player and adds the scene's camera, and
 * CleanUp undoes both. m_player carries the player from Play to these two steps.
 */
#include "game/level/EnterBattleTimeline.h"

#include "engine/audio/AudioListener.h"
#include "framework/audio/AudioPlay.h"
#include "game/player/CameraCtrl.h"
#include "game/player/Player.h"

namespace Game {
namespace {

void DefaultListener(bool enabled) {
    if (engine::AudioListener* listener = Module::AudioPlay::defaultListener()) listener->SetEnabled(enabled);
}

}  // namespace

void EnterBattleTimeline::Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack, const Args& args) {
    PlayerTimeline::Play(player, enemy, nullptr, args);
    if (!audioName.empty()) Module::AudioPlay::PlayBackGroundMusic(audioName);
    // Set before CoveredStart because Cover reads it. A component that is not a Player gives null,
    // and the player steps are then skipped while the camera is still handled.
    m_player = engine::Ref<Player>(dynamic_cast<Player*>(player));
    CoveredStart(std::move(callBack), nullptr);
}

void EnterBattleTimeline::Cover() {
    // Black comes first so that the player's disappearance and the camera change are not seen.
    Black();
    if (Player* hero = m_player.Get()) {
        hero->AddStation(Player::Station::Story);
        hero->gameObject()->SetActive(false);
    }
    DefaultListener(true);
    CameraCtrl::AddCamera(_camera.Get(), 0);
    ShowDirector(true);
}

void EnterBattleTimeline::OnComplete() {
    DefaultListener(false);
    CoveredEnd();
}

void EnterBattleTimeline::CleanUp() {
    if (Player* hero = m_player.Get()) {
        // Reverses Cover's order: the object is active again before Story is removed.
        hero->gameObject()->SetActive(true);
        hero->RemoveStation(Player::Station::Story);
    }
    CameraCtrl::RemoveCamera(_camera.Get());
}

}  // namespace Game
