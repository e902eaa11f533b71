#pragma once
// Jessica: the in-level merchant, as far as the cut-scenes read her: every merchant present in
// the level (joined when she wakes, left when she goes), the gun she carries and her animator.
// Her trade, watch and poses build on this.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Game {

class Jessica : public engine::Behaviour {
public:
    // The gun object she carries.
    engine::Ref<engine::SceneObject> gun;
    // Her animator.
    engine::Ref<engine::Animator> animator;

    // The merchants present in the level, in the order they came (none once destroyed).
    static std::vector<engine::Ref<Jessica>>& allJessica();
    // Registers the stored-tree type "Jessica" (fields "gun", "animator").
    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game
