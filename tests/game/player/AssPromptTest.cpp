// The stealth-kill prompts over a player built in code and the shipped button asset: the marker
// out of reach and the tappable part in reach (announced each time it shows), the prompt gone
// when a cut-scene with the monster begins or when it may no longer be prompted, the cat's grab
// icon and tap, a button arriving after its entry was dropped, and the upgrade row's text.
#include <gtest/gtest.h>

#include <vector>

#include "PlayerWorld.h"
#include "engine/ui/UIComponents.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/ObjectPool.h"
#include "framework/events/EventCenter.h"
#include "framework/ui/WidgetComponents.h"
#include "game/level/EventKey.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/monsters/MonsterKinds.h"
#include "game/player/AssExcuteBtnNode.h"
#include "game/player/PartDataItem.h"
#include "game/player/PlayerComponents.h"

namespace Game {
namespace {

// A monster whose stealth-kill allowance the test sets.
class Prey final : public MeleeCorpse {
public:
    bool allowed = true;
    // Being alive is required besides the flag, so a dead prey can't be prompted even while
    // `allowed` is true.
    bool canAss() override { return allowed && isAlive(); }
};

class AssPromptTest : public Testing::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        engine::RegisterUIComponents();
        Module::RegisterWidgetComponents();
        RegisterPlayerComponents();
        MakePlayer();
        monsters = std::make_unique<MonsterCtrl>();
        node = world->CreateObject("AssBtnNode")->AddComponent<AssExcuteBtnNode>();
        // The handler records each announcement, repeats included, so the length of `shown` counts
        // how often a button was announced and not how many monsters have one. It captures the
        // fixture, so the subscription must end before the fixture does.
        shows = Module::EventCenter::Subscribe(EventKey::AddAssExMonster, [this](Monster* m, bool isAss, AssExcuteBtn*) {
            EXPECT_TRUE(isAss);
            shown.push_back(m);
        });
    }
    // The order matters. The subscription and the static grab handler go first, because both reach
    // into test state: the cat test's handler refers to a local vector that no longer exists here.
    // `node` belongs to the world and is cleared before it. The world is then destroyed while the
    // pool, the asset loader and the monsters' system still exist, and the base runs last with the
    // world already gone.
    void TearDown() override {
        shows.Reset();
        AssExcuteBtn::catGrab() = nullptr;
        node = nullptr;
        Steps(2);
        Module::EventCenter::Reset();
        world.reset();
        Module::ObjectPool::Reset();
        Module::AssetLoad::Reset();
        monsters.reset();
        PlayerWorld::TearDown();
    }
    // Adding the monster to `exitMonster` is what lets the node find it; the object alone in the
    // world gets no button. `model` changes only `modelName`, so a cat here is still a `Prey` with
    // the same allowance switch.
    Prey* Spawn(engine::Vector3 at, MonsterModelName model = MonsterModelName::MeleeCorpse) {
        engine::SceneObject* o = world->CreateObject("Prey");
        o->transform()->SetPosition(at);
        auto* m = o->AddComponent<Prey>();
        m->modelName = model;
        m->initStation(Module::InitStation::Normal);
        engine::SceneObject* ass = world->CreateObject("assPoint", o->transform());
        m->assPoint = engine::Ref<engine::Transform>(ass->transform());
        monsters->exitMonster.emplace_back(m);
        return m;
    }
    // Null has two meanings: the monster has no entry, or its entry exists and the button is still
    // loading. A test that must tell them apart asks `node->Find` as well.
    AssExcuteBtn* Button(const Monster* m) const {
        const AssExcuteBtnNode::Entry* e = node->Find(m);
        return e ? e->button.Get() : nullptr;
    }
    static bool Active(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
    static bool TapShown(const AssExcuteBtn* b) { return b->btnBase && b->btnBase->gameObject()->activeSelf(); }

    std::unique_ptr<MonsterCtrl> monsters;
    AssExcuteBtnNode* node = nullptr;
    std::vector<Monster*> shown;
    Module::Subscription shows;
};

TEST_F(AssPromptTest, OutOfReachOnlyTheMarkerShowsAndEachStepIntoReachAnnouncesTheButton) {
    Prey* prey = Spawn({0, 0, 5});
    Steps(3);
    AssExcuteBtn* button = Button(prey);
    ASSERT_NE(button, nullptr) << "the shipped button has loaded";
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_TRUE(Active(button->point));
    EXPECT_FALSE(TapShown(button));
    EXPECT_TRUE(shown.empty());

    // The monster stands at z 5, so this leaves 2 units between them, which is in reach. Going
    // back to z 0 makes it 5 units again, where only the marker shows.
    player->transform()->SetPosition({0, 0, 3});
    Steps(3);
    EXPECT_FALSE(Active(button->point));
    EXPECT_TRUE(TapShown(button));
    EXPECT_EQ(shown, std::vector<Monster*>{prey}) << "once while it stays shown";
    EXPECT_EQ(button->shownIcon(), button->icons[0]);

    player->transform()->SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_TRUE(Active(button->point));
    player->transform()->SetPosition({0, 0, 3});
    Steps(2);
    EXPECT_EQ(shown.size(), 2u) << "shown again, announced again";
}

TEST_F(AssPromptTest, ACutSceneWithTheMonsterOrAPromptNoLongerAllowedDropsTheEntry) {
    Prey* first = Spawn({0, 0, 2});
    Prey* second = Spawn({1, 0, 2});
    Steps(3);
    // The pointer is taken while the entry exists, because the entry is gone after the cut-scene
    // event. The button object itself lives on in the pool and can still be read.
    AssExcuteBtn* button = Button(first);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(Button(second), nullptr);
    first->allowed = false;  // kept out of the next frame's adding
    Module::EventCenter::Dispatch(EventKey::MonsterTimeLine, static_cast<Monster*>(first), TimeLineType::Ass);
    // No frame runs between the event and this check, so the entry has to be dropped inside the
    // event's handler. The second monster gets no event and leaves through the per-frame check,
    // which is why a step precedes its check.
    EXPECT_EQ(node->Find(first), nullptr) << "gone as the cut-scene begins";
    EXPECT_EQ(button->monster.Get(), nullptr) << "back in the pool without its monster";
    second->allowed = false;
    Steps(1);
    EXPECT_EQ(node->Find(second), nullptr);
    EXPECT_TRUE(node->assMonsterDic.empty());
}

TEST_F(AssPromptTest, ADestroyedMonsterReadsAsGone) {
    Prey* prey = Spawn({0, 0, 2});
    Steps(3);
    ASSERT_NE(Button(prey), nullptr);
    // With the list emptied the node can't add the monster again, so the empty dictionary below
    // shows that the old entry itself was dropped.
    monsters->exitMonster.clear();
    engine::Destroy(prey->gameObject());
    Steps(2);
    EXPECT_TRUE(node->assMonsterDic.empty());
}

TEST_F(AssPromptTest, TheCatShowsTheGrabIconAndATapGrabsIt) {
    Prey* cat = Spawn({0, 0, 2}, MonsterModelName::Cat);
    std::vector<Monster*> grabbed;
    AssExcuteBtn::catGrab() = [&grabbed](Monster* m) { grabbed.push_back(m); };
    Steps(3);
    AssExcuteBtn* button = Button(cat);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->shownIcon(), button->icons[1]);
    // The two icons must differ, or the check before this one would also pass with the ordinary
    // icon.
    EXPECT_NE(button->icons[0], button->icons[1]);
    button->OnClick();
    EXPECT_EQ(grabbed, std::vector<Monster*>{cat});
    EXPECT_FALSE(player->inTimeline) << "not a stealth kill";
}

