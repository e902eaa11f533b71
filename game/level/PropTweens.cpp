/*
 * Builds tweens that move a transform's local height or turn its Euler angles. LocalRotate and
 * Rotate both go through Angles, which tweens a factor from 0 to 1 and blends two stored sets of
 * angles with it, so the three axes share one easing. The callbacks hold a Ref and test it on each
 * call, so a transform that has gone is skipped.
 */
#include "game/level/PropTweens.h"

#include <cmath>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace Game::PropTweens {
namespace {

// `to` moved by whole turns to lie within 180 degrees of `from`.
float Nearest(float from, float to) {
    // From 350 to 10 the difference is -340, below -180, so 360 is added and the result is 370: a
    // turn of 20 degrees forward.
    float delta = std::fmod(to - from, 360.0F);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return from + delta;
}

float Wrap(float angle) {
    // fmod keeps the sign of its input, so -90 needs 360 added to become 270.
    float a = std::fmod(angle, 360.0F);
    return a < 0 ? a + 360 : a;
}

struct Turn {
    engine::Vector3 from;
    engine::Vector3 to;
};

engine::Tween Angles(engine::Transform* transform, engine::Vector3 end, float seconds, bool literal, bool local, uint64_t id) {
    if (!transform) return {};
    // Shared by both callbacks: the first fills it and the second reads it, so the start angles
    // are those found when the tween asks for its start value.
    auto turn = std::make_shared<Turn>();
    engine::Ref<engine::Transform> ref(transform);
    auto read = [ref, local] {
        engine::Transform* t = ref.Get();
        if (!t) return engine::Vector3::zero();
        return local ? t->localEulerAngles() : t->eulerAngles();
    };
    engine::Tween tween = engine::Tweens::To(
        [turn, read, end, literal] {
            const engine::Vector3 now = read();
            if (literal) {
                // With an end of 720, a start of -90 becomes 270 and the axis turns 450 degrees.
                turn->from = {Wrap(now.x), Wrap(now.y), Wrap(now.z)};
                turn->to = end;
            } else {
                turn->from = now;
                turn->to = {Nearest(now.x, end.x), Nearest(now.y, end.y), Nearest(now.z, end.z)};
            }
            return 0.0F;
        },
        [turn, ref, local](float k) {
            engine::Transform* t = ref.Get();
            if (!t) return;
            const engine::Vector3 e = turn->from + (turn->to - turn->from) * k;
            if (local) t->SetLocalEulerAngles(e);
            else t->SetEulerAngles(e);
        },
        1.0F, seconds);
    tween.SetTarget(transform);
    if (id != 0) tween.SetId(id);
    return tween;
}

}  // namespace

engine::Tween LocalMoveY(engine::Transform* transform, float height, float seconds, uint64_t id) {
    if (!transform) return {};
    engine::Ref<engine::Transform> ref(transform);
    engine::Tween tween = engine::Tweens::To(
        [ref] { return ref.Get() ? ref.Get()->localPosition().y : 0.0F; },
        [ref](float y) {
            if (engine::Transform* t = ref.Get()) {
                engine::Vector3 p = t->localPosition();
                p.y = y;
                t->SetLocalPosition(p);
            }
        },
        height, seconds);
    tween.SetTarget(transform);
    if (id != 0) tween.SetId(id);
    return tween;
}

engine::Tween& Ease(engine::Tween& tween, const engine::AnimationCurve& curve) {
    if (curve.length() > 0) tween.SetEase(curve);
    else tween.SetEase(engine::Ease::Linear);
    return tween;
}

engine::Tween LocalRotate(engine::Transform* transform, engine::Vector3 end, float seconds, bool literal, uint64_t id) {
    return Angles(transform, end, seconds, literal, true, id);
}

engine::Tween Rotate(engine::Transform* transform, engine::Vector3 end, float seconds, uint64_t id) {
    return Angles(transform, end, seconds, false, false, id);
}

}  // namespace Game::PropTweens
