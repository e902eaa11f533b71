/*
 * Keeps a Bullet world in step with the scene's colliders and rigidbodies. Each collider has a
 * proxy that is in the world either through its own collision object or as the main shape of a
 * body on the same object, never both. Change stamps tell SyncTransforms what to re-read before a
 * query or step. Simulate syncs, steps, writes body poses back and compares the touching pairs
 * with the last ones, buffering events; DeliverEvents must then be called to hand them to the
 * handlers. Whatever changes a proxy also marks the query trees stale.
 */
#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ChangeStamp.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSceneState.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace detail {
namespace {

// Bullet pairs only what can respond: not two objects that never move on their own, not a
// trigger (the scene finds trigger pairs itself), and only layers that meet.
struct LayerFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
        // Triggers carry CF_NO_CONTACT_RESPONSE, set in OwnIn, so this keeps them out of Bullet's
        // pairs.
        if (!a->hasContactResponse() || !b->hasContactResponse()) return false;
        // A body does not meet the colliders below its own object (they move with it).
        const auto* pa = static_cast<const ColliderProxy*>(a->getUserPointer());
        const auto* pb = static_cast<const ColliderProxy*>(b->getUserPointer());
        // Tested both ways round, because Bullet may hand over the two proxies in either order.
        if (pa && pb && (pa->object->transform()->IsChildOf(pb->object->transform()) ||
                         pb->object->transform()->IsChildOf(pa->object->transform())))
            return false;
        return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
               (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
    }
};

}  // namespace

SceneState::SceneState() : filter(std::make_unique<LayerFilter>()) {
    world.getPairCache()->setOverlapFilterCallback(filter.get());
    // Bullet then refreshes the boxes of active objects only, so code here that moves an object
    // calls updateSingleAabb itself.
    world.setForceUpdateAllAabbs(false);
    // Ordered pairs and a solver that does not shuffle its constraints keep repeated runs alike;
    // FindPairs relies on this for the order of its collision events.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    world.getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
    world.setGravity(ToBt(PhysicsSettings::gravity()));
}

// The world holds plain pointers to these objects, so they leave it before the lists that own them
// are destroyed.
SceneState::~SceneState() {
    for (auto& b : bodies)
        if (b->inWorld) world.removeRigidBody(b->body.get());
    for (auto& p : proxies)
        if (p->own && p->own->getBroadphaseHandle()) world.removeCollisionObject(p->own.get());
}

ColliderProxy* SceneState::Find(const Collider* c) const { return c ? c->proxy_ : nullptr; }

}  // namespace detail

using detail::BodyProxy;
using detail::ColliderProxy;
using detail::EventKind;
using detail::FromBt;
using detail::PairKey;
using detail::ToBt;

namespace {

// A world pose depends on all ancestors, so the newest stamp in the chain counts: a child stamped
// 5 below a parent stamped 9 gives 9, and moving either one raises it.
uint64_t ChainStamp(const Transform* t) {
    uint64_t stamp = 0;
    for (; t; t = t->parent()) stamp = std::max(stamp, t->changeStamp());
    return stamp;
}

// One bit per layer, so layer 3 gives 8. The layer must lie within 0 to 31 for the shift to be
// defined.
int32_t GroupOf(int32_t layer) { return static_cast<int32_t>(1u << layer); }
int32_t MaskOf(int32_t layer) { return static_cast<int32_t>(CollisionMatrix::MaskOf(layer)); }

// Compares sizes only. A change of position or rotation needs no new Bullet shape and is handled
// by moving the object.
bool SameSizes(const ColliderGeometry& a, const ColliderGeometry& b) {
    return a.halfExtents.x == b.halfExtents.x && a.halfExtents.y == b.halfExtents.y && a.halfExtents.z == b.halfExtents.z &&
           a.radius == b.radius && a.height == b.height && a.axis == b.axis;
}

// Removes entry `index` by moving the last one into its place.
template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& list, size_t index) {
    // The order of the list is not kept: removing B from A, B, C leaves A, C, and C's stored index
    // becomes 1. Pointers to the other proxies stay good, as only their owners move.
    std::swap(list[index], list.back());
    list[index]->index = index;
    list.pop_back();
}

void ErasePairsOf(std::vector<PairKey>& pairs, ObjectId id) {
    // The remaining pairs keep their order, which the later set_difference and binary_search need.
    // No exit event is buffered for the erased ones.
    std::erase_if(pairs, [id](const PairKey& k) { return k.first == id || k.second == id; });
}

