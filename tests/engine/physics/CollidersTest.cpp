// Collider shapes in world space (scale, rotation, centre), the sweep that lists a world's
// colliders, and the stored-tree binding of the four collider types and their mesh asset.
#include "engine/physics/Colliders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../assets/AssetTestFolder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Checks colliders at three stages: the world-space geometry each shape computes from its
// transform, the filtered list that Colliders::Collect makes of that geometry, and the components
// and meshes read from stored text. Geometry is returned as a snapshot, so the tests ask for it
// again after changing a transform or a field. Stored components need their types registered and
// any mesh they name written before the prefab is instantiated. Bad meshes are refused with a
// message when read, and lose their triangles when built directly.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A flat square 2 units wide around the origin, made of four vertices and two triangles that share
// a diagonal.
std::shared_ptr<Mesh> Quad() {
    return std::make_shared<Mesh>("Quad", std::vector<Vector3>{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}},
                                  std::vector<int32_t>{0, 1, 2, 0, 2, 3});
}

TEST(ColliderGeometryTest, ABoxTakesTheLossyScaleAndTheRotation) {
    World world;
    SceneObject* parent = world.CreateObject("Parent");
    parent->transform()->SetLocalScale({2, 1, 1});
    SceneObject* o = world.CreateObject("Box", parent->transform());
    o->transform()->SetPosition({1, 2, 3});
    o->transform()->SetLocalScale({1, 3, 1});
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize({1, 1, 2});
    box->SetCenter({0, 1, 0});
    ColliderGeometry g = box->geometry();
    EXPECT_EQ(g.shape, ColliderShape::Box);
    EXPECT_EQ(g.collider, box);
    // The scales of parent and child multiply to (2, 3, 1). The size (1, 1, 2) becomes (2, 3, 2),
    // and half of that is expected here.
    ExpectNear(g.halfExtents, {1, 1.5f, 1});
    // The centre is scaled too: its y of 1 becomes 3 and is added to the object's y of 2.
    ExpectNear(g.position, {1, 5, 3});
    ExpectNear(box->bounds().extents, {1, 1.5f, 1});
    o->transform()->SetRotation(Quaternion::Euler({0, 90, 0}));
    g = box->geometry();
    ExpectNear(g.bounds.extents, {1, 1.5f, 1});  // x and z swap, both 1
    box->SetSize({2, 1, 1});
    // The scale is still (2, 3, 1) after the turn: it applies along the box's own axes before the
    // rotation. Turning the parent's stretch onto another axis of the box would give different
    // extents.
    ExpectNear(box->bounds().extents, {0.5f, 1.5f, 2});  // half (2, 1.5, 0.5), x and z swapped
}

