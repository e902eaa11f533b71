/*
 * Checks the static freeze list that blocks the UI and the lookups that find the UI scene's
 * objects. One group of tests attaches a recording mask and watches the list and the mask calls;
 * the other runs in a WindowWorld with the scene's own mask. A freeze adds a key, an unfreeze
 * takes one away, and the mask goes off when the last key leaves. Because this state is static,
 * the first fixture resets it before and after a test.
 */
#include "framework/ui/UICommpont.h"

#include <gtest/gtest.h>

namespace Module {
namespace {

// Keeps blocking and colouring as two separate flags, so a test can see a mask that stays coloured
// after the freeze that coloured it has gone.
struct RecordingMask : IFreezeMask {
    bool active = false;
    bool coloured = false;
    void SetMaskActive(bool a) override { active = a; }
    void ShowMask() override { coloured = true; }
    void HideMask() override { coloured = false; }
};

class UICommpontTest : public ::testing::Test {
public:
    void SetUp() override {
        UICommpont::Reset();
        UICommpont::SetMask(&mask);
    }
    // The mask is a member of the fixture, so UICommpont must let go of its address before the
    // fixture is destroyed.
    void TearDown() override { UICommpont::Reset(); }
    RecordingMask mask;
};

// Repeats count: two freezes leave two entries, the first unfreeze leaves one, and the second
// lifts the block. Unfreezing a key that is not in the list does not bring the mask back.
TEST_F(UICommpontTest, OneKeyTwiceNeedsTwoUnfreezes) {
    UICommpont::FreezeUI("LoadScene");
    UICommpont::FreezeUI("LoadScene");
    UICommpont::UnFreezeUI("LoadScene");
    EXPECT_TRUE(UICommpont::isFreezed());
    EXPECT_TRUE(mask.active);
    UICommpont::UnFreezeUI("LoadScene");
    EXPECT_FALSE(UICommpont::isFreezed());
    EXPECT_FALSE(mask.active);
    UICommpont::UnFreezeUI("absent");
    EXPECT_FALSE(mask.active);
}

// The colour belongs to the mask and not to the key that asked for it. Removing k still leaves j,
// which froze without colour, so the mask stays coloured until j goes too.
TEST_F(UICommpontTest, TheMaskColourStaysUntilTheListEmpties) {
    UICommpont::FreezeUI("k", true);
    UICommpont::FreezeUI("j", false);
    UICommpont::UnFreezeUI("k");
    EXPECT_TRUE(mask.active);
    EXPECT_TRUE(mask.coloured);
    UICommpont::UnFreezeUI("j");
    EXPECT_FALSE(mask.coloured);
}

TEST_F(UICommpontTest, ObjectKeysByIdAndClearing) {
    // A key built from an object id differs from the text of the same number, so unfreezing "42"
    // leaves this entry in place.
    UICommpont::FreezeUI(FreezeKey(engine::ObjectId{42}));
    UICommpont::UnFreezeUI("42");
    EXPECT_TRUE(UICommpont::isFreezed());
    UICommpont::ClearList();
    EXPECT_FALSE(UICommpont::isFreezed());
    EXPECT_TRUE(mask.active);  // ClearList leaves the mask as it was
    UICommpont::FreezeUI("x", true);
    UICommpont::UnFreezeUIAll();
    EXPECT_FALSE(mask.active);
    EXPECT_TRUE(UICommpont::GetFreezeList().empty());
}

}  // namespace
}  // namespace Module

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "framework/shell/GameEntry.h"
#include "framework/time/Async.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIMask.h"
#include "framework/ui/WindowWorld.h"

