// ExtendUtil: the scene-object helpers.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/LayerMask.h"
#include "engine/core/World.h"
#include "framework/assets/AssetLoad.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"

namespace Module {

using engine::SceneObject;
using engine::Transform;

void ExtendUtil::OnActive(SceneObject* obj, bool active) {
    if (IsNullOrDestroyed(obj)) {
        GameDebug::LogErrorFormat("{0} is null ", obj ? "null" : "");
        return;
    }
    obj->SetActive(active);
}

void ExtendUtil::OnActive(Transform* obj, bool active) {
    // A null or destroyed transform is passed on as a null object, so the overload above reports
    // it.
    OnActive(obj && !obj->IsDestroyed() ? obj->gameObject() : nullptr, active);
}

void ExtendUtil::OnActive(SceneObject* obj, bool active, const ButtonConfig& config) {
    // The channel can only hold an object back: with `active` false the object is turned off
    // whatever the channel says.
    OnActive(obj, active && config.OnChannel());
}

// A reference that was never set has Id 0 and doesn't count as destroyed; one whose target is gone
// keeps its Id but tests false.
bool ExtendUtil::IsDestroyed(const engine::Ref<SceneObject>& gameObject) { return gameObject.Id() != 0 && !gameObject; }

bool ExtendUtil::IsNullOrDestroyed(const engine::Ref<SceneObject>& go) { return !go; }

engine::Component* ExtendUtil::AddOrGetComponent(SceneObject* obj, std::string_view type) {
    const engine::ComponentTypeInfo* info = engine::ComponentRegistry::Find(type);
    if (!obj || !info) return nullptr;
    // The type must match exactly. A component of a derived class is passed over, and a new one of
    // the asked type is added beside it.
    for (const auto& c : obj->components())
        if (std::type_index(typeid(*c)) == info->type) return c.get();
    return info->add(*obj);
}

namespace {

// Walks depth first, each parent before its children, beginning with the start transform itself.
// The name matches anywhere in the text, so "Arm" also finds "LeftArm". Without includeUnactive an
// inactive object ends its branch, which loses nothing since its children are inactive in the
// hierarchy too.
void CollectNamed(Transform* t, std::string_view name, bool includeUnactive, std::vector<Transform*>& out) {
    if (!includeUnactive && !t->gameObject()->activeInHierarchy()) return;
    if (t->name().find(name) != std::string::npos) out.push_back(t);
    for (SceneObject* child : t->gameObject()->children()) CollectNamed(child->transform(), name, includeUnactive, out);
}

}  // namespace

std::vector<Transform*> ExtendUtil::GetNameChildren(Transform* transform, std::string_view name, bool includeUnactive) {
    std::vector<Transform*> out;
    if (transform && !transform->IsDestroyed()) CollectNamed(transform, name, includeUnactive, out);
    return out;
}

Transform* ExtendUtil::GetNameChild(Transform* transform, std::string_view name, bool includeUnactive) {
    auto all = GetNameChildren(transform, name, includeUnactive);
    // The first in walking order, which may be the start transform itself; the whole branch is
    // searched before it is picked.
    return all.empty() ? nullptr : all.front();
}

std::string ExtendUtil::GetPathInScene(const Transform* tra) {
    return tra && !tra->IsDestroyed() ? tra->GetPath() : std::string();
}

Transform* ExtendUtil::AddEmptyChild(Transform* tra, std::string name) {
    // Without a parent the object is created in the current world and stays at its root.
    engine::World* world = tra ? &tra->world() : engine::World::Current();
    if (!world) return nullptr;
    SceneObject* o = world->CreateObject(std::move(name));
    if (tra && !tra->IsDestroyed()) o->transform()->SetParent(tra, true);
    return o->transform();
}

Transform* ExtendUtil::NewChild(Transform* tra, std::string name) {
    Transform* child = AddEmptyChild(tra, std::move(name));
    if (child && tra && !tra->IsDestroyed()) {
        // Copies the parent's world position and rotation once the child is attached; the scale is
        // not set here.
        child->SetPosition(tra->position());
        child->SetRotation(tra->rotation());
    }
    return child;
}

Transform* ExtendUtil::FindOrNew(Transform* tra, std::string_view name) {
    if (tra && !tra->IsDestroyed())
        if (Transform* found = tra->Find(name)) return found;
    return AddEmptyChild(tra, std::string(name));
}

// Does nothing unless both transforms are alive. The local scale is not reset here.
void ExtendUtil::SetParentZero(Transform* tra, Transform* parent) {
    if (!tra || !parent || tra->IsDestroyed() || parent->IsDestroyed()) return;
    tra->SetParent(parent, true);
    // At the parent's world rotation and position: the identity local pose (no matrix inverse).
    tra->SetLocalRotation(engine::Quaternion::identity());
    tra->SetLocalPosition(engine::Vector3::zero());
}

void ExtendUtil::SetPosZero(Transform* tra) {
    if (!tra) return;
    tra->SetLocalRotation(engine::Quaternion::identity());
    tra->SetLocalPosition(engine::Vector3::zero());
}

// SetPosZero leaves the scale alone; this one also sets it to one.
void ExtendUtil::SetPosAllZero(Transform* tra) {
    if (!tra) return;
    SetPosZero(tra);
    tra->SetLocalScale(engine::Vector3::one());
}

void ExtendUtil::ClearChild(Transform* tra) {
    if (!tra || tra->IsDestroyed()) return;
    // Works on a copy of the list, because destroying a child may change the parent's own list
    // during the loop. Each child goes through AssetLoad::Destroy, which takes it out of its pool
    // and releases its instance first.
    const std::vector<SceneObject*> children = tra->gameObject()->children();
    for (SceneObject* child : children) AssetLoad::Destroy(child);
}

void ExtendUtil::ClearChildImmediate(Transform* tra) {
    if (!tra || tra->IsDestroyed()) return;
    const std::vector<SceneObject*> children = tra->gameObject()->children();
    // Runs from the last child to the first; the test lowers i before the body uses it, so index 0
    // is still handled and the unsigned counter never serves as an index below it.
    for (size_t i = children.size(); i-- > 0;) tra->world().DestroyImmediate(children[i]);
}

void ExtendUtil::SetLayer(engine::Component* tra, int32_t index, bool includeChild) {
    if (!tra || tra->IsDestroyed()) return;
    if (includeChild) {
        tra->gameObject()->SetLayerRecursively(index);
    } else {
        tra->gameObject()->SetLayer(index);
    }
}

void ExtendUtil::SetLayer(engine::Component* tra, std::string_view name, bool includeChild) {
    const int32_t index = engine::LayerMask::NameToLayer(name);
    // A name that is no layer gives a negative index, and the object then keeps its layer.
    if (index < 0) return;
    SetLayer(tra, index, includeChild);
}

namespace {

// Tags the descendants but not `o` itself. An inactive child is skipped along with everything
// below it.
void TagActive(SceneObject* o, std::string_view tag) {
    for (SceneObject* child : o->children()) {
        if (!child->activeInHierarchy()) continue;
        child->SetTag(std::string(tag));
        TagActive(child, tag);
    }
}

}  // namespace

void ExtendUtil::SetTag(engine::Component* com, std::string_view tag, bool includChild) {
    if (!com || com->IsDestroyed()) return;
    // The object itself is tagged even when inactive. In that case no descendant is, since none of
    // them is active in the hierarchy.
    com->gameObject()->SetTag(std::string(tag));
    if (includChild) TagActive(com->gameObject(), tag);
}

}  // namespace Module
