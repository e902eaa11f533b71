/*
 * Runs a cut-scene as a small state machine, Idle to Playing to Ending and back to Idle, in which
 * the phase decides whether an end event still counts. The director's stop and its end marker both
 * arrive through listeners and meet in EndPlay, which starts OnComplete. The completion callback
 * is taken out of its member before it is called, so it cannot run twice.
 */
#include "framework/ui/TimelineController.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "framework/ui/UIController.h"

namespace Module {

void TimelineController::BlockBackKey(bool blocked) { UIController::Instance().SetCanPhysiceback(!blocked); }

void TimelineController::Start() {
    Listen();
    // A Play that came before Start has already set isInit, and hiding the object now would cut
    // off that cut-scene.
    if (startHide && !isInit) ShowDirector(false);
}

void TimelineController::OnDestroy() {
    // The listeners capture this, so they are removed even when no play is running.
    Unlisten();
    if (m_phase == Phase::Idle) return;
    m_phase = Phase::Idle;
    BlockBackKey(false);
    if (const std::function<void()> finish = std::exchange(onFinishEvent, nullptr)) finish();
}

void TimelineController::Listen() {
    engine::PlayableDirector* director = playable.Get();
    // Comparing ids keeps a second call for the same director from adding its listeners twice.
    if (!director || m_listened.Id() == director->Id()) return;
    Unlisten();
    m_listened = director;
    m_stoppedKey = director->stopped.AddListener([this](engine::PlayableDirector&) { EndPlay(); });
    m_markerKey = director->onMarker.AddListener([this](const engine::TimelineMarker& m) { OnSignal(m); });
}

void TimelineController::Unlisten() {
    if (engine::PlayableDirector* director = m_listened.Get()) {
        director->stopped.RemoveListener(m_stoppedKey);
        director->onMarker.RemoveListener(m_markerKey);
    }
    m_listened = nullptr;
}

void TimelineController::Init() {
    if (engine::PlayableDirector* director = playable.Get(); director && director->playableAsset) {
        // Emplace leaves an existing entry alone, which is how the first output of a repeated
        // stream name wins.
        for (engine::PlayableBinding& binding : director->playableAsset->outputs())
            bindingDict.emplace(binding.streamName, std::move(binding));
    }
    isInit = true;
}

void TimelineController::Pause() {
    if (engine::PlayableDirector* director = playable.Get()) director->SetSpeed(0);
}

void TimelineController::Continue() {
    if (engine::PlayableDirector* director = playable.Get()) director->SetSpeed(1);
}

void TimelineController::BeginPlay() {
    Listen();
    m_phase = Phase::Playing;
}

// The base part neither stores callBack nor starts the director, so both are up to the overriding
// Play.
void TimelineController::Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack,
                              const Args& args) {
    (void)player;
    (void)enemy;
    (void)callBack;
    (void)args;
    if (!isInit) Init();
    // What an earlier play left running (its object was hidden mid-way) starts afresh; the stop
    // comes before this play begins, so it ends nothing.
    if (engine::PlayableDirector* director = playable.Get(); director && director->isPrepared() && !isPlaying())
        director->Stop();
    BeginPlay();
    BlockBackKey(true);
}

void TimelineController::EndPlay() {
    if (m_phase != Phase::Playing) return;
    // Set before OnComplete, so that a stop or end marker raised while an override is finishing is
    // turned away by the check above.
    m_phase = Phase::Ending;
    OnComplete();
}

void TimelineController::OnComplete() {
    // Idle comes first because hiding the object may itself stop the director, and that stop must
    // not end the play again.
    m_phase = Phase::Idle;
    BlockBackKey(false);
    ShowDirector(false);
    if (const std::function<void()> finish = std::exchange(onFinishEvent, nullptr)) finish();
}

void TimelineController::OnSignal(const engine::TimelineMarker& marker) {
    // An override that does not call this base part loses the end marker, and then only the
    // director's stop ends the play.
    if (marker.signal == EndSignal) EndPlay();
}

void TimelineController::ShowDirector(bool shown) {
    if (engine::PlayableDirector* director = playable.Get()) director->gameObject()->SetActive(shown);
}

}  // namespace Module
