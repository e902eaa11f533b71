#pragma once
// PlayerTimeline: the common part of the game's seven cut-scene kinds (on the framework's
// TimelineController). It holds the covered start and end that hide a cut behind the black
// overlay, the story kinds' registration under their key, the narration of each play, the
// output bindings by stream name and the waits of the cut-scene, which its object owns.
//
// The covered start (after the kind ran the base part of Play and its set-up): the callback
// stored, Cover() (the director's object shown and the overlay black), 0.3 s of real time, the
// director started, OnDirectorStarted(), the overlay fading out over 0.25 s, the back key
// blocked again, "PlayerAnim" bound to the player's cut-scene body when there is a player,
// AfterCut(). The covered end: the overlay black, CleanUp(), 0.3 s of real time, the fade out,
// AfterWait(), the base part of OnComplete (which runs the caller's callback).
//
// Destruction cancels the object's waits (the sequence and its callback then never resume; the
// base runs the callback of a play still under way) and takes a story kind's key out of the
// running cut-scene system when the key is still its own.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "framework/core/Delegate.h"
#include "framework/core/ObjectKey.h"
#include "framework/ui/TimelineController.h"
#include "game/level/TimeLineType.h"
#include "game/player/Player.h"

namespace Game {

class PlayerTimeline : public Module::TimelineController {
public:
    // The covered cut: black this long (real time), then the fade out over FadeSeconds.
    static constexpr float CutSeconds = 0.3f;
    static constexpr float FadeSeconds = 0.25f;
    // The outputs the kinds bind.
    static constexpr const char* PlayerAnim = "PlayerAnim";
    static constexpr const char* MonsterAnim = "MonsterAnim";
    static constexpr const char* JessicaAnim = "JessicaAnim";

    // The bundle path the cut-scene system loaded it from; empty for a cut-scene of the level.
    std::string address;

    // The kind of encounter, read from the base's type.
    TimeLineType timeLineType() const { return static_cast<TimeLineType>(type); }
    // The kind's class name ("StoryTimeline").
    virtual const char* kindName() const = 0;
    // The key when set, else the address.
    const std::string& label() const { return key.empty() ? address : key; }

    // Raised when a play starts (after the base part of Play) and when it ends (as the base part
    // of OnComplete begins), for whoever narrates the run.
    static Module::Delegate<PlayerTimeline&>& onPlayed();
    static Module::Delegate<PlayerTimeline&>& onEnded();

    // The base part of every kind's Play.
    void Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack, const Args& args) override;
    // The base part of every kind's OnComplete.
    void OnComplete() override;

protected:
    void Start() override;
    void OnDestroy() override;

    // Story kinds register under their key at start and hide their object when startHide is set
    // (and no play has initialised them yet).
    virtual bool isStory() const { return false; }
    // The owner key of the cut-scene's waits: its object.
    Module::ObjectKey waitOwner() const { return Module::ObjectKey(gameObject()); }

    // The covered start from its step 3.
    void CoveredStart(std::function<void()> callBack, Player* player);
    // Step 3 after the callback is stored: the director's object shown, then the overlay black.
    virtual void Cover();
    // Right after the director has started, before the fade out.
    virtual void OnDirectorStarted() {}
    // The kind's set-up after the cut.
    virtual void AfterCut() {}
    // The covered end.
    void CoveredEnd();
    // The kind's clean-up behind the black overlay.
    virtual void CleanUp() {}
    // The kind's steps after the wait, before the base part.
    virtual void AfterWait() {}

    // Binds the output `stream` of the timeline to `target`; false when the timeline has no such
    // output or there is no target.
    bool Bind(std::string_view stream, engine::SceneObject* target);
    // Binds "PlayerAnim" to the player's cut-scene body (nothing without a player or a body).
    void BindPlayerBody(const Player* player);
    // Puts the player on the point's position and rotation; with `toggleController` its
    // character controller is off for the move and on again. Nothing without either.
    static void PlacePlayer(Player* player, const engine::Transform* point, bool toggleController);
    // Starts the director (nothing without one).
    void StartDirector();
    // The overlay black at once / fading out over `time` (nothing without an overlay).
    static void Black();
    static void CloseMask(float time);

private:
    static engine::Routine CoverRoutine(engine::Ref<PlayerTimeline> self, engine::Ref<Player> player, Module::ObjectKey owner);
    static engine::Routine UncoverRoutine(engine::Ref<PlayerTimeline> self, Module::ObjectKey owner);
};

}  // namespace Game
