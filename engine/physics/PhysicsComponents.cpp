/*
 * Fills ComponentRegistry with the physics component types, tying each stored field name to the
 * code that applies it. Most fields go through the component's own setter by way of Through; three
 * CharacterController values are bound straight to members, and the shared mesh has its own
 * reader. In the readers defined here a failed read returns false before the component is touched.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/assets/AssetField.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// A field read through a setter of the component: read as M, then handed over.
template <class T, class B, class M>
auto Through(void (B::*set)(M)) {
    // B is deduced apart from T because a pointer to an inherited setter has the base class's
    // type. The lambda captures the pointer by value, as it outlives this call.
    return [set](T& c, const Json& v, const FieldContext& ctx) {
        // M may be a const reference, so the value is read into a decayed object of its own.
        std::decay_t<M> value{};
        if (!FieldReader<std::decay_t<M>>::Read(v, ctx, value)) return false;
        (c.*set)(value);
        return true;
    };
}

template <class T>
ComponentType<T> RegisterCollider(std::string name) {
    // The registration is returned so that each collider type can chain its own fields after the
    // two shared ones.
    auto type = ComponentRegistry::Register<T>(std::move(name));
    type.Setter("isTrigger", Through<T>(&T::SetIsTrigger)).Setter("enabled", Through<T>(&T::SetEnabled));
    return type;
}

bool ReadMesh(MeshCollider& c, const Json& v, const FieldContext& ctx) {
    // Read as a pointer to a mutable Mesh, which then converts to the pointer-to-const that
    // SetSharedMesh takes.
    std::shared_ptr<Mesh> mesh;
    if (!ReadAssetField(mesh, v, ctx, "mesh")) return false;
    c.SetSharedMesh(std::move(mesh));
    return true;
}

}  // namespace

void RegisterPhysicsComponents() {
    RegisterCollider<BoxCollider>("BoxCollider")
        .Setter("center", Through<BoxCollider>(&BoxCollider::SetCenter))
        .Setter("size", Through<BoxCollider>(&BoxCollider::SetSize));
    RegisterCollider<SphereCollider>("SphereCollider")
        .Setter("center", Through<SphereCollider>(&SphereCollider::SetCenter))
        .Setter("radius", Through<SphereCollider>(&SphereCollider::SetRadius));
    RegisterCollider<CapsuleCollider>("CapsuleCollider")
        .Setter("center", Through<CapsuleCollider>(&CapsuleCollider::SetCenter))
        .Setter("radius", Through<CapsuleCollider>(&CapsuleCollider::SetRadius))
        .Setter("height", Through<CapsuleCollider>(&CapsuleCollider::SetHeight))
        .Setter("direction", Through<CapsuleCollider>(&CapsuleCollider::SetDirection));
    RegisterCollider<MeshCollider>("MeshCollider")
        .Setter("sharedMesh", &ReadMesh)
        .Setter("convex", Through<MeshCollider>(&MeshCollider::SetConvex));
    RegisterCollider<CharacterController>("CharacterController")
        .Setter("height", Through<CharacterController>(&CharacterController::SetHeight))
        .Setter("radius", Through<CharacterController>(&CharacterController::SetRadius))
        .Setter("center", Through<CharacterController>(&CharacterController::SetCenter))
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("skinWidth", &CharacterController::skinWidth);
    // Registered directly and not through RegisterCollider, so isTrigger and enabled are not among
    // its stored fields.
    ComponentRegistry::Register<Rigidbody>("Rigidbody")
        .Setter("mass", Through<Rigidbody>(&Rigidbody::SetMass))
        .Setter("useGravity", Through<Rigidbody>(&Rigidbody::SetUseGravity))
        .Setter("isKinematic", Through<Rigidbody>(&Rigidbody::SetIsKinematic))
        .Setter("drag", Through<Rigidbody>(&Rigidbody::SetDrag))
        .Setter("angularDrag", Through<Rigidbody>(&Rigidbody::SetAngularDrag))
        .Setter("freezeRotation", Through<Rigidbody>(&Rigidbody::SetFreezeRotation));
}

}  // namespace engine
