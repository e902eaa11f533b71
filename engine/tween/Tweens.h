#pragma once
// Tweens: starts property animations in the current world (its TweenManager) and kills them by
// identifier or target. Every tween starts playing at once, on scaled time, with the default
// easing and no delay; the handle's fluent setters change that (Tween.h). A tween reads its start
// value when its delay is over, at its first tween update. Without a world, nothing starts (logged)
// and the empty handle is returned.
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class CanvasGroup;
class Text;
class Transform;

template <class V>
concept TweenVector = std::same_as<V, Vector2> || std::same_as<V, Vector3> || std::same_as<V, Vector4>;

class Tweens {
public:
    // A value from its current one (read through getter) to end, written through setter each
    // update. Give the tween a target (SetTarget) when the setter touches an object that may die.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    template <TweenVector V>
    static Tween To(std::type_identity_t<std::function<V()>> getter, std::type_identity_t<std::function<void(V)>> setter, V end,
                    float duration);

    // Transform tweens: their target is the transform. World position, local position.
    static Tween Move(Transform* transform, Vector3 end, float duration);
    static Tween LocalMove(Transform* transform, Vector3 end, float duration);
    // World rotation, the shortest way.
    static Tween Rotate(Transform* transform, Quaternion end, float duration);
    // Local rotation (relative to the parent), the shortest way.
    static Tween LocalRotate(Transform* transform, Quaternion end, float duration);
    // Turns (the shortest way) until forward points at `point`, as seen from where it is when the
    // tween starts.
    static Tween LookAt(Transform* transform, Vector3 point, float duration, Vector3 up = Vector3::up());
    // Local scale; the float form scales uniformly.
    static Tween Scale(Transform* transform, Vector3 end, float duration);
    static Tween Scale(Transform* transform, float end, float duration);

    // Types `text` into the label over the duration: at each update the label shows the part of
    // `text` whose share of its visible characters (UTF-8 code points) the eased time has
    // reached, and all of it at the end. With richText, tags ("<color=#fff>", "</b>") are no
    // visible characters and appear whole as the typing reaches them. The label is the target.
    static Tween Type(Text* label, std::string text, float duration, bool richText = true);
    // Fades the group's alpha to `end`; a destroyed group stops being written. The group is the
    // target.
    static Tween Fade(CanvasGroup* group, float end, float duration);

    // An empty sequence (Sequence.h); fill it before the next tween update.
    static Sequence NewSequence();

    // Kill the active top-level tweens with that identifier or target (a transform tween's target
    // is its transform's id), in the order they were started; return how many.
    static int32_t KillById(uint64_t id, bool complete = false);
    static int32_t KillById(std::string_view id, bool complete = false);
    static int32_t KillByTarget(ObjectId target, bool complete = false);

private:
    static Tween StartTransform(const char* operation, Transform* transform, TweenManager::Kind kind, float duration, Vector4 end);
    static Tween ToVector(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end, float duration);

    static Vector4 Widen(Vector2 v) { return {v.x, v.y, 0, 0}; }
    static Vector4 Widen(Vector3 v) { return {v, 0}; }
    static Vector4 Widen(Vector4 v) { return v; }
    template <class V>
    static V Narrow(Vector4 v) {
        if constexpr (std::is_same_v<V, Vector2>) {
            return {v.x, v.y};
        } else if constexpr (std::is_same_v<V, Vector3>) {
            return v.xyz();
        } else {
            return v;
        }
    }
};

template <TweenVector V>
Tween Tweens::To(std::type_identity_t<std::function<V()>> getter, std::type_identity_t<std::function<void(V)>> setter, V end,
                 float duration) {
    return ToVector([g = std::move(getter)] { return Widen(g()); }, [s = std::move(setter)](Vector4 v) { s(Narrow<V>(v)); },
                    Widen(end), duration);
}

}  // namespace engine
