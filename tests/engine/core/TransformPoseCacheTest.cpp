/*
 * Checks that the world poses a Transform hands out stay correct after anything above or on it
 * changes. Fresh recomputes a pose from local values up the parent chain, and ReadsFresh compares
 * it bit by bit with what the Transform returns. The tests follow one pattern: read everything so
 * that caches are filled, change something, then read again. Without the first read, a missing
 * invalidation could go unnoticed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The world pose recomputed from the local poses up the parent chain, with nothing kept between
// reads: what every cached read must equal, bit for bit.
struct FreshPose {
    Matrix4x4 matrix;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Recurses up to the root and composes the results on the way back down, so the cost grows with
// depth.
FreshPose Fresh(const Transform* t) {
    const Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    const Transform* p = t->parent();
    // A root returns its local values untouched. Running them through an identity parent could
    // change bits, for example by normalizing the rotation.
    if (!p) return {local, t->localPosition(), t->localRotation(), t->localScale()};
    const FreshPose up = Fresh(p);
    // The order of operations matters as much as the formula: position goes through the parent's
    // matrix and rotation is normalized at every level below the root. An equivalent expression
    // could round differently and fail the exact comparison.
    return {up.matrix * local, up.matrix.MultiplyPoint3x4(t->localPosition()), (up.rotation * t->localRotation()).normalized(),
            Vector3::Scale(up.scale, t->localScale())};
}

// Compares bytes, not values: 0 and -0 differ here although == calls them equal, and a NaN matches
// an identical NaN.
bool Same(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool Same(Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool Same(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }

// Every world-pose read of t equals the fresh computation exactly.
testing::AssertionResult ReadsFresh(const Transform* t) {
    const FreshPose f = Fresh(t);
    // Names the first pose part that differs. These reads also fill the Transform's caches, which
    // ReadAll relies on.
    const char* wrong = !Same(t->localToWorldMatrix(), f.matrix) ? "matrix"
                        : !Same(t->position(), f.position)       ? "position"
                        : !Same(t->rotation(), f.rotation)       ? "rotation"
                        : !Same(t->lossyScale(), f.scale)        ? "scale"
                                                                 : nullptr;
    if (wrong) return testing::AssertionFailure() << t->GetPath() << ": stale " << wrong;
    return testing::AssertionSuccess();
}

// Root > Mid > Leaf, and Other beside Mid, every one posed off the identity.
struct Tree {
    // The member initializers below have already created the objects when this body runs; it only
    // poses them.
    Tree() {
        Pose(root, {1, 2, 3}, {10, 20, 30}, {2, 2, 2});
        Pose(mid, {0, 1, 4}, {0, 45, 0}, {1, 0.5f, 1});
        Pose(leaf, {3, 0, -1}, {5, 0, 15}, {1, 1, 3});
        Pose(other, {-2, 0, 0}, {0, 0, 90}, {1, 1, 1});
    }
    static void Pose(SceneObject* o, Vector3 p, Vector3 euler, Vector3 s) {
        o->transform()->SetLocalPosition(p);
        o->transform()->SetLocalEulerAngles(euler);
        o->transform()->SetLocalScale(s);
    }
    // Reads every pose, so each cache is filled before a change.
    void ReadAll() const {
        for (const SceneObject* o : {root, mid, leaf, other}) EXPECT_TRUE(ReadsFresh(o->transform()));
    }
    // Must stay declared before the objects: members are initialized in declaration order, and the
    // pointers below come from calls on this World.
    World world;
    SceneObject* root = world.CreateObject("Root");
    SceneObject* mid = world.CreateObject("Mid", root->transform());
    SceneObject* leaf = world.CreateObject("Leaf", mid->transform());
    SceneObject* other = world.CreateObject("Other", root->transform());
};

// One way to alter a pose, stored as a function so that the same checks can run on any Transform.
struct PoseChange {
    const char* name;
    std::function<void(Transform*)> apply;
};

const std::vector<PoseChange>& PoseChanges() {
    static const std::vector<PoseChange> changes = {
        {"local position", [](Transform* t) { t->SetLocalPosition({4, -1, 2}); }},
        {"local rotation", [](Transform* t) { t->SetLocalEulerAngles({30, -60, 10}); }},
        {"local scale", [](Transform* t) { t->SetLocalScale({3, 1, 0.25f}); }},
        {"world position", [](Transform* t) { t->SetPosition({7, 7, -7}); }},
        {"world rotation", [](Transform* t) { t->SetRotation(Quaternion::Euler(-20, 100, 0)); }},
        {"translate", [](Transform* t) { t->Translate({0.5f, 0, 0}); }},
        {"rotate", [](Transform* t) { t->Rotate({0, 15, 0}); }},
        {"look at", [](Transform* t) { t->LookAt({10, 3, 10}); }},
    };
    return changes;
}

TEST(TransformPoseCache, OwnOrAncestorChangeIsSeenAndSiblingKeepsItsPose) {
    for (const PoseChange& change : PoseChanges())
        for (SceneObject* Tree::*changed : {&Tree::root, &Tree::mid, &Tree::leaf}) {
            // A new tree for every pairing of 8 changes with 3 objects, so no earlier change can
            // leave its mark on the next case.
            Tree tree;
            Transform* t = (tree.*changed)->transform();
            SCOPED_TRACE(std::string(change.name) + " of " + t->GetPath());
            tree.ReadAll();
            const Matrix4x4 leafBefore = tree.leaf->transform()->localToWorldMatrix();
            const Matrix4x4 otherBefore = tree.other->transform()->localToWorldMatrix();
            change.apply(t);
            tree.ReadAll();
            // Leaf is the changed object or lies below it in all three cases, so its matrix has to
            // move. This also catches a change that does nothing.
            EXPECT_FALSE(Same(tree.leaf->transform()->localToWorldMatrix(), leafBefore));
            // Other is a child of Root, so it keeps its exact matrix just when Mid or Leaf is the
            // one changed.
            if (t != tree.root->transform()) {
                EXPECT_TRUE(Same(tree.other->transform()->localToWorldMatrix(), otherBefore));
            }
        }
}

TEST(TransformPoseCache, ReparentWithAndWithoutKeepingTheWorldPose) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "world pose kept" : "local pose kept");
        Tree tree;
        tree.ReadAll();
        Transform* mid = tree.mid->transform();
        const Vector3 world = mid->position(), local = mid->localPosition();
        mid->SetParent(tree.other->transform(), keep);
        tree.ReadAll();
        if (keep) {
            // Not compared by bits: keeping the world pose means deriving a new local position
            // from the new parent, and reading it back rounds again. The local pose in the other
            // branch is merely carried over, so there the bits must match.
            EXPECT_EQ(mid->position(), world);
        } else {
            EXPECT_TRUE(Same(mid->localPosition(), local));
            EXPECT_FALSE(mid->position() == world);
        }
        mid->SetParent(nullptr, keep);  // to a root and back under a parent
        tree.ReadAll();
        mid->SetParent(tree.root->transform(), keep);
        tree.ReadAll();
        // The old parent moving no longer moves the subtree; the new one does.
        const Vector3 leafAt = tree.leaf->transform()->position();
        // Other was Mid's parent a moment ago. If Mid were still registered below it, this move
        // would disturb Leaf.
        tree.other->transform()->SetLocalPosition({50, 0, 0});
        EXPECT_TRUE(Same(tree.leaf->transform()->position(), leafAt));
        tree.root->transform()->SetLocalPosition({0, 50, 0});
        EXPECT_FALSE(Same(tree.leaf->transform()->position(), leafAt));
        tree.ReadAll();
    }
}

TEST(TransformPoseCache, DestroyedParentLeavesItsObjectARootAndTheRestFresh) {
    Tree tree;
    tree.ReadAll();
    Transform* mid = tree.mid->transform();
    Transform* leaf = tree.leaf->transform();
    DestroyImmediate(tree.mid);  // the objects stay readable until the frame ends
    // With no parent left, the world position is the local one, bit for bit.
    EXPECT_TRUE(Same(mid->position(), mid->localPosition()));
    EXPECT_TRUE(ReadsFresh(mid));
    EXPECT_TRUE(ReadsFresh(leaf));
    tree.root->transform()->SetLocalPosition({9, 9, 9});
    EXPECT_TRUE(ReadsFresh(tree.other->transform()));
    EXPECT_TRUE(ReadsFresh(leaf));
}

TEST(TransformPoseCache, ChildCreatedUnderAMovedParentReadsFresh) {
    Tree tree;
    tree.ReadAll();
    // Moved without reading anything afterwards, so Leaf's cached pose is out of date at the
    // moment Late is attached below it.
    tree.root->transform()->SetLocalPosition({-4, 0, 8});
    SceneObject* late = tree.world.CreateObject("Late", tree.leaf->transform());
    late->transform()->SetLocalPosition({1, 1, 1});
    EXPECT_TRUE(ReadsFresh(late->transform()));
    tree.ReadAll();
}

TEST(TransformPoseCache, ReadsAfterManyChangesEqualAFreshComputation) {
    LogCapture log;  // the refused re-parents
    World world;
    std::vector<Transform*> all;
    for (int i = 0; i < 12; ++i) {
        // Lays the objects out as a binary tree: 1 and 2 go under 0, 3 and 4 under 1, and 11 under
        // 5.
        Transform* parent = i == 0 ? nullptr : all[static_cast<size_t>(i - 1) / 2];
        all.push_back(world.CreateObject("T" + std::to_string(i), parent)->transform());
    }
    // The fixed seed repeats the same sequence from run to run with a given standard library, so a
    // failing step number can be reproduced.
    std::mt19937 random(7);
    auto pick = [&] { return all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(random)]; };
    auto value = [&] { return std::uniform_real_distribution<float>(-3, 3)(random); };
    auto vector = [&] { return Vector3{value(), value(), value()}; };
    for (int step = 0; step < 2000; ++step) {
        Transform* t = pick();
        switch (std::uniform_int_distribution<int>(0, 6)(random)) {
            case 0: t->SetLocalPosition(vector()); break;
            case 1: t->SetLocalEulerAngles(vector() * 60.0f); break;
            // Maps [-3, 3) to roughly 0.5 to 3.5, so no axis gets scale zero, which would leave a
            // parent's transform without an inverse for the world-space setters.
            case 2: t->SetLocalScale(vector() * 0.5f + Vector3::one() * 2.0f); break;
            case 3: t->SetPosition(vector()); break;
            case 4: t->SetRotation(Quaternion::Euler(vector() * 60.0f)); break;
            case 5: t->SetParent(pick(), true); break;  // refused inside its own subtree
            // Every third step detaches to a root instead of choosing a parent, which keeps the
            // tree from settling into one shape.
            default: t->SetParent(step % 3 ? pick() : nullptr, false); break;
        }
        // Reading just one object per step leaves a mix of filled and outdated caches for the next
        // change to meet. Reading all of them would hide errors that need such a mix.
        const Transform* read = pick();
        ASSERT_TRUE(ReadsFresh(read)) << "step " << step;
    }
    for (const Transform* t : all) EXPECT_TRUE(ReadsFresh(t));
}

}  // namespace
}  // namespace engine
