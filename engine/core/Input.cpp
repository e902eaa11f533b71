/*
 * Turns queued key actions and touches into per-phase input state. PressKey, ReleaseKey and TapKey
 * only queue; BeginFrame applies the queue, and the key queries read the resulting held, down and
 * up sets. Touches are written directly by SetTouch, with a stamp naming the phase they belong to,
 * which BeginFrame uses to age them. One process-wide state holds it all, including the source
 * that BeginFrame polls.
 */
#include "engine/core/Input.h"

#include <bitset>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr size_t kKeys = 512;

enum class KeyAction : uint8_t { Press, Release };

struct InputState {
    std::bitset<kKeys> held, down, up;
    std::vector<std::pair<KeyAction, KeyCode>> queued;
    std::vector<KeyCode> tapped;       // taps queued for the next phase
    std::vector<KeyCode> releaseNext;  // taps pressed at the last phase, released at the next one
    std::shared_ptr<IInputSource> source;
    struct TouchEntry {
        Touch touch;
        int64_t stamp;  // the input phase it shows from
    };
    std::vector<TouchEntry> touches;
    int64_t phase = 0;  // input phases run
};

InputState& S() {
    static InputState state;
    return state;
}

// The remainder keeps any key code inside the bitsets.
size_t Index(KeyCode key) { return static_cast<size_t>(key) % kKeys; }

struct NamedKey {
    std::string name;
    KeyCode key;
};

const std::vector<NamedKey>& Names() {
    static const std::vector<NamedKey> names = [] {
        std::vector<NamedKey> n = {{"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},
                                   {"Return", KeyCode::Return},       {"Escape", KeyCode::Escape},
                                   {"Space", KeyCode::Space},         {"Minus", KeyCode::Minus},
                                   {"UpArrow", KeyCode::UpArrow},     {"DownArrow", KeyCode::DownArrow},
                                   {"RightArrow", KeyCode::RightArrow}, {"LeftArrow", KeyCode::LeftArrow}};
        // These loops rely on consecutive key codes: Alpha0 + 3 must be Alpha3.
        for (int i = 0; i < 10; ++i)
            n.push_back({std::string("Alpha").append(1, static_cast<char>('0' + i)), static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i)});
        for (int i = 0; i < 26; ++i)
            n.push_back({std::string(1, static_cast<char>('A' + i)), static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i)});
        for (int i = 0; i < 12; ++i)
            n.push_back({std::string("F").append(std::to_string(i + 1)), static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i)});
        return n;
    }();
    return names;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return S().down[Index(key)]; }
