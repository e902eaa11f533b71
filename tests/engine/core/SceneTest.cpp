/*
 * Builds small object trees in a World and checks how components, paths, scenes, layers, refs and
 * parenting behave. A test makes its own World, creates objects through it and hangs them together
 * by passing or setting a parent Transform, so scene state starts anew per test. Where lifecycle
 * calls matter, a Recorder component appends event names to a Journal, and the test compares that
 * list in order. Refused operations are observed in two ways: the unchanged state, and an error
 * caught by LogCapture.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "Recorder.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
using testing::Journal;
using testing::Recorder;

// Unrelated to Behaviour, so finding a component through it needs a cross-cast from the
// component's dynamic type. The virtual destructor makes the type polymorphic.
struct IMarker {
    virtual ~IMarker() = default;
};
class Base : public Behaviour {};
class Derived : public Base, public IMarker {};

TEST(Scene, ComponentsByExactTypeBaseAndInterface) {
    World world;
    SceneObject* o = world.CreateObject("A");
    auto* d = o->AddComponent<Derived>();
    EXPECT_EQ(o->GetComponent<Base>(), d);
    EXPECT_EQ(o->GetComponent<IMarker>(), d);
    // The exact lookup compares the concrete type, so a Derived does not answer for its Base here,
    // although the plain GetComponent above accepts it.
    EXPECT_EQ(o->GetComponentExact<Base>(), nullptr);
    EXPECT_EQ(o->GetComponentExact<Derived>(), d);
    EXPECT_EQ(o->GetComponent<Transform>(), o->transform());
}

TEST(Scene, ParentAndChildrenSearchesWithAndWithoutInactive) {
    World world;
    SceneObject* root = world.CreateObject("Root");
    SceneObject* mid = world.CreateObject("Mid", root->transform());
    SceneObject* leaf = world.CreateObject("Leaf", mid->transform());
    auto* atRoot = root->AddComponent<Base>();
    auto* atLeaf = leaf->AddComponent<Derived>();
    EXPECT_EQ(leaf->GetComponentInParent<Base>(), atLeaf);  // self first
    // Mid has no Base of its own, so the search climbs one level to Root.
    EXPECT_EQ(mid->GetComponentInParent<Base>(), atRoot);
    EXPECT_EQ(root->GetComponentInChildren<Derived>(), atLeaf);
    // The two are the Base on Root itself and the Derived on Leaf: the search includes its
    // starting object and matches by base type.
    EXPECT_EQ(root->GetComponentsInChildren<Base>().size(), 2u);
    // Leaf's own flag is untouched. Switching off its parent is enough to hide it from the
    // searches that skip inactive objects.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Derived>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Derived>(true), atLeaf);
    EXPECT_EQ(world.FindObjectOfType<Derived>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Derived>(true), atLeaf);
    EXPECT_EQ(world.FindObjectOfType<Base>(), atRoot);
}

TEST(Scene, FindByPathAcrossScenesIncludingKeepAlive) {
    World world;
    SceneObject* gp = world.CreateObject("GamePlay");
    SceneObject* pool = world.CreateObject("PoolRoot", gp->transform());
    // This must come before the Single load: the load destroys the objects of the other scenes,
    // and gp and pool are used again afterwards. Marking the parent also saves its child.
    DontDestroyOnLoad(gp);
    world.LoadScene("Battle", LoadSceneMode::Single);
    SceneObject* hud = world.CreateObject("Hud");
    SceneObject* hidden = world.CreateObject("Hidden", hud->transform());
    hidden->SetActive(false);
    EXPECT_EQ(world.Find("GamePlay/PoolRoot"), pool);
    EXPECT_EQ(world.Find("/GamePlay/PoolRoot"), pool);
    // A bare name also matches an object that is not a root.
    EXPECT_EQ(world.Find("PoolRoot"), pool);
    EXPECT_EQ(world.Find("Hud"), hud);
    EXPECT_EQ(world.Find("Hud/Hidden"), nullptr);  // inactive objects are not found by path
    EXPECT_EQ(hud->transform()->Find("Hidden"), hidden->transform());  // but a Transform finds them
    // Path parts run from parent to child, so a reversed path matches nothing even though both
    // names exist.
    EXPECT_EQ(world.Find("PoolRoot/GamePlay"), nullptr);
    EXPECT_EQ(pool->transform()->GetPath(), "GamePlay/PoolRoot");
}

TEST(Scene, FindByPathLooksPastSiblingsOfTheSameName) {
    World world;
    SceneObject* hud = world.CreateObject("Hud");
    // Created first, so that it precedes the active Node among the children and a search stopping
    // at the first name match would fail.
    world.CreateObject("Node", hud->transform())->SetActive(false);
    SceneObject* shown = world.CreateObject("Node", hud->transform());
    world.CreateObject("Row", hud->transform());
    SceneObject* row = world.CreateObject("Row", hud->transform());
    SceneObject* leaf = world.CreateObject("Leaf", row->transform());
    EXPECT_EQ(world.Find("Hud/Node"), shown);  // an inactive first sibling hides nothing
    EXPECT_EQ(world.Find("Hud/Row/Leaf"), leaf);  // the first Row has no Leaf
    shown->SetActive(false);
    EXPECT_EQ(world.Find("Hud/Node"), nullptr);
}

TEST(Scene, SingleLoadDestroysOtherScenesButKeepsKeepAlive) {
    Journal j;
    World world;
    world.CreateObject("Old")->AddComponent<Recorder>(&j, "old");
    SceneObject* keep = world.CreateObject("Keep");
    keep->AddComponent<Recorder>(&j, "keep");
    world.DontDestroyOnLoad(keep);
    Ref<SceneObject> keepRef = keep;
    // Drops whatever the setup logged, so that the comparison below sees just the events caused by
    // the load.
    j.clear();
    Scene* battle = world.LoadScene("Battle", LoadSceneMode::Single);
    EXPECT_EQ(world.GetActiveScene(), battle);
    // The keep-alive scene is left out of the count: Battle alone gives 1, although Keep still
    // lives in keepAliveScene().
    EXPECT_EQ(world.sceneCount(), 1);
    // Comparing the whole journal also proves that the kept object received no event during the
    // load.
    EXPECT_EQ(j, (std::vector<std::string>{"old.OnDisable", "old.OnDestroy"}));
    EXPECT_TRUE(keepRef);
    EXPECT_EQ(keep->scene(), world.keepAliveScene());
    EXPECT_EQ(world.CreateObject("New")->scene(), battle);
}

TEST(Scene, AdditiveScenesAndUnload) {
    LogCapture log;
    World world;
    Scene* main = world.GetActiveScene();
    // Without a mode the load is additive: the count rises to 2 and the active scene stays the
    // same until SetActiveScene is called.
    Scene* extra = world.LoadScene("Extra");
    EXPECT_EQ(world.sceneCount(), 2);
    EXPECT_EQ(world.GetActiveScene(), main);
    EXPECT_TRUE(world.SetActiveScene(extra));
    // New objects go into the active scene, so X belongs to extra and dies with it.
    Ref<SceneObject> inExtra = world.CreateObject("X");
    EXPECT_TRUE(world.UnloadScene(extra));
    EXPECT_FALSE(inExtra);
    EXPECT_EQ(world.GetActiveScene(), main);
    // With extra gone, main is the last scene; unloading it is refused and logged, which leaves
    // the world with a scene to create objects in.
    EXPECT_FALSE(world.UnloadScene(main));
    EXPECT_TRUE(log.HasError("last loaded scene"));
}

TEST(Scene, LayersSetRecursivelyIncludingInactiveChildren) {
    LogCapture log;
    World world;
    // Layer names are static and outlive the World. They are reset here and again at the end so
    // that no name leaks between tests.
    LayerMask::ResetNames();
    LayerMask::SetLayerName(8, "Player");
    SceneObject* root = world.CreateObject("Root");
    SceneObject* child = world.CreateObject("Child", root->transform());
    child->SetActive(false);
    root->SetLayerRecursively(LayerMask::NameToLayer("Player"));
    EXPECT_EQ(child->layer(), 8);
    // An unknown name adds no bit: Default gives 1 and Player gives 256, so the mask is 257.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Player", "Missing"}), (1 << 0) | (1 << 8));
    // One past the highest layer. The call is refused with an error and the earlier value 8 stays.
    root->SetLayer(32);
    EXPECT_EQ(root->layer(), 8);
    EXPECT_TRUE(log.HasError("0 to 31"));
    LayerMask::ResetNames();
}

TEST(Scene, RefsCompareAndHashByIdAndReadNoneAfterDestroy) {
    World world;
    SceneObject* a = world.CreateObject("A");
    Ref<SceneObject> r1 = a, r2 = a, none;
    EXPECT_EQ(r1, r2);
    EXPECT_FALSE(none);
    std::unordered_set<Ref<SceneObject>> set{r1, r2};
    EXPECT_EQ(set.size(), 1u);
    // Copied while the object is alive, to be compared with what the dead reference still reports.
    const ObjectId id = a->Id();
    world.DestroyImmediate(a);
    EXPECT_FALSE(r1);
    EXPECT_EQ(r1.Id(), id);
    SceneObject* b = world.CreateObject("B");  // may reuse the slot, never the id
    EXPECT_NE(b->Id(), id);
    // Checked again once B exists: even if B took over the slot, the differing id keeps the old
    // reference empty.
    EXPECT_FALSE(r1);
}

TEST(Scene, SetParentChangesActivityAndKeepsOrWorldPose) {
    Journal j;
    World world;
    SceneObject* off = world.CreateObject("Off");
    off->SetActive(false);
    off->transform()->SetPosition({10, 0, 0});
    SceneObject* o = world.CreateObject("O");
    o->AddComponent<Recorder>(&j);
    o->transform()->SetPosition({1, 2, 3});
    // By default the world pose is kept, so the local position becomes (1, 2, 3) - (10, 0, 0) =
    // (-9, 2, 3). The new parent is inactive, which disables the component without any SetActive
    // call on O.
    o->transform()->SetParent(off->transform());
    EXPECT_EQ(j, (std::vector<std::string>{"Awake", "OnEnable", "OnDisable"}));
    EXPECT_EQ(o->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(o->transform()->localPosition(), Vector3(-9, 2, 3));
    // Passing false keeps the local pose instead, so (-9, 2, 3) now reads as the world position.
    // Leaving the inactive parent enables the component again.
    o->transform()->SetParent(nullptr, false);
    EXPECT_EQ(o->transform()->position(), Vector3(-9, 2, 3));
    EXPECT_EQ(j.back(), "OnEnable");
}

TEST(Scene, SiblingOrderAndSubtreeCycleRefused) {
    LogCapture log;
    World world;
    SceneObject* p = world.CreateObject("P");
    SceneObject* a = world.CreateObject("A", p->transform());
    SceneObject* b = world.CreateObject("B", p->transform());
    SceneObject* c = world.CreateObject("C", p->transform());
    // The order A, B, C becomes B, C, A, and moving C to index 0 below makes it C, B, A.
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 2);
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(p->transform()->GetChild(0), c->transform());
    EXPECT_EQ(p->transform()->GetChild(5), nullptr);
    // A is a child of P, so accepting this would close a loop in the parent chain. The call logs
    // an error and P stays a root.
    p->transform()->SetParent(a->transform());
    EXPECT_TRUE(log.HasError("own subtree"));
    EXPECT_EQ(p->transform()->parent(), nullptr);
}

TEST(Scene, WorldPoseThroughRotatedScaledParent) {
    World world;
    SceneObject* p = world.CreateObject("P");
    p->transform()->SetPosition({0, 0, 5});
    p->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    p->transform()->SetLocalScale({2, 2, 2});
    SceneObject* c = world.CreateObject("C", p->transform());
    // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), turns to
    // (2, 0, 0) and lands at (2, 0, 5). InverseTransformPoint undoes the steps in reverse order.
    c->transform()->SetLocalPosition({0, 0, 1});
    EXPECT_EQ(c->transform()->position(), Vector3(2, 0, 5));
    EXPECT_EQ(c->transform()->forward(), Vector3(1, 0, 0));
    EXPECT_EQ(c->transform()->lossyScale(), Vector3(2, 2, 2));
    EXPECT_EQ(p->transform()->InverseTransformPoint({2, 0, 5}), Vector3(0, 0, 1));
}

}  // namespace
}  // namespace engine
