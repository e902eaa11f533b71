/*
 * Checks the match registry, groups with one random choice, the keyed tree, two equations and the
 * design sketch. Matches and groups live in static registries that outlast a test, so the tests
 * clear them when done. Match members write each notification to a shared journal, whose order is
 * then compared line by line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"
#include "framework/core/Group.h"
#include "framework/core/Match.h"
#include "framework/core/Tree.h"
#include "framework/core/UnivariateEquation.h"
#include "framework/core/UnivariateQuadraticEquation.h"
#include "framework/shell/DesignSketch.h"

namespace Module {
namespace {

std::vector<std::string> journal;

// A member that accepts every partner and logs "name<-partners" when notified. The cast relies on
// each store in these tests holding nothing but Items. The hook runs after the line is logged, so
// a member that leaves from inside it is still on record.
struct Item : IMatch {
    explicit Item(std::string n) : name(std::move(n)) {}
    void OnMatchSuccess(const std::vector<IMatch*>& target) override {
        std::string line = name + "<-";
        for (auto* t : target) line += static_cast<Item*>(t)->name;
        journal.push_back(line);
        if (onNotify) onNotify();
    }
    bool CanMatch(IMatch*) override { return true; }
    std::string name;
    std::function<void()> onNotify;
};

class MatchTest : public ::testing::Test {
protected:
    // The Items are locals of the test body and are gone by now, so their pointers must leave the
    // registry before another test uses it.
    void TearDown() override {
        Match::ClearAll();
        journal.clear();
    }
};

TEST_F(MatchTest, NotificationOrder) {
    Item a("a"), b("b"), c("c");
    auto m = Match::GetMatch("door", "Battle");
    m->TryAddToStore(&a);
    // A lone member has no partner and is not notified.
    EXPECT_TRUE(journal.empty());
    m->TryAddToStore(&b);
    EXPECT_EQ(journal, (std::vector<std::string>{"a<-b", "b<-a"}));
    journal.clear();
    m->TryAddToStore(&c);
    // Earlier members are told first, in the order they joined, and only about the newcomer; the
    // newcomer then hears of all earlier ones at once.
    EXPECT_EQ(journal, (std::vector<std::string>{"a<-c", "b<-c", "c<-ab"}));
    EXPECT_TRUE(m->CanMatch({&a, &c}));
    // An empty request is always met.
    EXPECT_TRUE(m->CanMatch({}));
    EXPECT_EQ(m->ToString(), "door");
}

TEST_F(MatchTest, AMemberThatLeavesDuringTheNotificationDoesNotBreakIt) {
    Item a("a"), b("b");
    auto m = Match::GetMatch("k");
    m->TryAddToStore(&a);
    // The member removes itself in the middle of the round. The newcomer is still told about it,
    // so the partners must not be read from the changed store.
    a.onNotify = [&] { m->RemoveMatch(&a); };
    m->TryAddToStore(&b);
    EXPECT_EQ(journal, (std::vector<std::string>{"a<-b", "b<-a"}));
    EXPECT_EQ(m->matchStore()->size(), 1u);
    // One member is left, so the match stays registered.
    EXPECT_EQ(Match::GetMatch("k"), m);
}

TEST_F(MatchTest, RegistryLifecycle) {
    Item a("a"), b("b");
    auto first = Match::GetMatch("key", "Battle");
    // The tag counts only when the match is created; a later request with another tag gets the
    // existing one.
    EXPECT_EQ(Match::GetMatch("key", "Other")->tag(), "Battle");
    EXPECT_FALSE(first->CanMatch({&a}));
    first->RemoveMatch(&a);  // no store yet: nothing
    first->TryAddToStore(&a);
    first->TryAddToStore(&a);  // a present member is added again
    EXPECT_EQ(first->matchStore()->size(), 2u);
    first->RemoveMatch(&a);  // every occurrence; the emptied store leaves the registry
    auto fresh = Match::GetMatch("key", "New");
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->tag(), "New");

    auto battle = Match::GetMatch("x", "Battle");
    battle->TryAddToStore(&b);
    Match::GetMatch("y", "Menu")->TryAddToStore(&b);
    // Empties the stores under this tag and unregisters them. The held pointer keeps the old
    // object alive, so the comparison with a newly made one is meaningful.
    Match::ClearTag("Battle");
    EXPECT_TRUE(battle->matchStore()->empty());
    EXPECT_NE(Match::GetMatch("x"), battle);
    EXPECT_EQ(Match::GetMatch("y")->matchStore()->size(), 1u);
    auto y = Match::GetMatch("y");
    // Unlike clearing by tag, this only unregisters the match and leaves its store filled.
    Match::CleaMatch("y");
    EXPECT_EQ(y->matchStore()->size(), 1u);
    EXPECT_NE(Match::GetMatch("y"), y);
}

TEST(Group, OneChoicePerGroupUntilTheLevelExits) {
    auto scripted = std::make_shared<engine::ScriptedRandom>();
    engine::Random::SetSource(scripted);
    // Asking for a group also enters the id as a member, and a repeated id is entered once.
    auto g = Group::GetGroup("chest", 11);
    EXPECT_EQ(Group::GetGroup("chest", 11), g);
    Group::GetGroup("chest", 12);
    EXPECT_EQ(g->members(), (std::vector<Group::Member>{11, 12}));
    scripted->PushInt(1);
    EXPECT_EQ(g->Random(), 12u);
    // Index 0 would pick 11, but the first choice of 12 is kept.
    scripted->PushInt(0);
    EXPECT_EQ(g->Random(), 12u);
    g->SetSetTar(11);
    EXPECT_EQ(g->Random(), 11u);
    // Empties the held group, resets its choice to 0 and unregisters it, so the same name then
    // leads to a new group.
    Group::ChangeBattleScene();
    EXPECT_TRUE(g->members().empty());
    EXPECT_EQ(g->randomObject(), 0u);
    EXPECT_NE(Group::GetGroup("chest", 11), g);
    Group::ChangeBattleScene();
    engine::Random::SetSource(nullptr);
}

struct Node : Tree<Node> {};

TEST(Tree, ChildrenAndParents) {
    auto root = std::make_shared<Node>();
    auto child = std::make_shared<Node>();
    root->Add("a", child);
    EXPECT_EQ(child->parent(), root.get());
    EXPECT_EQ(child->root(), nullptr);
    EXPECT_THROW(root->Add("a", std::make_shared<Node>()), std::invalid_argument);
    EXPECT_EQ((*root)["a"], child);
    EXPECT_EQ((*root)["b"], nullptr);
    auto other = std::make_shared<Node>();
    // Set stores the node without making this one its parent, unlike Add.
    root->Set("b", other);
    EXPECT_EQ(other->parent(), nullptr);
    std::shared_ptr<Node> out;
    EXPECT_TRUE(root->TryGetValue("b", out));
    EXPECT_EQ(out, other);
    // A failed lookup overwrites the earlier result with null.
    EXPECT_FALSE(root->TryGetValue("c", out));
    EXPECT_EQ(out, nullptr);
    // The key alone decides: the pair matches although its node is null.
    EXPECT_TRUE(root->Contains({"a", nullptr}));
    EXPECT_TRUE(root->Remove("b"));
    EXPECT_FALSE(root->Remove("b"));
    root.reset();  // the parent dies first: the child no longer points at it
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(Equations, Curves) {
    const UnivariateEquation line(2, 1);
    const UnivariateQuadraticEquation quad(1, -2, 3);
    // Calling through the base checks the virtual path: 1 * 4 - 2 * 2 + 3 = 3.
    const IEquation& curve = quad;
    EXPECT_EQ(line.GetY(3), 7);
    EXPECT_EQ(curve.GetY(2), 3);
    EXPECT_EQ(quad.GetY(0), 3);
}

TEST(DesignSketch, ShowsAndHidesWithItsAlphas) {
    // Records the last colour set. It is declared before the sketch and so outlives it.
    struct Image : DesignSketch::IImage {
        void SetColor(float r, float g, float b, float a) override { rgba = {r, g, b, a}; }
        std::array<float, 4> rgba{};
    } image;
    DesignSketch sketch;
    sketch.Show();  // no image yet: nothing
    sketch.OnCreate(&image);
    sketch.Show();
    EXPECT_EQ(image.rgba, (std::array<float, 4>{1, 1, 1, 1}));
    // Hiding leaves the image half transparent, not invisible.
    sketch.Hide();
    EXPECT_EQ(image.rgba, (std::array<float, 4>{1, 1, 1, 0.5f}));
}

}  // namespace
}  // namespace Module
