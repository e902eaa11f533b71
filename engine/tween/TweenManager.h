#pragma once
// TweenManager: the pool of tween records of one World. The World owns one, made with it, and
// runs its Update in the frame's tween phase (phase 8), so every world steps its tweens without
// any set-up. Start tweens through engine/tween/Tweens.h; handles (Tween.h) resolve through the
// current world's manager.
//
// Records are pooled: a finished tween's slot is reused by a later one, and its handles read as
// inactive from the moment it ends (each record carries a serial number unique in the process).
// An update allocates nothing. Tweens started during an update (from a callback or a resumed
// routine) are first updated in the next frame's tween phase, so a zero-duration tween always
// completes at the next tween update, never at once.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

class TweenManager {
public:
    TweenManager() = default;
    // Shutdown().
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current world's manager, or null without a world.
    static TweenManager* Current();

    // The tween phase: advances every playing tween by its frame delta (scaled or unscaled),
    // runs completion callbacks, then resumes the routines awaiting tweens that ended.
    void Update();
    // Ends every tween without callbacks and destroys the routines awaiting them. The world calls
    // it when it shuts down, after its objects are gone.
    void Shutdown();

    // Active tweens (those inside sequences included).
    int32_t activeCount() const;
    // Records held by the pool (active or free).
    size_t poolSize() const { return slots_.size(); }

private:
    friend class Tween;
    friend class Sequence;
    friend class Tweens;
    friend class TweenAwaiter;

    static constexpr uint32_t kNone = 0xffffffffu;

    enum class Kind : uint8_t { Float, Vector, Move, LocalMove, Rotate, LookAt, Scale, Sequence, LocalRotate };
    enum class State : uint8_t { Free, Live, Ended };

    struct Child {
        uint32_t index;
        uint64_t serial;
    };

    struct Record {
        uint64_t serial = 0;  // what live handles hold; 0 once ended
        State state = State::Free;
        Kind kind = Kind::Float;
        Ease ease = kDefaultEase;
        bool useCurve = false;
        bool ignoreTimeScale = false;
        bool paused = false;
        bool started = false;     // the delay is over and the start values are read
        bool stepped = false;     // updated at least once (or placed in a stepped sequence)
        bool completing = false;  // inside Kill(complete): a nested kill does nothing
        bool restartLoop = false; // endless: each cycle starts again from the start values
        float timeScale = 1;      // the tween's own factor on its frame delta
        float duration = 0;
        float delay = 0;
        double delayElapsed = 0;
        double elapsed = 0;  // seconds since the start (after the delay)
        ObjectId target = 0;
        uint64_t idNumber = 0;
        std::string idText;
        Vector4 from, to;
        Quaternion rotationFrom, rotationTo;
        Vector3 up;
        AnimationCurve curve;
        std::function<float()> getFloat;
        std::function<void(float)> setFloat;
        std::function<Vector4()> getVector;
        std::function<void(Vector4)> setVector;
        std::function<void()> onComplete;
        // Placement inside a sequence.
        uint32_t parent = kNone;
        uint64_t parentSerial = 0;
        float sequenceStart = 0;
        // A sequence's own timeline.
        std::vector<Child> children;
        float lastPlacedAt = 0;
        TweenWaitList waiters;
    };

    // Handles.
    // The live record a handle names in the current world's manager, or null.
    static Record* Resolve(const Tween& tween);
    Record* Find(uint32_t index, uint64_t serial);
    const Record* Find(uint32_t index, uint64_t serial) const;
    // A new live record (its slot reused when one is free); returns its index.
    uint32_t Create(Kind kind, float duration);
    Record& At(uint32_t index) { return slots_[index]; }
    bool IsNested(const Record& r) const;
    bool IsPlaying(const Record& r) const;
    void Place(uint32_t sequence, uint64_t serial, Tween tween, bool join);

    // Running.
    void Step(Record& r, float dt);
    void Advance(Record& r);
    void AdvanceSequence(Record& r);
    bool ReadStart(Record& r);
    bool Apply(Record& r, float t);
    bool StillLive(Record& r, bool ok);
    Transform* TargetTransform(const Record& r) const;
    bool TargetAlive(const Record& r) const;

    // Ending.
    void Kill(Record& r, bool complete);
    void Finish(Record& r);
    void End(Record& r, bool completed);
    void Compact();
    void ResumeWaiters();

    // Kills the top-level tweens that match; returns how many.
    template <class Match>
    int32_t KillWhere(Match match, bool complete);

    std::deque<Record> slots_;  // stable addresses: awaiters point into records
    std::vector<uint32_t> live_;
    std::vector<uint32_t> free_;
    TweenWaitList resumeQueue_;
    bool updating_ = false;
};

template <class Match>
int32_t TweenManager::KillWhere(Match match, bool complete) {
    // The list only grows while it is walked (compaction happens in Update).
    int32_t count = 0;
    for (size_t i = 0, n = live_.size(); i < n; ++i) {
        Record& r = slots_[live_[i]];
        if (r.state != State::Live || IsNested(r) || !match(r)) continue;
        Kill(r, complete);
        ++count;
    }
    return count;
}

}  // namespace engine