detail::MeshData* MeshFor(detail::SceneState& s, const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh) return nullptr;
    // Colliders that share a mesh share one copy of its triangle data, looked up by the mesh's
    // address.
    auto it = s.meshes.find(mesh.get());
    if (it != s.meshes.end()) return it->second.get();
    auto data = std::make_unique<detail::MeshData>();
    // Holding the mesh keeps it alive, so its address cannot be reused by another mesh while this
    // entry exists.
    data->mesh = mesh;
    for (const Vector3& v : mesh->vertices()) data->vertices.insert(data->vertices.end(), {v.x, v.y, v.z});
    data->indices = mesh->triangles();
    // Without triangles bvh stays null, which MakeShape and RayMesh both test for.
    if (!data->indices.empty()) {
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(data->indices.size() / 3);
        // Bullet is given pointers into these two vectors, not copies, so neither may grow or
        // change once the shape is built.
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int32_t);
        part.m_numVertices = static_cast<int>(mesh->vertices().size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
        part.m_vertexStride = 3 * sizeof(btScalar);
        part.m_indexType = PHY_INTEGER;
        // States the element type of data->vertices, and so holds only while btScalar is a float.
        part.m_vertexType = PHY_FLOAT;
        data->array = std::make_unique<btTriangleIndexVertexArray>();
        data->array->addIndexedMesh(part, PHY_INTEGER);
        data->bvh = std::make_unique<btBvhTriangleMeshShape>(data->array.get(), true);
    }
    detail::MeshData* raw = data.get();
    s.meshes.emplace(mesh.get(), std::move(data));
    return raw;
}

// The Bullet shape of a frame; the sizes carry the object's scale already.
std::unique_ptr<btCollisionShape> MakeShape(detail::SceneState& s, ColliderProxy& p, const ColliderGeometry& g) {
    switch (g.shape) {
        case ColliderShape::Box: {
            auto box = std::make_unique<btBoxShape>(ToBt(g.halfExtents));
            return box;
        }
        case ColliderShape::Sphere:
            return std::make_unique<btSphereShape>(g.radius);
        case ColliderShape::Capsule: {
            // Bullet's capsule height leaves out the caps: height 2 and radius 0.5 give 1. A
            // height under two radii leaves a sphere.
            const float cylinder = std::max(0.0f, g.height - 2 * g.radius);
            if (g.axis == 0) return std::make_unique<btCapsuleShapeX>(g.radius, cylinder);
            if (g.axis == 2) return std::make_unique<btCapsuleShapeZ>(g.radius, cylinder);
            return std::make_unique<btCapsuleShape>(g.radius, cylinder);
        }
        case ColliderShape::Mesh: {
            auto* meshCollider = static_cast<MeshCollider*>(p.collider);
            // A side effect that ray queries need: RayMesh reads p.mesh and p.meshScale, so they
            // are set before any return of this case.
            p.mesh = MeshFor(s, meshCollider->sharedMesh());
            p.meshScale = p.object->transform()->lossyScale();
            // The collider stays registered with a shape that touches nothing, so assigning a mesh
            // later is only a rebuild.
            if (!p.mesh || !p.mesh->bvh) return std::make_unique<btEmptyShape>();
            if (g.convex) {
                auto hull = std::make_unique<btConvexHullShape>(p.mesh->vertices.data(), static_cast<int>(p.mesh->vertices.size() / 3),
                                                                static_cast<int>(3 * sizeof(btScalar)));
                // The hull is made from the unscaled vertices that colliders share, so each shape
                // carries its own scale.
                hull->setLocalScaling(ToBt(p.meshScale));
                hull->setMargin(0.0f);
                return hull;
            }
            // A thin wrapper that adds this collider's scale to the shared tree, which is not
            // rebuilt.
            return std::make_unique<btScaledBvhTriangleMeshShape>(p.mesh->bvh.get(), ToBt(p.meshScale));
        }
    }
    return std::make_unique<btEmptyShape>();
}

void ReadFrame(ColliderProxy& p, const ColliderGeometry& g) {
    p.frame = g;
    p.inverseRotation = Quaternion::Inverse(g.rotation);
    // The offset from object to collider centre, in the collider's own axes, so it stays valid
    // while the body turns. With no rotation, an object at (0, 1, 0) and a centre at (0, 2, 0)
    // give (0, 1, 0); WriteBack then puts a body at (0, 5, 0) back as an object at (0, 4, 0).
    p.centerOffset = p.inverseRotation * (g.position - p.object->transform()->position());
    if (g.shape == ColliderShape::Mesh) p.meshScale = p.object->transform()->lossyScale();
}