TEST(ColliderGeometryTest, SpheresAndCapsulesScaleByTheirLargestAxes) {
    World world;
    SceneObject* o = world.CreateObject("Round");
    o->transform()->SetLocalScale({1, 2, 3});
    auto* sphere = o->AddComponent<SphereCollider>();
    // A sphere stays round under uneven scale, so the largest axis decides: 0.5 * 3.
    EXPECT_FLOAT_EQ(sphere->geometry().radius, 1.5f);
    auto* capsule = o->AddComponent<CapsuleCollider>();
    struct Case {
        int32_t axis;
        float radius, height;
        Vector3 extents;
    };
    // The unscaled capsule has radius 0.5 and height 2. The height scales along its axis and the
    // radius by the larger of the other two. Along y that gives 2 * 2 = 4 and 0.5 * 3 = 1.5. Along
    // x the height would be 2, less than the two round ends need, so it is raised to the diameter,
    // 3.
    for (const Case& c : {Case{0, 1.5f, 3, {1.5f, 1.5f, 1.5f}}, Case{1, 1.5f, 4, {1.5f, 2, 1.5f}}, Case{2, 1, 6, {1, 1, 3}}}) {
        SCOPED_TRACE(c.axis);
        capsule->SetDirection(c.axis);
        const ColliderGeometry g = capsule->geometry();
        EXPECT_EQ(g.axis, c.axis);
        EXPECT_FLOAT_EQ(g.radius, c.radius);
        EXPECT_FLOAT_EQ(g.height, c.height);
        // The extents are half the height along the axis and the radius across it.
        ExpectNear(g.bounds.extents, c.extents);
    }
    LogCapture log;
    capsule->SetDirection(3);
    // A direction outside 0 to 2 is refused with one logged error, and the value from the loop's
    // last case stays.
    EXPECT_EQ(capsule->direction(), 2);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(ColliderGeometryTest, AMeshGivesWorldTriangles) {
    World world;
    SceneObject* o = world.CreateObject("Floor");
    o->transform()->SetPosition({0, -1, 0});
    o->transform()->SetLocalScale({5, 1, 5});
    auto* mesh = o->AddComponent<MeshCollider>();
    // Without a mesh the geometry is still valid to ask for; it just has no triangles.
    EXPECT_TRUE(mesh->geometry().triangles.empty());
    mesh->SetSharedMesh(Quad());
    const ColliderGeometry g = mesh->geometry();
    // The indices are expanded to one point per triangle corner, so the four vertices give six
    // points.
    ASSERT_EQ(g.triangles.size(), 6u);
    // The second corner, (-1, 0, 1), is scaled by 5 in x and z, then lowered by 1.
    ExpectNear(g.triangles[1], {-5, -1, 5});
    ExpectNear(g.bounds.min(), {-5, -1, -5});
    ExpectNear(g.bounds.max(), {5, -1, 5});
}

TEST(CollidersTest, TheSweepListsEnabledSolidCollidersOnActiveObjectsInTheMask) {
    World world;
    auto add = [&](const char* name, int32_t layer) {
        SceneObject* o = world.CreateObject(name);
        o->SetLayer(layer);
        return o->AddComponent<BoxCollider>();
    };
    // Two different layers let the mask check below tell the wall from the ground.
    BoxCollider* wall = add("Wall", 9);
    BoxCollider* ground = add("Ground", 12);
    BoxCollider* trigger = add("Trigger", 12);
    trigger->SetIsTrigger(true);
    add("Off", 12)->SetEnabled(false);
    add("Inactive", 12)->gameObject()->SetActive(false);
    auto names = [](const std::vector<ColliderGeometry>& all) {
        std::vector<std::string> out;
        for (const ColliderGeometry& g : all) out.push_back(g.collider->gameObject()->name());
        return out;
    };
    // The result follows the order in which the objects were created, and the comparison depends
    // on that.
    EXPECT_EQ(names(Colliders::Collect(world)), (std::vector<std::string>{"Wall", "Ground"}));
    EXPECT_EQ(names(Colliders::Collect(world, 1u << 12)), (std::vector<std::string>{"Ground"}));
    // The last argument lets triggers in, but the disabled collider and the one on an inactive
    // object stay out.
    EXPECT_EQ(names(Colliders::Collect(world, ~0u, true)), (std::vector<std::string>{"Wall", "Ground", "Trigger"}));
    (void)wall;
    (void)ground;
}

class PhysicsComponentsTest : public Testing::AssetTestFolder {
public:
    void SetUp() override {
        AssetTestFolder::SetUp();
        // The type names in a stored prefab can be turned into components once they are
        // registered, so this must come before Instantiate.
        RegisterPhysicsComponents();
    }
    // Wraps a JSON array of components in a prefab and loads it. The file name is fixed, so a
    // second call within a test would overwrite the first prefab.
    SceneObject* Instantiate(const std::string& components) {
        WriteBundle("Thing.prefab", R"({"name": "Thing", "components": )" + components + "}");
        return Assets::Instantiate("Assets/Bundles/Thing.prefab", nullptr);
    }
};

TEST_F(PhysicsComponentsTest, StoredCollidersKeepTheirFields) {
    // The mesh is written first because the prefab below refers to it by its path inside the
    // bundles folder.
    WriteBundle("Meshes/Ramp.mesh", R"({"vertices": [[0,0,0],[0,1,1],[1,0,0]], "triangles": [0, 1, 2]})");
    LogCapture log;
    SceneObject* o = Instantiate(R"([
        {"type": "BoxCollider", "fields": {"center": [0, 1, 0], "size": [2, 3, 4], "isTrigger": true}},
        {"type": "SphereCollider", "fields": {"radius": 2, "enabled": false}},
        {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.5, "direction": 2}},
        {"type": "MeshCollider", "fields": {"sharedMesh": "Meshes/Ramp.mesh", "convex": true}},
        {"type": "Rigidbody", "fields": {"mass": 3, "useGravity": false, "isKinematic": true}}])");
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(log.Errors().empty());
    auto* box = o->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    ExpectNear(box->size(), {2, 3, 4});
    ExpectNear(box->center(), {0, 1, 0});
    EXPECT_TRUE(box->isTrigger());
    auto* sphere = o->GetComponent<SphereCollider>();
    EXPECT_FLOAT_EQ(sphere->radius(), 2);
    // The stored enabled flag goes through the same fields as the shape. The object itself is
    // active, so the flag alone makes isActiveAndEnabled false.
    EXPECT_FALSE(sphere->enabled());
    EXPECT_FALSE(sphere->isActiveAndEnabled());
    auto* capsule = o->GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->direction(), 2);
    EXPECT_FLOAT_EQ(capsule->height(), 1.5f);
    auto* mesh = o->GetComponent<MeshCollider>();
    // The stored path has become a loaded mesh, whose three indices make one triangle.
    ASSERT_NE(mesh->sharedMesh(), nullptr);
    EXPECT_EQ(mesh->sharedMesh()->triangles().size(), 3u);
    EXPECT_TRUE(mesh->convex());
    auto* body = o->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass(), 3);
    EXPECT_FALSE(body->useGravity());
    EXPECT_TRUE(body->isKinematic());
}

