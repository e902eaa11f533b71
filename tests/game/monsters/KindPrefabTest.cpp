// The shipped models of the other kinds: each loads without an error as its kind, with its parts
// and the trees its kind needs.
#include <gtest/gtest.h>

#include <string>

#include "CorpseWorld.h"
#include "engine/core/Log.h"
#include "game/monsters/Cat.h"
#include "game/monsters/MonsterPart.h"

namespace Game::Testing {
namespace {

// What one model must contain; lastTree is the name of the final entry in its tree list.
struct ModelCase {
    const char* kind;
    size_t heads;
    size_t arms;
    const char* lastTree;
};

class KindPrefabTest : public CorpseWorld, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(KindPrefabTest, TheModelLoadsAsItsKindWithItsParts) {
    const ModelCase& c = GetParam();
    // Has to exist before the prefab is loaded, or errors logged while loading would be missed.
    engine::LogCapture log;
    const std::string kind = c.kind;
    // The kind names both folder and file, as in Cat/Cat.prefab.
    engine::SceneObject* o = engine::Assets::Instantiate("Assets/Bundles/Monster/" + kind + "/" + kind + ".prefab", nullptr);
    ASSERT_NE(o, nullptr);
    // The message is evaluated only on failure, when there is at least one error, so front() is
    // never called on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    auto* m = o->GetComponent<Monster>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(o->GetComponentsInChildren<HeadPart>().size(), c.heads);
    EXPECT_EQ(o->GetComponentsInChildren<ArmPart>().size(), c.arms);
    ASSERT_FALSE(m->behaviorTree.empty());
    EXPECT_EQ(m->behaviorTree.back()->name(), c.lastTree);
    ASSERT_EQ(m->defaultLevel.size(), 1u);
    // Passes when the default level has skills or the kind is Cat; a cat's skill list is not
    // checked at all.
    EXPECT_FALSE(m->defaultLevel[0].skills.empty() && kind != "Cat");
}

// RemoteCorpse alone has arm parts, and the cat has no head part and ends with the Escape tree
// instead of CheckTarget.
INSTANTIATE_TEST_SUITE_P(Kinds, KindPrefabTest,
                         ::testing::Values(ModelCase{"RemoteCorpse", 1, 2, "CheckTarget"}, ModelCase{"MummyMonster", 1, 0, "CheckTarget"},
                                           ModelCase{"Gnolls", 1, 0, "CheckTarget"}, ModelCase{"BossGnolls", 1, 0, "CheckTarget"},
                                           ModelCase{"Anubis", 1, 0, "CheckTarget"}, ModelCase{"Pharaonic", 1, 0, "CheckTarget"},
                                           ModelCase{"Cat", 0, 0, "Escape"}),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace Game::Testing
