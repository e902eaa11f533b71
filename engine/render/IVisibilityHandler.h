#pragma once
// Implemented by components that want to hear when a renderer on their object comes into some
// enabled camera's view or leaves every view (the visibility phase, Renderer::UpdateVisibility).
namespace engine {

class IVisibilityHandler {
public:
    virtual ~IVisibilityHandler() = default;
    // The object's renderer became visible to at least one enabled camera.
    virtual void OnBecameVisible() {}
    // The object's renderer is no longer visible to any enabled camera.
    virtual void OnBecameInvisible() {}
};

}  // namespace engine
