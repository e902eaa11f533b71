/*
 * Runs two tweens of equal length side by side, one on the picture's scale and one on its colour,
 * and lets the end of the colour tween hand the flash back to its pool. Without a picture there is
 * nothing to animate, so it goes back at once.
 */
#include "game/player/HpDownEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/assets/ObjectPool.h"

namespace Game {

void HpDownEffect::Play() {
    engine::Image* image = effectImage.Get();
    if (!image) {
        ReturnToPool();
        return;
    }
    const engine::SceneObject* tag = gameObject();
    engine::Tweens::Scale(image->transform(), toSize, effectTime).SetIgnoreTimeScale().SetTarget(tag);
    const engine::Ref<engine::Image> picture = effectImage;
    // The callbacks keep Refs and look the object up at each call, so one destroyed mid-tween is
    // skipped.
    const engine::Ref<HpDownEffect> self(this);
    engine::Tweens::To<engine::Vector4>(
        [picture] {
            const engine::Image* i = picture.Get();
            const engine::Color c = i ? i->color : engine::Color::white();
            return engine::Vector4{c.r, c.g, c.b, c.a};
        },
        [picture](engine::Vector4 v) {
            if (engine::Image* i = picture.Get()) i->color = engine::Color{v.x, v.y, v.z, v.w};
        },
        engine::Vector4{toColor.r, toColor.g, toColor.b, toColor.a}, effectTime)
        .SetEase(alphaCurve)
        .SetIgnoreTimeScale()
        .SetTarget(tag)
        .OnComplete([self] {
            if (HpDownEffect* effect = self.Get()) effect->ReturnToPool();
        });
}

void HpDownEffect::ReturnToPool() {
    if (engine::Image* image = effectImage.Get()) {
        // Play sets no start values, so the next use relies on this reset.
        image->transform()->SetLocalScale({1, 1, 1});
        image->color = engine::Color::white();
    }
    Module::ObjectPool::ReturnToPool(static_cast<Module::IPoolObject*>(this));
}

void HpDownEffect::OnDestroy() { engine::Tweens::KillByTarget(gameObject()->Id()); }

}  // namespace Game
