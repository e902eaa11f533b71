#pragma once
// Teaching: one scripted tutorial. Its kind appends its chain of steps in AppendSteps (called by
// InitTeaching and again when a level exit rebuilds the chain); StartTeaching runs the first step,
// NextTeachingStep hands over to the next, and after the last one EndTeaching stores the
// completion, announces it and releases the level.
//
// The level pause and the back key are only taken while a level runs (its fight has started): at
// StartTeaching, or, when it started outside a run or while the run was still coming in, by
// TakeLevelLocks when a step arms in one.
//
// The hint panel "UI/GameTeaching/<member name>" is loaded under the tutorial mask, hidden, as
// soon as a mask exists (and again under each new mask); its children are the steps' hints.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Delegate.h"
#include "framework/core/ObjectKey.h"
#include "framework/events/EventCenter.h"
#include "framework/time/RunTimeSequence.h"
#include "game/progression/TeachingManager.h"

namespace Module {
class UIViewBase;
}

namespace Game {

class GameUI;
class Player;
enum class PlayerStation : int32_t;

class Teaching {
public:
    enum class TeachState : int32_t { None = 0, Ready = 1, Teaching = 2, Complete = 3 };
    static constexpr const char* PanelPath = "UI/GameTeaching/{0}.prefab";
    static constexpr const char* PanelMissing = "未找到教学提示框:{0}";
    static constexpr int32_t LiftSortingOrder = 101;

    explicit Teaching(TeachingName tName);
    virtual ~Teaching();
    Teaching(const Teaching&) = delete;
    Teaching& operator=(const Teaching&) = delete;

    // Reads the completion row; links EndTeaching to the end of the chain; unless complete, asks
    // for the hint panel and appends the steps (AppendSteps). Kinds call this first and return
    // when the tutorial is complete, then subscribe their handlers (Listen).
    virtual void InitTeaching();
    // Ready, then the level locks (when a level runs), then the first step.
    virtual void StartTeaching(bool pause);
    // Completion: analytics, Complete, "GameTeachComplete", the locks released, the row stored.
    virtual void EndTeaching();
    // Ends the running step (labelled `name`) and begins the next, or completes.
    void NextTeachingStep(const std::string& name);
    // Takes the level pause (when asked at the start) and the back-key lock, once, in a run.
    void TakeLevelLocks();

    // Moves `obj` under `parent` as its first child, keeping its place on screen; the former
    // parent and sibling index are kept for ReturnTeachParent.
    void SetTeachParent(engine::Transform* obj, engine::Transform* parent);
    void ReturnTeachParent(engine::Transform* obj);
    // Puts the mask under `parent` at `trans`'s sibling index, directly beneath `trans`.
    static void SetMaskParent(engine::Transform* trans, engine::Transform* parent);
    // The mask back at the place it had at creation.
    static void ReturnMaskParent();
    // Draws `o` above the mask on a canvas of its own (override sorting, order 101). The canvas
    // takes no taps: a tap on the widget still lands on the mask, which hands it to the step.
    void AddTeachCanvas(engine::SceneObject* o);
    // Takes that canvas off again.
    void RemoveTeachCanvas(engine::SceneObject* o);

    // The common arming of a tap step: the mask opened, `onTap` registered with `widget`'s
    // rectangle, the panel and hint `child` shown, the widget lifted above the mask.
    void ArmTap(engine::SceneObject* widget, int32_t child, std::function<void()> onTap);

    // The hint panel and its children; skipped while the panel is not loaded. Showing a child
    // raises onHintShown.
    void ShowPanel(bool shown);
    void ShowHint(int32_t child, bool shown);
    // The panel's root, or null while it is not loaded (or missing).
    engine::Transform* labelPre() const { return m_labelPre.Get(); }

    // The level run ends (called by the registry): the windows tracked by TrackWindow count as
    // closed (the window stack is cleared without closing events); when started: waits stopped, lifts and moved widgets back,
    // hints hidden, pause and back-key lock released, and the chain rebuilt: the state goes back
    // to None, or, for a kind whose start does not recur (StaysReadyOnExit), stays Ready and
    // begins its first step again on the next frame. Nothing is saved. No-op unless started.
    void DisarmAtLevelExit();
    // Loads the hint panel under the current mask unless it is there, loading, missing or the
    // tutorial is complete (the mask calls it through the registry when it is created).
    void LoadPanel();

    bool IsComplete() const { return teachState == TeachState::Complete; }
    TeachingName teachingName() const { return m_teachingName; }
    const std::string& memberName() const { return m_memberName; }
    // The owner of this tutorial's waits.
    const Module::ObjectKey& waitOwner() const { return m_waitOwner; }
    Module::RunTimeSequence& sequence() { return *m_sequence; }

    // The loaded view of the window `name`, or null: "Event_OpenUI" can come before the view has
    // loaded, so a step waits for its flag and for this.
    static Module::UIViewBase* WindowView(const std::string& name);
    // The open HUD view, or null.
    static GameUI* GameUIView();
    // The running level's player, or null.
    static Player* CurrentPlayer();
    // True when the running level's player has the state.
    static bool PlayerIn(PlayerStation station);

    // Raised by StartTeaching, and by ShowHint with the child shown.
    static Module::Delegate<const Teaching&>& onStarted();
    static Module::Delegate<const Teaching&, int32_t>& onHintShown();

    TeachState teachState = TeachState::None;
    int32_t teachingIndex = 0;

protected:
    // Appends the kind's steps to sequence(), in order.
    virtual void AppendSteps() {}
    // True for a kind that stays Ready at a level exit and begins again at its first step.
    virtual bool StaysReadyOnExit() const { return false; }
    // The kind's own step fields back to their start values at a level exit.
    virtual void OnDisarm() {}
    // Keeps a subscription for the tutorial's lifetime.
    template <class Key, class F>
    void Listen(const Key& key, F&& handler) {
        m_subscriptions.push_back(Module::EventCenter::Subscribe(key, std::forward<F>(handler)));
    }
    // `*open` follows "Event_OpenUI" / "Event_CloseUI" for the window `name`; a level exit
    // clears it.
    void TrackWindow(std::string name, bool* open);

private:
    static bool LevelRuns();
    void RebuildChain();
    void ReleaseLocks();

    TeachingName m_teachingName;
    std::string m_memberName;
    std::unique_ptr<Module::RunTimeSequence> m_sequence;
    Module::ObjectKey m_waitOwner;
    engine::Ref<engine::Transform> m_partTemp;
    engine::Ref<engine::Transform> m_moved;
    int32_t m_childIndex = 0;
    bool m_wantsPause = false;
    bool m_pausing = false;
    bool m_locked = false;
    engine::Ref<engine::Transform> m_labelPre;
    bool m_panelLoading = false;
    bool m_panelMissing = false;
    std::vector<engine::Ref<engine::Canvas>> m_lifts;
    std::vector<Module::Subscription> m_subscriptions;
    std::vector<bool*> m_windowFlags;
    std::shared_ptr<Teaching*> m_alive;
};

}  // namespace Game