Vector3 MeshScaleOf(const ColliderProxy& p) { return p.object->transform()->lossyScale(); }

}  // namespace

PhysicsScene::PhysicsScene() : state_(std::make_unique<detail::SceneState>()) {}

// The world removes every collider and body before its scene goes (their objects die first).
PhysicsScene::~PhysicsScene() = default;

btDiscreteDynamicsWorld* PhysicsScene::bulletWorld() { return &state_->world; }
Vector3 PhysicsScene::gravity() const { return FromBt(state_->world.getGravity()); }
size_t PhysicsScene::colliderCount() const { return state_->proxies.size(); }
size_t PhysicsScene::bodyCount() const { return state_->bodies.size(); }

void PhysicsScene::SetGravity(Vector3 g) {
    state_->world.setGravity(ToBt(g));
    // Bullet bodies carry a gravity of their own. Those with useGravity off are left at the zero
    // that BodyIn gave them.
    for (auto& b : state_->bodies)
        if (b->rigidbody->useGravity()) b->body->setGravity(ToBt(g));
}

// ---- bodies and their shapes ----

namespace {

// Takes the body out of the world (while its shape or filter changes) and puts it back.
void BodyOut(detail::SceneState& s, BodyProxy& b) {
    // Calling this for a body already outside does nothing, so callers can nest: Build takes it
    // out and ChooseMain may ask again.
    if (!b.inWorld) return;
    s.world.removeRigidBody(b.body.get());
    b.inWorld = false;
}

void BodyIn(detail::SceneState& s, BodyProxy& b) {
    if (b.inWorld) return;
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    // A body without a usable collider still needs a shape, so it gets its own empty one.
    btCollisionShape* shape = b.main ? b.main->shape.get() : static_cast<btCollisionShape*>(&b.empty);
    body.setCollisionShape(shape);
    body.setUserPointer(b.main);
    // To Bullet a mass of zero means a body that forces do not move, which is what a kinematic
    // body needs.
    const float mass = rb.isKinematic() ? 0.0f : rb.mass();
    btVector3 inertia(0, 0, 0);
    if (mass > 0) {
        if (b.main) {
            shape->calculateLocalInertia(mass, inertia);
        } else {
            // Inertia of a solid ball is 0.4 * mass * radius squared: a mass of 2 gives 0.4 * 2 *
            // 0.25 = 0.2 on each axis. The empty shape has no size to work it out from.
            inertia = btVector3(1, 1, 1) * (0.4f * mass * 0.25f);  // a solid ball of radius 0.5
        }
    }
    // Bullet turns a zero inertia into a zero inverse, so no torque can spin the body.
    if (rb.freezeRotation()) inertia.setZero();
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    // Read after setMassProps, which marks a body of zero mass as static. Both flags are cleared
    // and only the kinematic one is set again, so a kinematic body is not left static.
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (rb.isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    // The body never falls asleep, so Bullet keeps its box and contacts up to date on each step.
    body.setActivationState(DISABLE_DEACTIVATION);
    const int32_t layer = rb.gameObject()->layer();
    // Group and mask are fixed when the body is added, which is why a change of layer takes it out
    // and in again.
    s.world.addRigidBody(&body, GroupOf(layer), MaskOf(layer));
    // Comes after addRigidBody, which may give the body the world's gravity. The flag also stops
    // later changes of the world's gravity from reaching a body that does not use it.
    if (rb.useGravity()) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(s.world.getGravity());
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    const float keep = 1.0f;
    // Bullet multiplies velocity by (1 - damping) to the power dt, so this damping makes it fall
    // by exp(-drag * dt). Drag 1 gives about 0.632, leaving 0.368 of the speed after a second.
    // Negative drag counts as 0.
    body.setDamping(keep - std::exp(-std::max(0.0f, rb.drag())), keep - std::exp(-std::max(0.0f, rb.angularDrag())));
    body.setAngularFactor(rb.freezeRotation() ? 0.0f : 1.0f);
    b.inWorld = true;
}

// The body's pose from its transform (and its main collider's centre).
void PlaceBody(BodyProxy& b) {
    const Transform* t = b.rigidbody->transform();
    // Bullet takes the shape's origin as the centre of mass, so the body sits at the main
    // collider's centre and not at the object's position.
    btTransform pose = b.main ? ToBt(b.main->frame.position, b.main->frame.rotation) : ToBt(t->position(), t->rotation());
    b.body->setWorldTransform(pose);
    // Both poses are set alike, so Bullet finds no gap between them to read as motion.
    b.body->setInterpolationWorldTransform(pose);
    // Records the pose just used, so the next sync does not place the body again.
    b.poseStamp = ChainStamp(t);
}

// The collider's own object into the world (or out), unless a body stands for it.
void OwnIn(detail::SceneState& s, ColliderProxy& p) {
    // The main collider is already in the world as the body's shape; a second object would make it
    // count twice.
    if (p.body) return;
    // An object already in the world is taken out first, since its shape, flags and layer bits
    // below are read when it is added.
    if (p.own && p.own->getBroadphaseHandle()) s.world.removeCollisionObject(p.own.get());
    if (!p.own) {
        p.own = std::make_unique<btCollisionObject>();
        p.own->setUserPointer(&p);
    }
    btCollisionObject& o = *p.own;
    o.setCollisionShape(p.shape.get());
    o.setWorldTransform(ToBt(p.frame.position, p.frame.rotation));
    int flags = o.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Character controllers are moved by code and count as kinematic. Other colliders without a
    // body are static, though SyncProxy can still move them.
    flags |= p.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // A sleeping static object is skipped when Bullet refreshes boxes.
    o.setActivationState(p.kinematic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    s.world.addCollisionObject(&o, GroupOf(p.layer), MaskOf(p.layer));
    p.bullet = &o;
}

void OwnOut(detail::SceneState& s, ColliderProxy& p) {
    if (p.own && p.own->getBroadphaseHandle()) s.world.removeCollisionObject(p.own.get());
    // Cleared only while it points to the collider's own object; a main collider's pointer to its
    // body stays.
    if (p.bullet == p.own.get()) p.bullet = nullptr;
}

// A trigger must not push and a character controller moves itself, so neither can give a body its
// shape.
bool CanBeMain(const ColliderProxy& p) { return !p.trigger && !p.kinematic; }

// Whether `p` should be the shape of body `b` (the first usable collider on its object).
ColliderProxy* MainFor(detail::SceneState& s, const BodyProxy& b) {
    // Component order decides between several usable colliders. Those without a proxy are not in
    // the scene and are skipped.
    for (const auto& c : b.rigidbody->gameObject()->components()) {
        auto* collider = dynamic_cast<Collider*>(c.get());
        ColliderProxy* p = collider ? s.Find(collider) : nullptr;
        if (p && CanBeMain(*p)) return p;
    }
    return nullptr;
}

// Re-chooses a body's shape after colliders or the body came or went.
void ChooseMain(detail::SceneState& s, BodyProxy& b) {
    ColliderProxy* main = MainFor(s, b);
    // Leaves the body as it is, even outside the world. Remove(Collider*) therefore checks inWorld
    // after calling this.
    if (main == b.main) return;
    BodyOut(s, b);
    if (ColliderProxy* old = b.main) {
        // Must be cleared before OwnIn, which returns at once for a collider that still has a
        // body.
        old->body = nullptr;
        old->bullet = nullptr;
        OwnIn(s, *old);
    }
    b.main = main;
    if (main) {
        // The collider's own object leaves the world before the body takes over its shape.
        OwnOut(s, *main);
        main->body = &b;
        main->bullet = b.body.get();
    }
    PlaceBody(b);
    BodyIn(s, b);
}

BodyProxy* BodyOn(detail::SceneState& s, const SceneObject* o) {
    for (auto& b : s.bodies)
        if (b->rigidbody->gameObject() == o) return b.get();
    return nullptr;
}

// Builds (or rebuilds) the shape of a proxy and puts it in the world.
void Build(detail::SceneState& s, ColliderProxy& p) {
    BodyProxy* body = p.body;
    // Bullet points to the old shape, which is freed when p.shape is assigned below, so the body
    // and the collider's own object must be out by then.
    if (body) BodyOut(s, *body);
    OwnOut(s, p);
    const ColliderGeometry g = p.collider->ShapeFrame();
    ReadFrame(p, g);
    p.layer = p.object->layer();
    p.trigger = p.collider->isTrigger();
    p.shape = MakeShape(s, p, g);
    // The stamps record what this build has read; SyncProxy compares against them to decide
    // whether anything is left to do.
    p.poseStamp = ChainStamp(p.object->transform());
    p.layerStamp = p.object->layerStamp();
    p.shapeStamp = p.collider->shapeStamp();
    if (body) {
        // The collider may just have become a trigger. The body then picks another shape or its
        // empty one, and this collider goes back to an object of its own.
        if (!CanBeMain(p)) {
            ChooseMain(s, *body);
        } else {
            PlaceBody(*body);
            BodyIn(s, *body);
        }
        if (!p.body) OwnIn(s, p);
    } else {
        OwnIn(s, p);
        // A collider added to an object with a body, or one that stopped being a trigger, may now
        // be the first usable one.
        if (BodyProxy* b = BodyOn(s, p.object)) ChooseMain(s, *b);
    }
}

// Re-reads one collider; true when it moved or rebuilt anything in the Bullet world.
bool SyncProxy(detail::SceneState& s, ColliderProxy& p) {
    const uint64_t pose = ChainStamp(p.object->transform());
    // A changed shape or layer needs a full rebuild: a layer only reaches Bullet when the object
    // is added.
    if (p.shapeStamp != p.collider->shapeStamp() || p.layerStamp != p.object->layerStamp()) {
        Build(s, p);
        return true;
    }
    if (pose == p.poseStamp) return false;
    const ColliderGeometry g = p.collider->ShapeFrame();
    // A mesh carries its scale in the Bullet shape, so its scale is compared; for other shapes the
    // scaled sizes are. A plain move goes on below and keeps the shape.
    const bool rescaled = g.shape == ColliderShape::Mesh ? !(MeshScaleOf(p) == p.meshScale) : !SameSizes(g, p.frame);
    if (rescaled) {
        Build(s, p);
        return true;
    }
    ReadFrame(p, g);
    p.poseStamp = pose;
    if (p.body) {
        // A pose set on a body's transform moves the body there.
        PlaceBody(*p.body);
        s.world.updateSingleAabb(p.body->body.get());
        p.body->body->activate(true);
    } else if (p.bullet) {
        p.bullet->setWorldTransform(ToBt(g.position, g.rotation));
        s.world.updateSingleAabb(p.bullet);
    }
    return true;
}

}  // namespace

void PhysicsScene::Add(Collider* collider) {
    detail::SceneState& s = *state_;
    if (collider->proxy_) return;
    auto proxy = std::make_unique<ColliderProxy>();
    ColliderProxy& p = *proxy;
    p.collider = collider;
    p.id = collider->Id();
    p.object = collider->gameObject();
    p.kinematic = dynamic_cast<CharacterController*>(collider) != nullptr;
    p.index = s.proxies.size();
    // Set before Build, which finds the collider again through proxy_ when it looks for a body's
    // main shape.
    collider->proxy_ = &p;
    s.proxies.push_back(std::move(proxy));
    Build(s, p);
    // Makes the next SyncTransforms run even if no change stamp has moved since the last one.
    s.dirty = true;
    s.queryTreesStale = true;
}

void PhysicsScene::Remove(Collider* collider) {
    detail::SceneState& s = *state_;
    ColliderProxy* p = collider->proxy_;
    if (!p) return;
    OwnOut(s, *p);
    if (BodyProxy* b = p->body) {
        BodyOut(s, *b);
        // Cleared first, so that ChooseMain does not put the leaving collider back into the world
        // as an object of its own.
        b->main = nullptr;
        p->body = nullptr;
        collider->proxy_ = nullptr;  // not a candidate any more
        ChooseMain(s, *b);
        // With no other usable collider ChooseMain sees null on both sides and returns early; the
        // body then goes back here with its empty shape.
        if (!b->inWorld) {
            PlaceBody(*b);
            BodyIn(s, *b);
        }
    }
    collider->proxy_ = nullptr;
    // The query tree's leaf points to the proxy, so it goes before the proxy is freed.
    s.DropQueryLeaf(*p);
    ErasePairsOf(s.triggerPairs, p->id);
    ErasePairsOf(s.contactPairs, p->id);
    // Destroys the proxy, so nothing may use p after this line.
    SwapRemove(s.proxies, p->index);
    s.dirty = true;
    s.queryTreesStale = true;
}

void PhysicsScene::Add(Rigidbody* rigidbody) {
    detail::SceneState& s = *state_;
    if (rigidbody->proxy_) return;
    auto proxy = std::make_unique<BodyProxy>();
    BodyProxy& b = *proxy;
    b.rigidbody = rigidbody;
    b.id = rigidbody->Id();
    // Made with the empty shape and no motion state; BodyIn sets the real shape, mass and inertia.
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody->mass(), nullptr, &b.empty);
    b.body = std::make_unique<btRigidBody>(info);
    b.index = s.bodies.size();
    rigidbody->proxy_ = &b;
    s.bodies.push_back(std::move(proxy));
    ColliderProxy* main = MainFor(s, b);
    if (main) {
        // The collider was in the world by itself until now and hands over to the body.
        OwnOut(s, *main);
        main->body = &b;
        main->bullet = b.body.get();
        b.main = main;
    }
    PlaceBody(b);
    BodyIn(s, b);
    rigidbody->Apply();
    // Restores the velocities that Remove(Rigidbody*) stored, so a body taken out and added again
    // moves on as before.
    b.body->setLinearVelocity(ToBt(rigidbody->velocity_));
    b.body->setAngularVelocity(ToBt(rigidbody->angularVelocity_));
    s.dirty = true;
    s.queryTreesStale = true;
}

void PhysicsScene::Remove(Rigidbody* rigidbody) {
    detail::SceneState& s = *state_;
    BodyProxy* b = rigidbody->proxy_;
    if (!b) return;
    // Read before the body is destroyed, as the Bullet body holds the current values.
    rigidbody->velocity_ = FromBt(b->body->getLinearVelocity());
    rigidbody->angularVelocity_ = FromBt(b->body->getAngularVelocity());
    BodyOut(s, *b);
    if (ColliderProxy* main = b->main) {
        // OwnIn skips a collider that has a body, so the link is cut before the collider goes back
        // into the world.
        main->body = nullptr;
        main->bullet = nullptr;
        // The collider's contacts are forgotten, so one that touches again later is reported as a
        // new one.
        ErasePairsOf(s.contactPairs, main->id);
        OwnIn(s, *main);
    }
    rigidbody->proxy_ = nullptr;
    SwapRemove(s.bodies, b->index);
    s.dirty = true;
    s.queryTreesStale = true;
}

// ---- the step ----

void PhysicsScene::SyncTransforms() {
    detail::SceneState& s = *state_;
    const uint64_t latest = ChangeStamp::Latest();
    // The usual cheap way out: no stamp given since the last sync, and nothing added or removed.
    if (latest == s.syncedAt && !s.dirty) return;
    for (size_t i = 0; i < s.proxies.size(); ++i)
        if (SyncProxy(s, *s.proxies[i])) s.queryTreesStale = true;
    for (auto& b : s.bodies) {
        // Their pose was checked through the main collider's proxy in the loop above.
        if (b->main) continue;  // moved with its collider
        const uint64_t pose = ChainStamp(b->rigidbody->transform());
        if (pose != b->poseStamp) PlaceBody(*b);
    }
    // Read again and not taken from `latest`, so that stamps given during the sync itself count as
    // seen.
    s.syncedAt = ChangeStamp::Latest();
    s.dirty = false;
}

void PhysicsScene::Refresh(Rigidbody* rigidbody) {
    BodyProxy* b = rigidbody->proxy_;
    if (!b) return;
    // Saved because the body leaves the world and returns with new settings. A kinematic body gets
    // zero, so it does not carry on with the speed it had before.
    const btVector3 v = b->body->getLinearVelocity(), w = b->body->getAngularVelocity();
    BodyOut(*state_, *b);
    BodyIn(*state_, *b);
    b->body->setLinearVelocity(rigidbody->isKinematic() ? btVector3(0, 0, 0) : v);
    b->body->setAngularVelocity(rigidbody->isKinematic() ? btVector3(0, 0, 0) : w);
    state_->queryTreesStale = true;
}

namespace {

// Moving bodies' poses onto their transforms; their colliders' frames follow.
void WriteBack(detail::SceneState& s) {
    for (auto& bp : s.bodies) {
        BodyProxy& b = *bp;
        // For a kinematic body the transform leads and the Bullet body follows, so nothing is
        // written back.
        if (b.rigidbody->isKinematic()) continue;
        const btTransform& pose = b.body->getWorldTransform();
        const Quaternion rotation = FromBt(pose.getRotation()).normalized();
        Transform* t = b.rigidbody->transform();
        const Vector3 offset = b.main ? b.main->centerOffset : Vector3::zero();
        t->SetRotation(rotation);
        // Bullet's origin is the collider's centre; taking off the turned offset gives the
        // object's own position.
        t->SetPosition(FromBt(pose.getOrigin()) - rotation * offset);
        // Taken after both setters, or the next sync would mistake the step's own result for a
        // pose set from outside.
        b.poseStamp = ChainStamp(t);
        if (ColliderProxy* main = b.main) {
            ReadFrame(*main, main->collider->ShapeFrame());
            main->poseStamp = b.poseStamp;
        }
        s.world.updateSingleAabb(b.body.get());
    }
}

struct OverlapCollector final : btBroadphaseAabbCallback {
    std::vector<ColliderProxy*> found;
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Bodies without a main collider have a null user pointer and are passed over.
        if (auto* p = static_cast<ColliderProxy*>(o->getUserPointer())) found.push_back(p);
        return true;
    }
};

struct Touching final : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*, int,
                             int) override {
        // Bullet also reports points that are close but still apart; only a distance of zero or
        // less counts as overlap.
        if (cp.getDistance() <= 0) touching = true;
        return 0;
    }
};

