#pragma once
// Teaching: one scripted tutorial. It owns a chain of steps that its kind appends in
// InitTeaching; StartTeaching runs the first step, NextTeachingStep hands over to the next, and
// after the last one EndTeaching stores the completion, announces it and releases the level.
//
// The level pause and the back key are only taken while a level runs: at StartTeaching, or, when
// it started outside a run, by TakeLevelLocks when a step arms in one.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/ObjectKey.h"
#include "framework/time/RunTimeSequence.h"
#include "game/progression/TeachingManager.h"

namespace Game {

class Teaching {
public:
    enum class TeachState : int32_t { None = 0, Ready = 1, Teaching = 2, Complete = 3 };

    explicit Teaching(TeachingName tName);
    virtual ~Teaching();
    Teaching(const Teaching&) = delete;
    Teaching& operator=(const Teaching&) = delete;

    // Reads the completion row; links EndTeaching to the end of the chain. Kinds call this
    // first and return when the tutorial is complete.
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

    bool IsComplete() const { return teachState == TeachState::Complete; }
    TeachingName teachingName() const { return m_teachingName; }
    const std::string& memberName() const { return m_memberName; }
    // The owner of this tutorial's waits.
    const Module::ObjectKey& waitOwner() const { return m_waitOwner; }
    Module::RunTimeSequence& sequence() { return *m_sequence; }

    TeachState teachState = TeachState::None;
    int32_t teachingIndex = 0;

private:
    static bool LevelRuns();

    TeachingName m_teachingName;
    std::string m_memberName;
    std::unique_ptr<Module::RunTimeSequence> m_sequence;
    Module::ObjectKey m_waitOwner;
    engine::Ref<engine::Transform> m_partTemp;
    int32_t m_childIndex = 0;
    bool m_wantsPause = false;
    bool m_pausing = false;
    bool m_locked = false;
};

}  // namespace Game
