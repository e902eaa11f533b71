/*
 * Plays a part's move, scale or fade in either direction. Restart puts the part at `from` and runs
 * to `to`, while PlayBackwards runs to `from` from the present state; both go through Play, which
 * holds the single running tween.
 */
#include "framework/ui/UIPartTween.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Module {

void UIPartTween::Apply(engine::Vector3 value) {
    switch (kind) {
        case Kind::LocalMove: transform()->SetLocalPosition(value); break;
        case Kind::Scale: transform()->SetLocalScale(value); break;
        case Kind::Fade: {
            auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
            // The alpha group is added on first use, so a faded part needs none set up beforehand.
            if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
            group->alpha = value.x;
            break;
        }
    }
}

void UIPartTween::Play(engine::Vector3 target) {
    // Stops the earlier run first, so two tweens never drive the same part.
    tween_.Kill(false);
    engine::Transform* t = transform();
    switch (kind) {
        case Kind::LocalMove: tween_ = engine::Tweens::LocalMove(t, target, duration); break;
        case Kind::Scale: tween_ = engine::Tweens::Scale(t, target, duration); break;
        case Kind::Fade: {
            auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
            if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
            tween_ = engine::Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, target.x, duration)
                         .SetTarget(group);
            break;
        }
    }
    // The delay applies in both directions.
    tween_.SetIgnoreTimeScale(true).SetDelay(delay);
}

void UIPartTween::Restart() {
    // Set before the tween starts, so the part already stands at `from` during the delay.
    Apply(from);
    Play(to);
}

void UIPartTween::PlayBackwards() { Play(from); }

}  // namespace Module