// Every (trigger, other) pair that overlaps now, sorted.
std::vector<PairKey> TriggerPairs(detail::SceneState& s) {
    std::vector<PairKey> pairs;
    for (auto& tp : s.proxies) {
        ColliderProxy& t = *tp;
        if (!t.trigger || !t.bullet || !t.bullet->getBroadphaseHandle()) continue;
        const btBroadphaseProxy* handle = t.bullet->getBroadphaseHandle();
        OverlapCollector near;
        // Boxes are tested directly because LayerFilter keeps triggers out of Bullet's own pairs.
        // This only gathers candidates; contactPairTest below decides on the real shapes.
        s.broadphase.aabbTest(handle->m_aabbMin, handle->m_aabbMax, near);
        for (ColliderProxy* o : near.found) {
            if (o == &t || o->object == t.object || !o->bullet) continue;
            // The trigger with the lower id reports the pair: of triggers 3 and 8, 8 skips 3 and 3
            // records (3, 8).
            if (o->trigger && o->id < t.id) continue;  // a pair of triggers counts once
            if (!CollisionMatrix::Meets(t.layer, o->layer)) continue;
            Touching touch;
            s.world.contactPairTest(t.bullet, o->bullet, touch);
            if (touch.touching) pairs.emplace_back(t.id, o->id);
        }
    }
    // FindPairs compares this list with the last one by set_difference, which needs both sorted.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

void FindPairs(detail::SceneState& s) {
    // Triggers: what began and what ended.
    std::vector<PairKey> now = TriggerPairs(s);
    std::vector<PairKey> began, ended;
    // If (1, 2) and (1, 5) overlapped before and (1, 5) and (3, 4) do now, (3, 4) began and (1, 2)
    // ended. A pair that stays gives no event.
    std::set_difference(now.begin(), now.end(), s.triggerPairs.begin(), s.triggerPairs.end(), std::back_inserter(began));
    std::set_difference(s.triggerPairs.begin(), s.triggerPairs.end(), now.begin(), now.end(), std::back_inserter(ended));
    // Exits are buffered ahead of enters, so an object moving from one trigger into another hears
    // of leaving first.
    for (const PairKey& k : ended) s.events.push_back({EventKind::TriggerExit, k.first, k.second, {}, {}, {}});
    for (const PairKey& k : began) s.events.push_back({EventKind::TriggerEnter, k.first, k.second, {}, {}, {}});
    s.triggerPairs = std::move(now);

    // Contacts of bodies: the manifolds Bullet keeps, in its (deterministic) order.
    std::vector<PairKey> contacts;
    std::vector<detail::PhysicsEvent> enters;
    btDispatcher* d = s.world.getDispatcher();
    for (int i = 0, n = d->getNumManifolds(); i < n; ++i) {
        const btPersistentManifold* m = d->getManifoldByIndexInternal(i);
        // A manifold can outlive the touch or hold only points that are still apart. The first
        // point within 0.001 makes it a contact and supplies the event's position and normal.
        const btManifoldPoint* touching = nullptr;
        for (int c = 0; c < m->getNumContacts() && !touching; ++c)
            if (m->getContactPoint(c).getDistance() <= 0.001f) touching = &m->getContactPoint(c);
        if (!touching) continue;
        auto* a = static_cast<ColliderProxy*>(m->getBody0()->getUserPointer());
        auto* b = static_cast<ColliderProxy*>(m->getBody1()->getUserPointer());
        if (!a || !b) continue;
        // Bullet may name the sides in either order, so the lower id goes first to give one key
        // per pair.
        const PairKey key = a->id < b->id ? PairKey{a->id, b->id} : PairKey{b->id, a->id};
        contacts.push_back(key);
        // The pair already touched after the last step, so it stays recorded but is not announced
        // again.
        if (std::binary_search(s.contactPairs.begin(), s.contactPairs.end(), key)) continue;
        // The velocities the two sides met with, before the step's solver changed them.
        const btVector3 va = a->body ? a->body->velocityBefore : btVector3(0, 0, 0);
        const btVector3 vb = b->body ? b->body->velocityBefore : btVector3(0, 0, 0);
        // Bullet's normal points from body 1 to body 0; the event names the lower id first.
        const float sign = a->id < b->id ? 1.0f : -1.0f;
        enters.push_back({EventKind::CollisionEnter, key.first, key.second, FromBt(touching->getPositionWorldOnB()),
                          FromBt(touching->m_normalWorldOnB) * sign, FromBt(va - vb) * sign});
    }
    std::sort(contacts.begin(), contacts.end());
    contacts.erase(std::unique(contacts.begin(), contacts.end()), contacts.end());
    // Replaced only after the loop, which still searches the old list.
    s.contactPairs = std::move(contacts);
    s.events.insert(s.events.end(), enters.begin(), enters.end());
}

Collider* LiveCollider(ObjectId id) {
    auto* c = dynamic_cast<Collider*>(Object::Resolve(id));
    // An id that no longer resolves, is not a collider or belongs to a disabled one gives null,
    // and the caller drops the event.
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

template <class Handler, class F>
void Notify(SceneObject* object, F&& call) {
    // Ids are gathered first because a handler may add or remove components, which would upset a
    // loop over the live list.
    std::vector<ObjectId> ids;
    for (const auto& c : object->components())
        if (dynamic_cast<Handler*>(c.get())) ids.push_back(c->Id());
    // Each id is resolved again just before its call, so a handler destroyed by an earlier one is
    // skipped.
    for (ObjectId id : ids)
        if (auto* h = dynamic_cast<Handler*>(Object::Resolve(id))) Guarded("Physics event", [&] { call(*h); });
}

}  // namespace

void PhysicsScene::Simulate(float dt) {
    detail::SceneState& s = *state_;
    SyncTransforms();                          // 1. sync
    // Taken before the solver runs; FindPairs needs the speeds at which bodies met, not those left
    // after the impact.
    for (auto& b : s.bodies) b->velocityBefore = b->body->getLinearVelocity();
    // Zero substeps makes Bullet advance once by the full dt instead of splitting it into fixed
    // steps.
    s.world.stepSimulation(dt, 0);             // 2. one step of dt
    s.queryTreesStale = true;                  //    (the broadphase re-sorts its boxes)
    WriteBack(s);                              // 3. poses onto transforms
    SyncTransforms();                          //    (colliders below bodies follow)
    // Runs last, so trigger overlaps are judged at the poses the step ended with. Handlers are not
    // called here.
    FindPairs(s);                              // 4. pairs, events buffered
}

void PhysicsScene::DeliverEvents() {
    std::vector<detail::PhysicsEvent> events;
    // The buffer is emptied before any handler runs, so events raised during delivery wait for the
    // next call and do not disturb this loop.
    events.swap(state_->events);
    for (const detail::PhysicsEvent& e : events) {
        Collider* a = LiveCollider(e.a);
        Collider* b = LiveCollider(e.b);
        if (!a || !b) continue;
        if (e.kind == EventKind::CollisionEnter) {
            auto collision = [](Collider* other, Vector3 point, Vector3 normal, Vector3 relative) {
                Collision c;
                c.collider = other;
                c.rigidbody = other->attachedRigidbody();
                c.transform = other->transform();
                c.point = point;
                c.normal = normal;
                c.relativeVelocity = relative;
                return c;
            };
            const Collision forA = collision(b, e.point, e.normal, e.relativeVelocity);
            Notify<ICollisionHandler>(a->gameObject(), [&](ICollisionHandler& h) { h.OnCollisionEnter(forA); });
            // The first object's handlers may have disabled or destroyed either side, so both are
            // looked up again before the second object is told.
            if (!(a = LiveCollider(e.a)) || !(b = LiveCollider(e.b))) continue;
            // The stored values are from the side of the lower id; the other side sees them
            // reversed.
            const Collision forB = collision(a, e.point, e.normal * -1.0f, e.relativeVelocity * -1.0f);
            Notify<ICollisionHandler>(b->gameObject(), [&](ICollisionHandler& h) { h.OnCollisionEnter(forB); });
            continue;
        }
        const bool enter = e.kind == EventKind::TriggerEnter;
        auto call = [enter](Collider* other) {
            return [enter, other](ITriggerHandler& h) { enter ? h.OnTriggerEnter(other) : h.OnTriggerExit(other); };
        };
        // Side a is the trigger. Both objects hear of the event, and each is given the other's
        // collider.
        Notify<ITriggerHandler>(a->gameObject(), call(b));
        if (!(a = LiveCollider(e.a)) || !(b = LiveCollider(e.b))) continue;
        Notify<ITriggerHandler>(b->gameObject(), call(a));
    }
}

}  // namespace engine
