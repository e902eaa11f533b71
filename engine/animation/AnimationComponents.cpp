/*
 * Binds the stored fields of an animator to the registry under the name "Animator". The two fields
 * that need checking go through setters that answer false to refuse a value, while the plain flags
 * are bound straight to their members.
 */
#include "engine/animation/AnimationComponents.h"

#include <cstdint>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetField.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {

void RegisterAnimationComponents() {
    ComponentRegistry::Register<Animator>("Animator")
        .Setter("controller",
                [](Animator& animator, const Json& value, const FieldContext& context) {
                    // Read into a local first, so that a refused value returns before
                    // SetController and leaves the states already playing untouched.
                    std::shared_ptr<AnimatorController> controller;
                    if (!ReadAssetField(controller, value, context, "animator controller")) return false;
                    animator.SetController(std::move(controller));
                    return true;
                })
        .Setter("updateMode",
                [](Animator& animator, const Json& value, const FieldContext& context) {
                    uint8_t raw = 0;
                    // The number is checked before the cast: 1 passes, 2 is refused and updateMode
                    // keeps its former value.
                    if (!FieldReader<uint8_t>::Read(value, context, raw) || raw > static_cast<uint8_t>(AnimatorUpdateMode::UnscaledTime))
                        return false;
                    animator.updateMode = static_cast<AnimatorUpdateMode>(raw);
                    return true;
                })
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("logWarnings", &Animator::logWarnings);
}

}  // namespace engine
