/*
 * Spins the active direct children by one shared turn per frame.
 */
#include "framework/ui/AutoRotateModel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Module {

void AutoRotateModel::Update() {
    // Unscaled time keeps the models turning at time scale 0; speed 20 and a 0.05 s frame give -1
    // degree.
    const float degrees = -(speed * engine::Time::unscaledDeltaTime());
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(degrees, engine::Vector3::up());
    engine::Transform* t = transform();
    for (int32_t i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        if (!child->gameObject()->activeInHierarchy()) continue;
        child->SetRotation(turn * child->rotation());
    }
}

}  // namespace Module