TEST_F(AssPromptTest, AButtonArrivingAfterItsEntryWasDroppedGoesBackToThePool) {
    Prey* prey = Spawn({0, 0, 2});
    // A direct `TryAddMonster` makes an entry even for a monster that isn't allowed. The flag
    // keeps the node from adding it again by itself, so the entry removed below can't return.
    prey->allowed = false;
    node->TryAddMonster(prey);
    ASSERT_NE(node->Find(prey), nullptr);
    EXPECT_EQ(Button(prey), nullptr) << "loading";
    node->TryRemoveMonster(engine::Ref<Monster>(prey));
    // The frames that follow only let the pending load finish. The button then arrives with no
    // entry to join and must neither keep the monster nor be announced.
    node->SetEnabled(false);
    Steps(3);
    EXPECT_EQ(node->Find(prey), nullptr);
    for (AssExcuteBtn* b : world->FindObjectsOfType<AssExcuteBtn>(true)) EXPECT_EQ(b->monster.Get(), nullptr);
    EXPECT_TRUE(shown.empty());
}

TEST_F(AssPromptTest, WithoutTheMonstersSystemNoButtonIsAdded) {
    Spawn({0, 0, 2});
    // The prey's object stays in the world; only the system that lists it is gone, and the node
    // has to cope with its absence in its per-frame work.
    monsters.reset();
    Steps(3);
    EXPECT_TRUE(node->assMonsterDic.empty());
}

TEST(PartDataItemTest, TheChangeShowsItsSignABlankAndItsSize) {
    // Zero takes the minus sign, since only a change above zero gets a plus. The size is printed
    // without its own sign and without trailing zeros, so -2.5 gives "- 2.5" and 3 gives "+ 3".
    const struct {
        float data;
        const char* text;
    } cases[] = {{-2.5f, "- 2.5"}, {0, "- 0"}, {3, "+ 3"}, {0.25f, "+ 0.25"}};
    for (const auto& c : cases) EXPECT_EQ(PartDataItem::ChangeText(c.data), c.text) << c.data;
}

}  // namespace
}  // namespace Game
