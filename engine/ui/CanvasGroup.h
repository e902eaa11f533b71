#pragma once
// CanvasGroup: alpha, interactability and raycast blocking for an object and everything below it.
// Groups combine down the tree until a group that ignores its parents: the alpha multiplies, and
// any group that is not interactable (or does not block raycasts) makes its subtree so.
#include "engine/core/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the enabled groups at and above the object allow.
    static bool AllowsInteraction(const SceneObject* object);
    static bool AllowsRaycasts(const SceneObject* object);
    static float EffectiveAlpha(const SceneObject* object);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
