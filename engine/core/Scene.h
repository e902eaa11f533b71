#pragma once
// Scene: a set of root objects (with their subtrees) loaded into the World. Several scenes can be
// loaded at once; one is active (new objects go there); the keep-alive scene holds the objects
// marked to survive scene changes. A scene's objects die with it.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    const std::string& name() const { return name_; }
    // A number unique to this scene for the process's life.
    int32_t handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    // Root objects in sibling order.
    const std::vector<SceneObject*>& GetRootGameObjects() const { return roots_; }
    int32_t rootCount() const { return static_cast<int32_t>(roots_.size()); }

    Scene(std::string name, int32_t handle) : name_(std::move(name)), handle_(handle) {}

private:
    friend class World;
    friend class Transform;
    std::string name_;
    int32_t handle_;
    bool loaded_ = true;
    std::vector<SceneObject*> roots_;
};

}  // namespace engine
