// The parts' authoring aid: the hit box each bone gets when it has none, and the limb's model
// piece picked by name.
#include <gtest/gtest.h>

#include <vector>

#include "MonsterWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/monsters/MonsterPart.h"

namespace Game::Testing {
namespace {

using MonsterPartEditorTest = MonsterWorld;

// Checks what EditorInit does for a body part placed on a bare bone: it links the part to its
// monster, gives the bone a collider and picks one of the supplied skinned meshes for the part. A
// table of bones drives the first test, where AddPart chooses the component and Shape chooses
// which collider is looked up and compared. The second test starts from a bone that already has a
// collider and checks what EditorInit then leaves alone. Both pass the renderer list in directly,
// so the parts choose from meshes the test controls.
enum class Shape { Sphere, Box, Capsule };

// One bone and the state EditorInit should leave it in. For a sphere only size.x is read, as the
// radius, so the other two numbers stay 0.
struct Case {
    const char* bone;
    MonsterPartType kind;
    MonsterDir dir;
    Shape shape;
    engine::Vector3 center;
    engine::Vector3 size;  // box size, or (radius, height, 0)
    const char* piece;     // null: none
};

// Leg leaves the switch and shares the last return, which gives the function a result on every
// path; a value outside the four kinds would get a LegPart too.
MonsterPart* AddPart(engine::SceneObject& bone, MonsterPartType kind) {
    switch (kind) {
        case MonsterPartType::Head: return bone.AddComponent<HeadPart>();
        case MonsterPartType::Body: return bone.AddComponent<BodyPart>();
        case MonsterPartType::Arm: return bone.AddComponent<ArmPart>();
        case MonsterPartType::Leg: break;
    }
    return bone.AddComponent<LegPart>();
}

TEST_F(MonsterPartEditorTest, EachBoneGetsItsHitBoxAndItsLimbsPiece) {
    // The limb's side comes from partDir and not from the bone's name: "R UpperArm" is set to Mid
    // and expects no mesh, while "R Hand" is set to Right and expects "youbi".
    const Case cases[] = {
        {"Bip001 Head", MonsterPartType::Head, MonsterDir::Mid, Shape::Sphere, {-0.13f, 0, 0}, {0.17f, 0, 0}, "tou"},
        {"Bip001 Pelvis", MonsterPartType::Body, MonsterDir::Mid, Shape::Box, {-0.09449992f, 0.008859896f, 0.01400137f},
         {0.377251f, 0.2635812f, 0.3455123f}, "shenti"},
        {"Bip001 Spine1", MonsterPartType::Body, MonsterDir::Mid, Shape::Box, {-0.01914547f, 0.003302527f, 0.01056051f},
         {0.4306884f, 0.2659374f, 0.3614043f}, "shenti"},
        {"Bip001 R Hand", MonsterPartType::Arm, MonsterDir::Right, Shape::Sphere, {-0.1f, 0, 0}, {0.1f, 0, 0}, "youbi"},
        {"Bip001 L Forearm", MonsterPartType::Arm, MonsterDir::Left, Shape::Capsule, {-0.12f, 0, 0}, {0.1f, 0.3f, 0}, "zuobi"},
        {"Bip001 R UpperArm", MonsterPartType::Arm, MonsterDir::Mid, Shape::Capsule, {-0.09391329f, 0, 0}, {0.1f, 0.2902501f, 0},
         nullptr},
        {"Bip001 L Foot", MonsterPartType::Leg, MonsterDir::Left, Shape::Box, {-0.07536857f, 0.103165f, 0.00417288f},
         {0.0857025f, 0.310369f, 0.1287283f}, "zuotui"},
        {"Bip001 R Calf", MonsterPartType::Leg, MonsterDir::Right, Shape::Capsule, {-0.2431033f, 0, 0}, {0.1f, 0.4838421f, 0},
         "youtui"},
        {"Bip001 L Thigh", MonsterPartType::Leg, MonsterDir::Left, Shape::Capsule, {-0.2431033f, 0, 0}, {0.1f, 0.4838421f, 0},
         "zuotui"},
    };
    MeleeCorpse* m = MakeMonster({10, 0, 5});
    std::vector<engine::SkinnedMeshRenderer*> renderers;
    // Every row sees all six meshes, so a part has to pass over five wrong ones to reach its own.
    for (const char* name : {"tou", "shenti", "zuobi", "youbi", "zuotui", "youtui"})
        renderers.push_back(world->CreateObject(name, m->transform().Get())->AddComponent<engine::SkinnedMeshRenderer>());
    for (const Case& c : cases) {
        engine::SceneObject* bone = world->CreateObject(c.bone, m->transform().Get());
        MonsterPart* part = AddPart(*bone, c.kind);
        // Has to be set before EditorInit, because the mesh picked for an arm or leg depends on
        // it.
        part->partDir = c.dir;
        part->EditorInit(m, renderers);
        EXPECT_EQ(part->monster.Get(), m) << c.bone;
        switch (c.shape) {
            case Shape::Sphere: {
                auto* s = bone->GetComponent<engine::SphereCollider>();
                // A missing collider ends the whole test here, not just this row, since the next
                // lines dereference the pointer.
                ASSERT_NE(s, nullptr) << c.bone;
                EXPECT_EQ(s->center(), c.center) << c.bone;
                EXPECT_FLOAT_EQ(s->radius(), c.size.x) << c.bone;
                break;
            }
            case Shape::Box: {
                auto* b = bone->GetComponent<engine::BoxCollider>();
                ASSERT_NE(b, nullptr) << c.bone;
                EXPECT_EQ(b->center(), c.center) << c.bone;
                EXPECT_EQ(b->size(), c.size) << c.bone;
                break;
            }
            case Shape::Capsule: {
                auto* k = bone->GetComponent<engine::CapsuleCollider>();
                ASSERT_NE(k, nullptr) << c.bone;
                // Every capsule expects direction 0, so the table needs no column for it.
                EXPECT_EQ(k->direction(), 0) << c.bone;
                EXPECT_EQ(k->center(), c.center) << c.bone;
                EXPECT_FLOAT_EQ(k->radius(), c.size.x) << c.bone;
                EXPECT_FLOAT_EQ(k->height(), c.size.y) << c.bone;
                break;
            }
        }
        const engine::SkinnedMeshRenderer* piece = part->skinMesh.Get();
        if (c.piece) {
            ASSERT_NE(piece, nullptr) << c.bone;
            EXPECT_EQ(piece->gameObject()->name(), c.piece) << c.bone;
        } else {
            EXPECT_EQ(piece, nullptr) << c.bone;
        }
    }
}

TEST_F(MonsterPartEditorTest, ABoneWithAHitBoxKeepsItAndAHeadThenTakesNoPiece) {
    MeleeCorpse* m = MakeMonster({10, 0, 5});
    std::vector<engine::SkinnedMeshRenderer*> renderers{
        world->CreateObject("tou", m->transform().Get())->AddComponent<engine::SkinnedMeshRenderer>()};
    engine::SceneObject* bone = world->CreateObject("Bip001 Head", m->transform().Get());
    // A box, where a bare head bone would get a sphere: if EditorInit added its own collider, the
    // sphere lookup below would find it. The "tou" mesh is on offer too, so the null skinMesh
    // comes from the existing collider and not from a lack of candidates.
    bone->AddComponent<engine::BoxCollider>();
    auto* head = bone->AddComponent<HeadPart>();
    head->EditorInit(m, renderers);
    EXPECT_EQ(bone->GetComponent<engine::SphereCollider>(), nullptr);
    EXPECT_EQ(head->skinMesh.Get(), nullptr);
    EXPECT_EQ(head->monster.Get(), m);
}

}  // namespace
}  // namespace Game::Testing
