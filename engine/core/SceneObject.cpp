/*
 * Applies changes of activity and layer to a scene object and takes ownership of its components.
 * Activity is worked out from the object's own flag and its parent's state, and the world is told
 * only when the combined result changes. Layer changes take a new stamp and can run down the whole
 * subtree.
 */
#include "engine/core/SceneObject.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/LayerMask.h"
#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Components go first, while the object they point at is still whole.
    while (!components_.empty()) components_.pop_back();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Read before the flags are updated, to detect a real change. Switching on a child of an
    // inactive parent leaves it inactive in the hierarchy, so neither Activate nor Deactivate
    // runs.
    const bool was = activeInHierarchy_;
    world_->SetHierarchyFlags(this, parent_ ? parent_->activeInHierarchy_ : true);
    if (destroying_ || was == activeInHierarchy_) return;
    if (activeInHierarchy_) {
        world_->Activate(this);
    } else {
        world_->Deactivate(this);
    }
}

void SceneObject::SetLayer(int32_t layer) {
    if (layer < 0 || layer >= LayerMask::kLayers) {
        Log::Error("A layer must be 0 to 31: " + std::to_string(layer) + " for '" + name_ + "'");
        return;
    }
    layer_ = layer;
    layerStamp_ = ChangeStamp::Next();
}

void SceneObject::SetLayerRecursively(int32_t layer) {
    if (layer < 0 || layer >= LayerMask::kLayers) {
        // SetLayer rejects the value and logs it once; returning here avoids one error for every
        // descendant.
        SetLayer(layer);
        return;
    }
    layer_ = layer;
    layerStamp_ = ChangeStamp::Next();
    for (SceneObject* child : children_) child->SetLayerRecursively(layer);
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    raw->hooks_ = raw->DetectHooks();
    components_.push_back(std::move(c));
    // Called last, when the component already has its object and hooks and is in the list; raw
    // stays usable because the list now owns it.
    world_->OnAttached(raw);
}

}  // namespace engine
