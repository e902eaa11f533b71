// The HUD's objective marker over the shipped part in a running first level: hidden near the
// target, over it with its distance when it is ahead and inside the area, at the side with the
// arrow when it is behind (wherever its projection falls), and pulled in by the notch preview.
#include "game/level/ProgressTips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "LevelRunWorld.h"
#include "engine/assets/Assets.h"
#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/RootCanvas.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UIController.h"
#include "game/level/ProgressCtrl.h"
#include "game/monsters/MonsterCreator.h"
#include "game/player/GameCameraCtrl.h"
#include "game/player/Player.h"

namespace Game::Testing {
namespace {

// One objective at a point of the level.
class Target final : public IProgressOption {
public:
    Target() { m_option.index = 1; }
    std::string progressKey() const override { return "7001"; }
    engine::SceneObject* gameObject() const override { return nullptr; }
    const ProgressOption& progressOption() const override { return m_option; }
    bool progressIsComplete() const override { return done; }
    engine::Vector3 GetTipsPos() const override { return at; }

    engine::Vector3 at;
    bool done = false;

private:
    ProgressOption m_option;
};

// Read by the source at call time, so the source needs no capture. Points at the fixture's own
// member and is valid only between SetUp and TearDown.
Target* g_target = nullptr;

class ProgressTipsTest : public LevelRunWorld {
protected:
    void SetUp() override {
        LevelRunWorld::SetUp();
        Booted();
        // Both the pointer and the source must be in place before Enter, since the run collects
        // its objectives while it starts; the size check below would otherwise fail.
        g_target = &target;
        ProgressCtrl::SetMonsterSpawners([] { return std::vector<IProgressOption*>{g_target}; });
        ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
        ctrl = BattleController::GetCtrl<ProgressCtrl>();
        ASSERT_NE(ctrl, nullptr);
        ASSERT_EQ(ctrl->allProgress().size(), 1u);

        // The player at the origin looking along +z, its effect camera at its eyes.
        engine::World* world = engine::World::Current();
        player = world->CreateObject("Player")->AddComponent<Player>();
        engine::SceneObject* eye = world->CreateObject("EvCamera");
        eye->transform()->SetParent(player->transform().Get());
        auto* camera = eye->AddComponent<engine::Camera>();
        auto* rig = player->gameObject()->AddComponent<GameCameraCtrl>();
        // The rig must be hooked to the player, because player->evCamera() is the camera through
        // which the tests project a target.
        rig->evCamera = camera;
        player->cameraCtrl = rig;

        // The HUD's canvas measures the screen and its safe area.
        Module::UICommpont::UICanvas()->gameObject()->AddComponent<Module::RootCanvas>();
        engine::SceneObject* area = engine::Assets::Instantiate("Assets/Bundles/UI/GameUI/ProgressTips.prefab", Module::UICommpont::winParent());
        ASSERT_NE(area, nullptr);
        tips = area->GetComponentInChildren<ProgressTips>(true);
        ASSERT_NE(tips, nullptr);
        Frames(2);
        ASSERT_NE(Module::RootCanvas::Instance(), nullptr);
        Module::RootCanvas::Instance()->InitSafeWidth();  // a cut-out strip to keep clear of
        // Pins the offset that the side placement subtracts from the edge; a different strip would
        // shift each expected side position.
        ASSERT_FLOAT_EQ(tips->liuhaiOffset(), 87.0f);
    }
    void TearDown() override {
        // The static source is put back before g_target is cleared, so it cannot hand out a null
        // objective. Restoring the MonsterCreator source, not null, leaves later level tests with
        // the real monster spawners.
        ProgressCtrl::SetMonsterSpawners(&MonsterCreator::ProgressSpawners);
        g_target = nullptr;
        LevelRunWorld::TearDown();
    }

    // Waits for the claim over frames, for the callback need not come within the call, then checks
    // that the target became current. Without a claim there is no current objective and Refresh
    // shows no marker.
    void Claim() {
        bool claimed = false;
        ctrl->ShowTips(true, [&claimed] { claimed = true; });
        ASSERT_TRUE(RunUntil([&claimed] { return claimed; }, 60));
        ASSERT_EQ(ctrl->currProgress(), &target);
    }
    // One refresh; the button answer it gave.
    std::optional<bool> Refresh() {
        // Stays empty if Refresh never calls back, which the comparisons with true and false would
        // then catch.
        std::optional<bool> button;
        tips->Refresh([&button](bool show) { button = show; });
        return button;
    }
    engine::Vector2 Placed() const { return tips->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition(); }
    bool Shown(const engine::Component* c) const { return c && c->gameObject()->activeSelf(); }
    float AreaWidth() const { return tips->bg->rect().width; }
    float AreaHeight() const { return tips->bg->rect().height; }