namespace Module {
namespace {

using Testing::WindowWorld;

class UICommpontSceneTest : public WindowWorld {};

TEST_F(UICommpontSceneTest, LookupsFindTheUISceneObjectsAlsoInactiveOnesAndLookAgainWhenDestroyed) {
    ASSERT_NE(UICommpont::UICanvas(), nullptr);
    ASSERT_NE(UICommpont::UICanvasScaler(), nullptr);
    EXPECT_EQ(UICommpont::UICanvasScaler()->referenceResolution, engine::Vector2(1920, 1080));
    EXPECT_EQ(UICommpont::UICanvas3D(), nullptr);  // the scene has none
    EXPECT_NE(UICommpont::camera2D(), nullptr);
    EXPECT_EQ(UICommpont::creatPoint3D()->GetPath(), "UIRoot/3DParent/prefab");
    EXPECT_EQ(UICommpont::winParent()->gameObject()->name(), "Windows");
    EXPECT_EQ(UICommpont::topParent()->gameObject()->name(), "TopWindow");
    EXPECT_EQ(UICommpont::TopMenu()->gameObject()->name(), "TopMenu");
    EXPECT_EQ(UICommpont::MenuBar()->gameObject()->name(), "MenuBar");
    ASSERT_NE(UICommpont::Mask(), nullptr);  // inactive in the scene
    EXPECT_FALSE(UICommpont::Mask()->gameObject()->activeSelf());
    ASSERT_NE(UICommpont::Left(), nullptr);  // below an inactive object
    EXPECT_EQ(UICommpont::Left()->localPosition(), engine::Vector3(-1920, 0, 0));
    EXPECT_EQ(UICommpont::Down()->localPosition(), engine::Vector3(0, -1080, 0));
    EXPECT_EQ(UICommpont::popup(), nullptr);

    engine::Transform* windows = UICommpont::winParent();
    EXPECT_EQ(UICommpont::winParent(), windows);  // cached
    // Destroying the object makes the cached reference stale. The lookup has to notice that and
    // search by name again, which finds the new Windows object; the old pointer is not followed
    // after this.
    engine::DestroyImmediate(windows->gameObject());
    engine::SceneObject* again = world->CreateObject("Windows", UICommpont::UICanvas()->transform());
    EXPECT_EQ(UICommpont::winParent(), again->transform());
}

TEST_F(UICommpontSceneTest, TheSceneMaskBlocksWithItsColours) {
    UIMask* mask = UICommpont::Mask();
    UICommpont::FreezeUI("k", true);
    EXPECT_TRUE(mask->gameObject()->activeSelf());
    EXPECT_EQ(mask->bg->color, mask->maskColor);
    UICommpont::UnFreezeUI("k");
    EXPECT_FALSE(mask->gameObject()->activeSelf());
    EXPECT_EQ(mask->bg->color, mask->normalColor);
}

TEST_F(UICommpontSceneTest, TheDelayedUnfreezeWaitsRealTimeAlsoWhileTheGameIsPaused) {
    UICommpont::FreezeUI("Reward");
    UICommpont::UnFreezeUI("Reward", 1.5f);
    EXPECT_TRUE(UICommpont::isFreezed());  // returns at once
    TimeHelper::Pause();
    // The waits are polled by the system tick; here the test polls them once per frame.
    for (int i = 0; i < 44; ++i) {
        Frames(1);
        Async::Update();
    }
    // 44 frames of 1/30 s make 1.47 s, just short of the 1.5 s wait; the two frames that follow
    // bring it to 1.53 s.
    EXPECT_TRUE(UICommpont::isFreezed());
    for (int i = 0; i < 2; ++i) {
        Frames(1);
        Async::Update();
    }
    EXPECT_FALSE(UICommpont::isFreezed());
    TimeHelper::Continue();
}

// A missing mask costs only the blocking image: the error is logged, and the key still enters the
// list.
TEST_F(UICommpontSceneTest, WithTheMaskObjectGoneAFreezeIsReported) {
    engine::DestroyImmediate(UICommpont::Mask()->gameObject());
    engine::LogCapture capture;
    UICommpont::FreezeUI("k");
    EXPECT_TRUE(capture.HasError("is null"));
    EXPECT_TRUE(UICommpont::isFreezed());
}

class Entry : public GameEntry<Entry>, public IConfig {
public:
    std::shared_ptr<Config> config() const override { return GameEntry::config(); }
    void Back() override {}
    void OnPause() override {}
    void OnContinue() override {}

protected:
    // Passes the call on so that the base's cleanup runs, which the test below depends on.
    void OnDestroy() override { GameEntry::OnDestroy(); }
};

TEST_F(UICommpontSceneTest, TheShellsDestructionDisposesTheWindowManagerAndEmptiesTheFreezeList) {
    engine::SceneObject* gamePlay = world->CreateObject("GamePlay");
    gamePlay->AddComponent<Entry>();
    UIController::Instance().Open("A", UITweenType::None);
    UICommpont::FreezeUI("LoadScene");
    engine::DestroyImmediate(gamePlay);
    EXPECT_FALSE(UIController::HasInstance());
    EXPECT_FALSE(UICommpont::isFreezed());
}

}  // namespace
}  // namespace Module
