#pragma once
// The base of the cut-scene controllers: a timeline player (engine::PlayableDirector) with its
// output bindings by stream name, a completion callback, and the back key blocked while a
// cut-scene plays. The level's cut-scenes derive from it; so does the menu scene's timeline.
//
// A play runs from Play (base part) until OnComplete (base part), and it ends once: the first of
// the timeline's end signal (a marker named EndSignal) and the director's stop runs OnComplete
// through EndPlay; a second one in the same play does nothing.
//
// - At start it hides the director's object when startHide is set and Init has not run.
// - Play (base): builds bindingDict once (the first output of each stream name), stops what an
//   earlier play left of the director's playback, and blocks the back key.
// - OnComplete (base): lets the back key through, hides the director's object, clears
//   onFinishEvent and then runs it; a callback that plays again keeps its new callback and its
//   shown object.
// - A controller destroyed during a play runs the caller's callback once and lets the back key
//   through, so nobody waits for good on a cut-scene that went with its scene.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/timeline/PlayableDirector.h"

namespace Module {

class TimelineController : public engine::Behaviour {
public:
    using Args = std::vector<std::any>;
    // The signal of the marker that ends a cut-scene.
    static constexpr const char* EndSignal = "OnComplete";

    // The kind of encounter the cut-scene shows (the game reads it as its TimeLineType; 2 Story).
    int32_t type = 2;
    // The director; its object is shown while the cut-scene plays.
    engine::Ref<engine::PlayableDirector> playable;
    // Where the player is put before a player cut-scene starts.
    engine::Ref<engine::Transform> playerPoint;
    // Hide the director's object at start.
    bool startHide = true;
    // The completion callback of the current play.
    std::function<void()> onFinishEvent;
    // The director's outputs by stream name.
    std::map<std::string, engine::PlayableBinding, std::less<>> bindingDict;
    // bindingDict has been built.
    bool isInit = false;
    // Registry key of a story cut-scene.
    std::string key;

    // Whether the cut-scene may play now.
    virtual bool canPlay() const { return true; }
    // Starts the cut-scene: player and enemy may be null, callBack runs once when it has completed.
    virtual void Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack,
                      const Args& args);
    // Ends the cut-scene (the base part runs last).
    virtual void OnComplete();

    // Builds bindingDict from the timeline's outputs in order, the first of each name kept.
    void Init();
    // Root speed 0 / 1.
    void Pause();
    void Continue();
    // A play is running (from the base Play until the base OnComplete).
    bool isPlaying() const { return m_phase != Phase::Idle; }
    // Runs OnComplete when a play is running and not yet ending; otherwise nothing.
    void EndPlay();

protected:
    void Start() override;
    void OnDestroy() override;
    // Every marker the director passes; the base ends the play at EndSignal.
    virtual void OnSignal(const engine::TimelineMarker& marker);
    // Marks a play as running (the base Play calls it; a Play that skips the base part calls it
    // itself so that the end still comes once).
    void BeginPlay();
    // Shows or hides the director's object.
    void ShowDirector(bool shown);
    // The back key blocked (true) or let through (false).
    static void BlockBackKey(bool blocked);

private:
    enum class Phase : uint8_t { Idle, Playing, Ending };
    // Listens to the director's markers and stop (again when the director changed).
    void Listen();
    void Unlisten();

    Phase m_phase = Phase::Idle;
    engine::UIEvent<engine::PlayableDirector&>::Key m_stoppedKey = 0;
    engine::UIEvent<const engine::TimelineMarker&>::Key m_markerKey = 0;
    engine::Ref<engine::PlayableDirector> m_listened;
};

}  // namespace Module