    Target target;
    ProgressCtrl* ctrl = nullptr;
    Player* player = nullptr;
    ProgressTips* tips = nullptr;
};

TEST_F(ProgressTipsTest, HiddenAtStartAndWithoutAnObjectiveItOffersTheHintButton) {
    EXPECT_FALSE(tips->gameObject()->activeSelf());
    // Nothing is claimed yet, so the marker has nothing to point at and the answer is to show the
    // button. Once the target is done there is nothing left to hint at and the answer turns false.
    EXPECT_EQ(Refresh(), std::optional<bool>(true));
    EXPECT_FALSE(tips->gameObject()->activeSelf());
    target.done = true;
    EXPECT_EQ(Refresh(), std::optional<bool>(false)) << "every objective done";
}

TEST_F(ProgressTipsTest, FourUnitsAwayHidesTheMarkerAndFiveAheadShowsItsDistanceOverTheTarget) {
    Claim();
    target.at = {0, 0, 4};
    EXPECT_EQ(Refresh(), std::optional<bool>(false));
    EXPECT_FALSE(tips->gameObject()->activeSelf());

    target.at = {0, 0, 5};
    EXPECT_EQ(Refresh(), std::optional<bool>(false));
    ASSERT_TRUE(tips->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(tips->progressDistance.Get()));
    EXPECT_EQ(tips->progressDistance->text, "5M");
    EXPECT_FALSE(Shown(tips->zhishi.Get()));
    EXPECT_NEAR(Placed().x, 0.0f, 1.0f);
    EXPECT_NEAR(Placed().y, 0.0f, 1.0f);

    target.at = {0, 0, 12.4f};
    Refresh();
    EXPECT_EQ(tips->progressDistance->text, "12M");

    // The target is still 12.4 away and its marker was just refreshed, so the switch alone hides
    // it.
    tips->SetShowTips(false);
    Refresh();
    EXPECT_FALSE(tips->gameObject()->activeSelf()) << "the marker switched off";
}

TEST_F(ProgressTipsTest, ATargetBehindGivesTheSideArrowEvenWhenItsProjectionFallsInside) {
    Claim();
    // Half the width less a margin of 50 and the strip: for a width of 1920 this would be 960 - 50
    // - 87 = 823.
    const float edge = AreaWidth() / 2.0f - 50.0f - tips->liuhaiOffset();
    struct Case {
        engine::Vector3 at;
        float side;
    };
    // Two targets nearly straight behind, then two ahead but far off to the side. All are over 5
    // units away, so nearness does not hide the marker, and the sign of x picks the side.
    for (const Case& c : {Case{{0.2f, 0, -6}, 1.0f}, Case{{-0.2f, 0, -6}, -1.0f}, Case{{30, 0, 1}, 1.0f}, Case{{-30, 0, 1}, -1.0f}}) {
        target.at = c.at;
        // A test of the projected position alone would take these two for visible targets, as they
        // fall inside the area; only their being behind the camera tells them apart.
        if (c.at.z < 0) {
            const engine::Vector2 s = Module::UIController::Convert3DToUI(player->evCamera(), c.at);
            EXPECT_LT(std::abs(s.x), AreaWidth() / 2.0f - 15.0f) << "the projection of a target behind falls inside";
            EXPECT_LT(std::abs(s.y), AreaHeight() / 2.0f - 15.0f);
        }
        Refresh();
        ASSERT_TRUE(tips->gameObject()->activeSelf());
        EXPECT_TRUE(Shown(tips->zhishi.Get())) << c.at.x << "," << c.at.z;
        EXPECT_FALSE(Shown(tips->progressDistance.Get()));
        EXPECT_NEAR(Placed().x, c.side * edge, 0.01f);
        EXPECT_NEAR(Placed().y, 0.2f * AreaHeight(), 0.01f) << "raised by a fifth of the area";
        // The arrow's right axis points away from the marker's place before the raise.
        const engine::Vector3 right = tips->zhishi->transform()->right();
        // With the marker on the right, side 1, the arrow's right axis is -1 along x; on the left
        // it is +1.
        EXPECT_NEAR(right.x, -c.side, 1e-4f);
        EXPECT_NEAR(right.y, 0.0f, 1e-4f);
    }
}

TEST_F(ProgressTipsTest, TheNotchPreviewMovesTheEdgeInByAHundred) {
    Claim();
    target.at = {0, 0, -8};
    target.at.x = 0.5f;
    Refresh();
    const float plain = Placed().x;
    tips->simulation = true;
    // 200 off the safe width is 100 off each side, which is the shift of the marker checked below.
    EXPECT_FLOAT_EQ(tips->safeWidth(), Module::RootCanvas::Instance()->SafeWidth - 200.0f);
    Refresh();
    EXPECT_NEAR(plain - Placed().x, 100.0f, 0.01f);
}

}  // namespace
}  // namespace Game::Testing
