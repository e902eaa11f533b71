#pragma once
// Renderer: the base of everything that would draw an object. Headless, it is state: whether it
// is enabled, its materials, its bounds, and whether some camera sees it.
//
// Materials: `sharedMaterials` are the authored ones, shared with every renderer that uses them.
// material() / materials() are this renderer's own copies, made on first use from the shared
// ones ("<name> (Instance)"): writing a copy never shows on another renderer. Assigning a new
// shared material drops the copy made from the old one.
//
// Visibility: once per frame, after the late hooks, UpdateVisibility tests every live renderer's
// world bounds against the views of the enabled cameras (culling mask, frustum); a renderer that
// is disabled or on an inactive object is not visible. When the answer changes, the components of
// its object that implement IVisibilityHandler hear OnBecameVisible or OnBecameInvisible.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Material.h"
#include "engine/math/Bounds.h"

namespace engine {

class Camera;

class Renderer : public Behaviour {
public:
    // The authored materials, in slot order.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    // The box the renderer covers in its object's own space.
    Bounds localBounds{Vector3::zero(), Vector3::zero()};

    // The first shared material, or null.
    std::shared_ptr<Material> sharedMaterial() const;
    // Makes `material` the first shared material.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own copy of the first material, made on first use (null without one).
    std::shared_ptr<Material> material();
    // The renderer's own copies of every material.
    std::vector<std::shared_ptr<Material>> materials();

    // The world-space box: localBounds under the object's transform (kinds may widen it).
    virtual Bounds bounds() const;
    // Seen by some enabled camera at the latest visibility phase.
    bool isVisible() const { return visible_; }

    // True when the world box is inside the camera's view and the camera draws the layer.
    static bool InView(const Camera& camera, const Bounds& worldBounds, int32_t layer);
    // The frame's visibility phase (World::Step, after the late hooks).
    static void UpdateVisibility();
    // Every renderer that woke and is not destroyed, in the order they woke.
    static const std::vector<Renderer*>& all();

protected:
    Renderer() = default;
    void Awake() override;
    void OnDestroy() override;
    // The box of points given in world space (a zero box at the object's position without any).
    Bounds PointBounds(const std::vector<Vector3>& worldPoints) const;

private:
    std::shared_ptr<Material> OwnCopy(size_t slot);
    std::vector<std::shared_ptr<Material>> copies_;
    std::vector<const Material*> copiedFrom_;
    bool visible_ = false;
};

}  // namespace engine