bool Input::GetKey(KeyCode key) { return S().held[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().up[Index(key)]; }
bool Input::anyKeyDown() { return S().down.any(); }
bool Input::anyKey() { return S().held.any(); }

void Input::PressKey(KeyCode key) { S().queued.emplace_back(KeyAction::Press, key); }
void Input::ReleaseKey(KeyCode key) { S().queued.emplace_back(KeyAction::Release, key); }
// The key goes down at the next phase and up at the one after, so GetKeyDown and GetKeyUp each see
// it in a phase of their own.
void Input::TapKey(KeyCode key) {
    PressKey(key);
    S().tapped.push_back(key);
}

void Input::SetSource(std::shared_ptr<IInputSource> source) { S().source = std::move(source); }

std::optional<KeyCode> Input::ParseKey(std::string_view name) {
    for (const NamedKey& k : Names())
        if (k.name == name) return k.key;
    return std::nullopt;
}

std::string_view Input::KeyName(KeyCode key) {
    for (const NamedKey& k : Names())
        if (k.key == key) return k.name;
    // A key without a name gives "None", which ParseKey doesn't accept back.
    return "None";
}

// Also drops the source and queued keys, and restarts the phase count at 0.
void Input::Reset() { S() = InputState{}; }

int32_t Input::touchCount() { return static_cast<int32_t>(S().touches.size()); }

Touch Input::GetTouch(int32_t index) {
    const auto& t = S().touches;
    if (index < 0 || static_cast<size_t>(index) >= t.size()) {
        Log::Error("Input::GetTouch: index " + std::to_string(index) + " out of range");
        return Touch{};
    }
    return t[static_cast<size_t>(index)].touch;
}

void Input::SetTouch(int32_t fingerId, Vector2 position, TouchPhase phase) {
    InputState& s = S();
    const World* world = World::Current();
    // Inside a frame the touch belongs to the running phase, otherwise to the next: at phase 7 the
    // stamp is 7 or 8.
    const int64_t stamp = world && world->inFrame() ? s.phase : s.phase + 1;
    for (auto& e : s.touches) {
        // A lifted touch is finished, so a new Began for that finger falls through to the
        // replacement below.
        if (e.touch.fingerId != fingerId || e.touch.phase == TouchPhase::Ended) continue;
        // A move in the same phase as the touch-down must not hide Began from code that polls once
        // per frame.
        const bool keepBegan = e.stamp == stamp && e.touch.phase == TouchPhase::Began && phase == TouchPhase::Moved;
        // Moves within a phase add up: from 10 to 14 to 20 gives a delta of 10. The first move of
        // a new phase starts afresh.
        e.touch.deltaPosition = e.stamp == stamp ? e.touch.deltaPosition + (position - e.touch.position)
                                                 : position - e.touch.position;
        e.touch.position = position;
        if (!keepBegan) e.touch.phase = phase;
        e.stamp = stamp;
        return;
    }
    // A move or lift of a finger that isn't tracked is ignored.
    if (phase != TouchPhase::Began) return;
    const InputState::TouchEntry entry{{fingerId, position, Vector2::zero(), TouchPhase::Began}, stamp};
    // A finger that lifted and touches again before the lift was polled: the new touch takes its place.
    for (auto& e : s.touches) {
        if (e.touch.fingerId == fingerId) {
            e = entry;
            return;
        }
    }
    s.touches.push_back(entry);
}

void Input::BeginFrame(double unscaledTime) {
    InputState& s = S();
    // Must come first: touches stamped for the next phase become current here.
    ++s.phase;
    // An ended or cancelled touch stays readable for its own phase: stamped 8, it is removed at
    // phase 9.
    std::erase_if(s.touches, [&](const InputState::TouchEntry& e) {
        return e.stamp < s.phase && (e.touch.phase == TouchPhase::Ended || e.touch.phase == TouchPhase::Canceled);
    });
    for (auto& e : s.touches) {
        // Touches updated for this phase keep their phase and delta; the others are now resting.
        if (e.stamp >= s.phase) continue;
        e.touch.phase = TouchPhase::Stationary;
        e.touch.deltaPosition = Vector2::zero();
    }
    s.down.reset();
    s.up.reset();
    // Taps pressed at the previous phase are released now.
    std::vector<KeyCode> releasing;
    // Releases run before the new presses, so a key tapped again can go up and down in the same
    // phase.
    releasing.swap(s.releaseNext);
    for (KeyCode key : releasing) {
        const size_t i = Index(key);
        // Skips a key that ReleaseKey already let go, which would otherwise report a second
        // release.
        if (s.held[i]) {
            s.held[i] = false;
            s.up[i] = true;
        }
    }
    if (s.source) {
        // The local pointer keeps the source alive even if Poll replaces it through SetSource.
        // Polling before the queue is drained lets keys queued by the source count in this phase.
        std::shared_ptr<IInputSource> source = s.source;
        source->Poll(unscaledTime);
    }
    std::vector<std::pair<KeyAction, KeyCode>> queued;
    queued.swap(s.queued);
    for (const auto& [action, key] : queued) {
        const size_t i = Index(key);
        // Pressing a held key doesn't set down again. A press and release queued together set both
        // down and up and leave the key not held.
        if (action == KeyAction::Press && !s.held[i]) {
            s.held[i] = true;
            s.down[i] = true;
        } else if (action == KeyAction::Release && s.held[i]) {
            s.held[i] = false;
            s.up[i] = true;
        }
    }
    // Taps just pressed become the next phase's releases; releaseNext was emptied above, so
    // nothing is lost in the swap.
    s.releaseNext.swap(s.tapped);
    s.tapped.clear();
}

}  // namespace engine
