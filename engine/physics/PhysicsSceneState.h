#pragma once
// The inside of a PhysicsScene: the Bullet world and one proxy per registered collider and body.
// Only the physics sources include this (it brings in Bullet).
#include <array>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Mesh.h"

namespace engine {
class Collider;
class MeshCollider;
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace engine::detail {

// A mesh's triangles in Bullet's form, shared by every collider of that mesh in the scene.
struct MeshData {
    std::shared_ptr<const Mesh> mesh;
    std::vector<btScalar> vertices;
    std::vector<int32_t> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> bvh;  // null for a mesh without triangles
};

struct BodyProxy;

struct ColliderProxy {
    Collider* collider = nullptr;
    ObjectId id = 0;
    SceneObject* object = nullptr;
    // The shape's frame and sizes (no triangles), as rays read them.
    ColliderGeometry frame;
    Quaternion inverseRotation;
    // The frame's offset from the transform's position, in the transform's rotated frame.
    Vector3 centerOffset;
    // Mesh colliders: the mesh in Bullet's form and the object's lossy scale.
    MeshData* mesh = nullptr;
    Vector3 meshScale = Vector3::one();
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> own;  // the collider's own object, unless a body's
    btCollisionObject* bullet = nullptr;     // what stands for it in the world
    BodyProxy* body = nullptr;               // set when it is a body's shape
    uint64_t poseStamp = 0, layerStamp = 0, shapeStamp = 0;
    int32_t layer = 0;
    bool trigger = false;
    bool kinematic = false;  // the character mover's capsule
    size_t index = 0;
    // Its leaf in the query tree of `queryLayer`, while it stands in the broadphase.
    btDbvtNode* queryLeaf = nullptr;
    int32_t queryLayer = 0;
};

struct BodyProxy {
    Rigidbody* rigidbody = nullptr;
    ObjectId id = 0;
    std::unique_ptr<btRigidBody> body;
    btEmptyShape empty;
    ColliderProxy* main = nullptr;
    uint64_t poseStamp = 0;
    btVector3 velocityBefore{0, 0, 0};  // at the start of the last step
    bool inWorld = false;
    size_t index = 0;
};

enum class EventKind : uint8_t { TriggerEnter, TriggerExit, CollisionEnter };

struct PhysicsEvent {
    EventKind kind;
    ObjectId a, b;  // colliders (the trigger first)
    Vector3 point, normal, relativeVelocity;  // contacts: the normal points from b to a
};

using PairKey = std::pair<ObjectId, ObjectId>;

struct SceneState {
    SceneState();
    ~SceneState();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::unique_ptr<btOverlapFilterCallback> filter;

    std::vector<std::unique_ptr<ColliderProxy>> proxies;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::unordered_map<const Mesh*, std::unique_ptr<MeshData>> meshes;
    // Pairs that overlap now: (trigger, other) and contacts (lower id first), sorted.
    std::vector<PairKey> triggerPairs;
    std::vector<PairKey> contactPairs;
    std::vector<PhysicsEvent> events;
    uint64_t syncedAt = 0;  // ChangeStamp::Latest() at the last full read
    bool dirty = true;      // something joined or left since

    // What rays walk: one tree per layer holding a copy of each collider's broadphase box, so a
    // ray visits only the layers of its mask. The copies are refreshed before a ray when the
    // broadphase may have changed (a sync that moved or rebuilt a collider, a step, a collider or
    // body coming or going).
    std::array<btDbvt, LayerMask::kLayers> queryTrees;
    btAlignedObjectArray<const btDbvtNode*> rayStack;
    bool queryTreesStale = true;

    ColliderProxy* Find(const Collider* c) const;
    void RefreshQueryTrees();
    void DropQueryLeaf(ColliderProxy& p);
};

}  // namespace engine::detail
