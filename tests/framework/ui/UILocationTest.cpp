// The saved HUD layout: the record's text form, the HUD control applying it, the editor control's
// first-frame save, drag limits, bound controls, save and reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AssetWorld.h"
#include "framework/audio/Setting.h"
#include "framework/audio/SettingGroups.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/ui/UILocationRead.h"
#include "framework/ui/UILocationWrite.h"

namespace Module {
namespace {

// Gives its child controls the screen name that begins their record key. The editor screen below
// returns the same name, so a layout saved in the editor is the one the HUD reads.
class HudScreen : public engine::Behaviour, public ILocaltionReadingUI {
public:
    std::string uiName() const override { return "GameUI"; }
};

class EditorScreen : public engine::Behaviour, public ILocationSettingUI {
public:
    std::string uiName() const override { return "GameUI"; }
    // The area is centred on the origin: x runs from -500 to 500 and y from -300 to 300.
    engine::Rect uiRect() const override { return engine::Rect(-500, -300, 1000, 600); }
};

class UILocationTest : public Testing::AssetWorld {
public:
    engine::Transform* Screen(bool editor) {
        engine::SceneObject* o = world->CreateObject(editor ? "Editor" : "Hud");
        if (editor) o->AddComponent<EditorScreen>();
        else o->AddComponent<HudScreen>();
        return o->transform();
    }
    UILocationWrite* EditorControl(engine::Transform* screen, const std::string& name, engine::Vector3 at) {
        engine::SceneObject* o = world->CreateObject(name, screen);
        // The position is set before the component is added, so the control finds its designed
        // place when it starts.
        o->transform()->SetLocalPosition(at);
        return o->AddComponent<UILocationWrite>();
    }
};

// A record is stored under screen name and control name joined by an underscore, with x, y, scale
// and alpha as its text. Fractions such as 100.25 must survive the trip.
TEST_F(UILocationTest, TheRecordTextRoundTrips) {
    const UILocation record("GameUI", "Fire", engine::Vector2(100, -50), 1.5f, 0.6f);
    EXPECT_EQ(record.ToString(), "100_-50_1.5_0.6");
    Setting::uiLocationSetting().SetLocation("GameUI", "Fire", engine::Vector2(100.25f, -50), 1.5f, 0.6f);
    EXPECT_EQ(LocalFileMgr::GetString("GameUI_Fire"), "100.25_-50_1.5_0.6");
    const UILocation back = Setting::uiLocationSetting().GetPositon("GameUI", "Fire");
    EXPECT_TRUE(back.hasKey);
    EXPECT_EQ(back.position, engine::Vector3(100.25f, -50, 0));
    EXPECT_FLOAT_EQ(back.scale, 1.5f);
    EXPECT_FLOAT_EQ(back.alpha, 0.6f);
    Setting::uiLocationSetting().DeleteLocation("GameUI", "Fire");
    EXPECT_FALSE(Setting::uiLocationSetting().GetPositon("GameUI", "Fire").hasKey);

    // No text at all gives a record without a key, at the origin with scale and alpha 1. Text that
    // ends early still counts as a record: "7_8" sets the position, and the missing scale and
    // alpha fall back to 1.
    const UILocation none("GameUI", "Fire", std::nullopt);
    EXPECT_FALSE(none.hasKey);
    EXPECT_EQ(none.position, engine::Vector3(0, 0, 0));
    EXPECT_EQ(none.scale, 1);
    EXPECT_EQ(none.alpha, 1);
    const UILocation shortText("GameUI", "Fire", std::string("7_8"));
    EXPECT_TRUE(shortText.hasKey);
    EXPECT_EQ(shortText.position, engine::Vector3(7, 8, 0));
    EXPECT_EQ(shortText.scale, 1);
    EXPECT_EQ(shortText.alpha, 1);
}

// Each control starts at (5, 5) with scale and alpha 1, so a part whose flag is not set can be
// seen to keep its value. With Scale and Alpha alone the position stays (5, 5). The scale goes to
// x and y, while z remains 1.
TEST_F(UILocationTest, AHudControlAppliesTheFlaggedPartsOfItsRecord) {
    struct Case {
        UILocationFlag flag;
        engine::Vector3 position;
        engine::Vector3 scale;
        float alpha;
    };
    const std::vector<Case> cases = {
        {kAllLocationFlags, {100, -50, 0}, {1.5f, 1.5f, 1}, 0.6f},
        {UILocationFlag::Position, {100, -50, 0}, {1, 1, 1}, 1},
        {UILocationFlag::Scale | UILocationFlag::Alpha, {5, 5, 0}, {1.5f, 1.5f, 1}, 0.6f},
    };
    LocalFileMgr::SetString("GameUI_Fire", "100_-50_1.5_0.6");
    engine::Transform* hud = Screen(false);
    for (const Case& c : cases) {
        engine::SceneObject* o = world->CreateObject("Fire", hud);
        // The record is applied on activation, so the flag has to be set while the object is still
        // inactive.
        o->SetActive(false);
        o->transform()->SetLocalPosition(engine::Vector3(5, 5, 0));
        o->AddComponent<engine::CanvasGroup>();
        auto* read = o->AddComponent<UILocationRead>();
        read->flag = c.flag;
        o->SetActive(true);
        EXPECT_EQ(read->uiName, "GameUI");
        EXPECT_EQ(o->transform()->localPosition(), c.position);
        EXPECT_EQ(o->transform()->localScale(), c.scale);
        EXPECT_FLOAT_EQ(o->GetComponent<engine::CanvasGroup>()->alpha, c.alpha);
    }
    // Without a record the control keeps its designed place and is not moved to the empty record's
    // origin.
    engine::SceneObject* unsaved = world->CreateObject("Aim", hud);
    unsaved->transform()->SetLocalPosition(engine::Vector3(3, 4, 0));
    unsaved->AddComponent<UILocationRead>();
    EXPECT_EQ(unsaved->transform()->localPosition(), engine::Vector3(3, 4, 0));
}

TEST_F(UILocationTest, AnEditorControlStoresItsDesignedLayoutOnItsFirstFrame) {
    UILocationWrite* control = EditorControl(Screen(true), "Fire", {20, 30, 0});
    EXPECT_EQ(control->uiName, "GameUI");
    // Creating the control writes nothing; the record appears with the first frame.
    EXPECT_FALSE(LocalFileMgr::ContainKey("GameUI_Fire"));
    Frames(1);
    EXPECT_EQ(LocalFileMgr::GetString("GameUI_Fire"), "20_30_1_1");
}

// Offsets from a press at the origin: the target is the pointer plus the control's position,
// clamped to half the area (500 × 300) around the parent's origin.
TEST_F(UILocationTest, ADragStopsAtTheEditingAreasEdges) {
    struct Case {
        engine::Vector2 pointer;
        engine::Vector3 expected;
    };
    const std::vector<Case> cases = {
        {{100, 50}, {120, 80, 0}},   {{900, 0}, {500, 30, 0}},    {{-900, 0}, {-500, 30, 0}},
        {{0, 400}, {20, 300, 0}},    {{0, -400}, {20, -300, 0}},  {{480, 270}, {500, 300, 0}},
    };
    engine::Transform* editor = Screen(true);
    for (const Case& c : cases) {
        // A new control at (20, 30) is made for each case, so no case starts where the last one
        // ended. No frame runs here, so no stored layout gets in the way either.
        UILocationWrite* control = EditorControl(editor, "Fire", {20, 30, 0});
        // The press fixes the distance between pointer and control. From (0, 0), a pointer at
        // (900, 0) aims at (920, 30), and x is cut back to 500 while y is untouched.
        control->OnBeginDragItem({0, 0});
        control->OnDraggItem(c.pointer);
        EXPECT_EQ(control->transform()->localPosition(), c.expected) << c.pointer.x << "," << c.pointer.y;
        EXPECT_TRUE(control->isChanged);
        control->gameObject()->SetActive(false);
    }
}

// Controls bound together must move by one common step, or their arrangement would break at an
// edge. Where two steps have the same sign, the one nearer zero wins; where the signs differ or
// one step is zero, nobody moves. So 10 and 4 give 4, -10 and -3 give -3, and 10 and -3 give 0.
TEST_F(UILocationTest, BoundControlsMoveByTheStepEveryMemberAllows) {
    struct Case {
        float a, b, expected;
    };
    const std::vector<Case> cases = {{10, 4, 4}, {10, -3, 0}, {-10, -3, -3}, {0, 5, 0}, {-2, 0, 0}, {4, 4, 4}};
    for (const Case& c : cases) {
        // The pair is swapped between x and y, so one call checks both orders of the arguments.
        EXPECT_EQ(UILocationWrite::Min({c.a, c.b}, {c.b, c.a}), engine::Vector2(c.expected, c.expected)) << c.a << "," << c.b;
    }
    engine::Transform* editor = Screen(true);
    UILocationWrite* lead = EditorControl(editor, "Fire", {0, 0, 0});
    UILocationWrite* bound = EditorControl(editor, "Jump", {496, 0, 0});  // 4 from the right edge
    // Only the lead receives the drag calls; it moves the controls in this list along with itself.
    lead->bindingTar.emplace_back(bound);
    lead->OnBeginDragItem({0, 0});
    lead->OnDraggItem({10, 0});
    EXPECT_EQ(lead->transform()->localPosition(), engine::Vector3(4, 0, 0));
    EXPECT_EQ(bound->transform()->localPosition(), engine::Vector3(500, 0, 0));
    UILocationWrite* left = EditorControl(editor, "Crouch", {-497, 0, 0});
    // The list is replaced, so Jump, already at the right edge, has no say in the second drag.
    lead->bindingTar = {engine::Ref<UILocationWrite>(left)};
    // A new press measures from where the lead now stands, at 4, so the common step of -3 takes it
    // to 1.
    lead->OnBeginDragItem({0, 0});
    lead->OnDraggItem({-10, 0});  // the lead may go -10, the bound one -3: they agree on -3
    EXPECT_EQ(lead->transform()->localPosition(), engine::Vector3(1, 0, 0));
    EXPECT_EQ(left->transform()->localPosition(), engine::Vector3(-500, 0, 0));
}

// Pointer positions are in screen pixels and the control's position is in canvas units. At this
// resolution the canvas scale is 2, so a drag of 200 and -100 pixels has to move the control by
// 100 and -50 units.
TEST_F(UILocationTest, ADragFollowsThePointerInTheParentsSpaceAtAnyCanvasScale) {
    engine::Screen::SetResolution(3840, 2160, true);
    engine::RectTransform* canvas = engine::RectTransform::Create(*world, "Canvas");
    canvas->gameObject()->AddComponent<engine::Canvas>();
    canvas->gameObject()->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
    canvas->gameObject()->AddComponent<EditorScreen>();
    // The match value was set after the scaler was added, so a frame runs to let the scale settle
    // before pointer positions are converted.
    Frames(1);
    engine::RectTransform* fire = engine::RectTransform::Create(*world, "Fire", canvas);
    auto* control = fire->gameObject()->AddComponent<UILocationWrite>();
    engine::PointerEventData data(0);
    data.position = engine::Vector2(1920, 1080);  // the canvas centre
    control->OnInitializePotentialDrag(data);
    data.position = engine::Vector2(1920 + 200, 1080 - 100);
    control->OnDrag(data);
    EXPECT_EQ(fire->transform()->localPosition(), engine::Vector3(100, -50, 0));
    // The resolution is static state and would otherwise carry over into later tests.
    engine::Screen::Reset();
}

// The first frame stores the designed layout, so Save has to overwrite a record that already
// exists: 20 plus a drag of 100 gives 120 in the text. The changed mark is cleared at the same
// time.
TEST_F(UILocationTest, SaveStoresTheMovedLayoutAndResetDefaultDeletesIt) {
    UILocationWrite* control = EditorControl(Screen(true), "Fire", {20, 30, 0});
    Frames(1);
    control->OnBeginDragItem({0, 0});
    control->OnDraggItem({100, 0});
    control->Save();
    EXPECT_FALSE(control->isChanged);
    EXPECT_EQ(LocalFileMgr::GetString("GameUI_Fire"), "120_30_1_1");
    control->ResetDefault();
    EXPECT_FALSE(LocalFileMgr::ContainKey("GameUI_Fire"));
    EXPECT_FALSE(UILocation::Read("GameUI", "Fire").hasKey);
    // Switching the control off and on makes it read its record again. As the record is gone, it
    // must return to its designed place at (20, 30) and not stay at the dragged 120.
    control->gameObject()->SetActive(false);
    control->gameObject()->SetActive(true);  // no record: the designed layout
    EXPECT_EQ(control->transform()->localPosition(), engine::Vector3(20, 30, 0));
}

}  // namespace
}  // namespace Module
