/*
 * Answers what an object's groups permit by one shared walk from the object up through its
 * parents, with a callback per query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class F>
void ForEachGroup(const SceneObject* object, F&& f) {
    for (const SceneObject* o = object; o; o = o->parent()) {
        const RectTransform* rt = RectTransform::Of(o);
        const CanvasGroup* g = rt ? rt->canvasGroup() : o->GetComponent<CanvasGroup>();
        // A disabled group is passed over entirely, so its ignoreParentGroups does not end the
        // walk.
        if (!g || !g->isActiveAndEnabled()) continue;
        // The callback runs first, so a group that ignores its parents still counts itself.
        if (!f(*g) || g->ignoreParentGroups) return;
    }
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
    bool allowed = true;
    // The assigned value is also returned: the first false ends the walk and stands as the answer.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const SceneObject* object) {
    float a = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

void CanvasGroup::Awake() {
    RectTransform* rt = RectTransform::Of(gameObject());
    // The first group to wake keeps the slot.
    if (rt && !rt->group_) rt->group_ = this;
}

void CanvasGroup::OnDestroy() {
    RectTransform* rt = RectTransform::Of(gameObject());
    if (rt && rt->group_ == this) rt->group_ = nullptr;
}

}  // namespace engine
