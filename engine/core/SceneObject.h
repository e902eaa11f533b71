#pragma once
// SceneObject: a named node of a scene, owned by the World. It carries a Transform (always its
// first component) and any number of other components, a layer (0-31), a tag and an active flag.
// Raw pointers stay valid until the end of the frame in which the object is destroyed; across
// frames hold Ref<SceneObject>.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/ChangeStamp.h"
#include "engine/core/Component.h"

namespace engine {

class Scene;

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The object's own flag; activeInHierarchy also needs every parent active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs the activation hooks (Awake, OnEnable) or deactivation hooks (OnDisable; owned
    // routines stop) on every object whose activeInHierarchy changes.
    void SetActive(bool active);

    int32_t layer() const { return layer_; }
    // 0 to 31; other values are logged and ignored.
    void SetLayer(int32_t layer);
    // The layer of this object and of every descendant, inactive ones included.
    void SetLayerRecursively(int32_t layer);
    // The stamp (ChangeStamp) of the last layer change.
    uint64_t layerStamp() const { return layerStamp_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    World& world() const { return *world_; }
    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }

    // Adds a component; runs Awake / OnEnable at once when the object is active in the hierarchy
    // (and not inside a ConstructionScope).
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    // The first component that is a T (exact type, base class or interface), or null.
    template <class T> T* GetComponent() const;
    // The first component whose type is exactly T.
    template <class T> T* GetComponentExact() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Self first, then each parent; inactive objects are skipped unless asked for.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    // Self first, then descendants depth-first; inactive objects skipped unless asked for.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Components in the order added (the Transform first); destroyed ones are gone.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    SceneObject(World& world, std::string name);
    void Attach(std::unique_ptr<Component> c);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    World* world_;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_ = "Untagged";
    int32_t layer_ = 0;
    uint64_t layerStamp_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool constructing_ = false;   // built inside a ConstructionScope: no hooks yet
    bool destroying_ = false;
    size_t storageIndex_ = 0;
};

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_)
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentExact() const {
    for (const auto& c : components_)
        if (typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (T* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const SceneObject* child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T> T* Component::GetComponent() const { return object_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return object_->GetComponentInParent<T>(includeInactive);
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
