#pragma once
// Keyboard input as the game sees it: a key went down, is held, or went up in this frame.
// The phone's back key arrives as Escape. Keys are injected (by tests, by the runner's script)
// and take effect at the input phase of the next frame.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

enum class KeyCode : uint16_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Minus = 45,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, as polled in a frame.
struct Touch {
    int32_t fingerId = 0;
    Vector2 position;        // pixels, origin at the lower left
    Vector2 deltaPosition;   // since the touch was last reported
    TouchPhase phase = TouchPhase::Began;
};

// Something that feeds key presses each frame (the runner's key script).
class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Called at the input phase with the unscaled time of the frame; injects what is due.
    virtual void Poll(double unscaledTime) = 0;
};

class Input {
public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    static bool anyKey();

    // Injection, applied at the next input phase in the order given.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Pressed at the next input phase, released at the one after.
    static void TapKey(KeyCode key);
    // A source polled at every input phase before the injected keys apply (null: none).
    static void SetSource(std::shared_ptr<IInputSource> source);

    // Key names as written in scripts: "Escape", "Minus", "A".."Z", "Alpha0".."Alpha9", ...
    static std::optional<KeyCode> ParseKey(std::string_view name);
    static std::string_view KeyName(KeyCode key);

    // Touches of this frame, in the order the fingers went down. A touch is reported Began in the
    // frame it went down, Moved in a frame it moved, Stationary otherwise, and Ended in the frame
    // it lifted; it is gone in the frame after. Changes made between frames show in the next frame.
    static int32_t touchCount();
    // The touch at index; out of range: logged, a default touch.
    static Touch GetTouch(int32_t index);
    // Fed by the UI event system as its pointers press (Began), move (Moved) and release (Ended).
    static void SetTouch(int32_t fingerId, Vector2 position, TouchPhase phase);

    // Nothing held, nothing queued, no source, no touches.
    static void Reset();
    // Run by World::Step only.
    static void BeginFrame(double unscaledTime);
};

}  // namespace engine