TEST_F(PhysicsComponentsTest, AStoredCharacterKeepsItsCapsule) {
    LogCapture log;
    SceneObject* o = Instantiate(R"([{"type": "CharacterController",
        "fields": {"height": 1.8, "radius": 0.4, "center": [0, 0.9, 0], "stepOffset": 0.25, "slopeLimit": 50, "skinWidth": 0.05}}])");
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(log.Errors().empty());
    auto* c = o->GetComponent<CharacterController>();
    ASSERT_NE(c, nullptr);
    // The stored height, radius and skin differ from the values a new controller has, so a field
    // that was not read would show up here.
    EXPECT_FLOAT_EQ(c->height(), 1.8f);
    EXPECT_FLOAT_EQ(c->radius(), 0.4f);
    ExpectNear(c->center(), {0, 0.9f, 0});
    EXPECT_FLOAT_EQ(c->stepOffset, 0.25f);
    EXPECT_FLOAT_EQ(c->slopeLimit, 50);
    EXPECT_FLOAT_EQ(c->skinWidth, 0.05f);
}

struct BadMesh {
    const char* name;
    const char* bytes;
};

class MeshReadTest : public ::testing::TestWithParam<BadMesh> {};

TEST_P(MeshReadTest, IsRefused) {
    std::string error;
    // Read reports failure by returning null and filling the message; both are checked, since a
    // caller needs the reason for its log.
    EXPECT_EQ(Mesh::Read("M.mesh", GetParam().bytes, error), nullptr);
    EXPECT_FALSE(error.empty());
}

// Where a case is about one rule, the rest of its text is valid: ShortVertex has an empty triangle
// list, and the index cases have one good vertex, which makes 0 the sole valid index.
INSTANTIATE_TEST_SUITE_P(Bad, MeshReadTest,
                         ::testing::Values(BadMesh{"NotAnObject", "[1, 2]"},
                                           BadMesh{"NoTriangles", R"({"vertices": [[0,0,0]]})"},
                                           BadMesh{"ShortVertex", R"({"vertices": [[0,0]], "triangles": []})"},
                                           BadMesh{"IndexOutOfRange", R"({"vertices": [[0,0,0]], "triangles": [0, 0, 1]})"},
                                           BadMesh{"NegativeIndex", R"({"vertices": [[0,0,0]], "triangles": [0, 0, -1]})"},
                                           BadMesh{"NotInThrees", R"({"vertices": [[0,0,0]], "triangles": [0, 0]})"}),
                         [](const ::testing::TestParamInfo<BadMesh>& info) { return std::string(info.param.name); });

TEST(MeshTest, AMeshBuiltWithBadIndicesKeepsNoTriangles) {
    LogCapture log;
    // A constructor cannot return null as Read does, so one bad index, 3 with a single vertex,
    // drops the whole list and logs one error.
    Mesh mesh("Bad", {{0, 0, 0}}, {0, 0, 3});
    EXPECT_TRUE(mesh.triangles().empty());
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace engine
