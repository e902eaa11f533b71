// The HUD layout editor over a running level: its items are the HUD's arrangeable controls, arrow
// steps and glides, the area's limit with bound items, save, reset and the leave question.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UIDriver.h"
#include "framework/assets/Language.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/CommonPopup.h"
#include "framework/ui/UILocationRead.h"
#include "game/screens/DIYGameUI.h"
#include "HudRunWorld.h"

namespace Game::Testing {
namespace {

constexpr const char* Root = "UIRoot/Canvas/Windows/DIYGameUI/";

// SetUp opens the editor over the level that HudRunWorld has running and waits until the interface
// is no longer busy. Edits go through the editor's methods and are read back from two places: the
// item's position in the scene and its record in LocalFileMgr, which the first frame and a save
// write.
class DIYGameUIRun : public HudRunWorld {
public:
    void SetUp() override {
        HudRunWorld::SetUp();
        // The string argument chooses the backdrop; this one gives an alpha of 0.9, as the pause
        // test checks.
        Module::UIController::Instance().Open(DIYGameUI::WindowName, Module::UITweenType::None, {std::any(std::string("半透"))});
        ASSERT_TRUE(RunUntil([] { return Editor() != nullptr && !Module::UIController::Instance().isBusy; }));
        Frames(2);  // the items' first frame: their records are written
    }
    // Gives null for a view that is closed but still registered, so it serves as the test for both
    // open and closed. After a reset it returns a new object.
    static DIYGameUI* Editor() {
        auto record = Module::UIController::Instance().Get(DIYGameUI::WindowName);
        auto* view = record ? dynamic_cast<DIYGameUI*>(record->viewBase()) : nullptr;
        return view && view->gameObject()->activeInHierarchy() ? view : nullptr;
    }
    // Items are found by object name, the same name that forms the record key after "GameUI_". An
    // unknown name gives null, and the editor must be open.
    static GameUISettingButton* Item(const std::string& name) {
        for (const auto& ref : Editor()->write)
            if (ref.Get() && ref->gameObject()->name() == name) return ref.Get();
        return nullptr;
    }
    static engine::Vector3 At(const GameUISettingButton* item) { return item->transform()->localPosition(); }
    static std::string Record(const std::string& name) { return Module::LocalFileMgr::GetString("GameUI_" + name).value_or(""); }
    static std::string BoxContentText() {
        const Module::CommonPopup* box = Module::CommonPopup::Instance();
        const engine::Text* text = box ? box->content.Get() : nullptr;
        // Without isPopup, a box that has closed could still answer with its old text.
        return Module::CommonPopup::isPopup && text ? text->text : std::string();
    }
    void HardwareBack() {
        engine::UIDriver::PressKey(engine::KeyCode::Escape);
        Frames(2);
    }
};

// Every object below `t` named `name` that carries a layout reader.
bool HasReader(engine::Transform* t, const std::string& name) {
    // A matching name without the reader does not end the search; the children are still visited,
    // depth first.
    if (t->gameObject()->name() == name && t->gameObject()->GetComponent<Module::UILocationRead>()) return true;
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (HasReader(t->GetChild(i), name)) return true;
    return false;
}

TEST_F(DIYGameUIRun, BothPrefabsBindAndEveryItemIsAnArrangeableHudControl) {
    engine::LogCapture log;
    engine::SceneObject* hud = engine::Assets::Instantiate("Assets/Bundles/UI/GameUI/GameUI.prefab", nullptr);
    engine::SceneObject* editor = engine::Assets::Instantiate("Assets/Bundles/UI/DIYGameUI/DIYGameUI.prefab", nullptr);
    ASSERT_TRUE(hud && editor);
    auto* view = editor->GetComponent<DIYGameUI>();
    ASSERT_TRUE(view);
    EXPECT_GE(view->write.size(), 8u);
    for (const auto& ref : view->write) {
        ASSERT_TRUE(ref.Get());
        // The name is what links an item to its HUD control, so renaming one of them alone fails
        // here.
        EXPECT_TRUE(HasReader(hud->transform(), ref->gameObject()->name())) << ref->gameObject()->name();
    }
    // The fire buttons move together.
    for (const char* fire : {"AttackBtn", "AttackBtn1"}) {
        auto* item = editor->transform()->Find(std::string("Area/") + fire)->gameObject()->GetComponent<GameUISettingButton>();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->bindingTar.size(), 1u) << fire;
    }
    engine::Destroy(hud);
    engine::Destroy(editor);
    Frames(2);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(DIYGameUIRun, OpenedInALevelItPausesUnderItsNameOverAHalfClearBackdrop) {
    DIYGameUI* editor = Editor();
    EXPECT_TRUE(Held(DIYGameUI::WindowName));
    EXPECT_FLOAT_EQ(editor->bg->color.a, 0.9f);
    editor->Refresh({std::any(std::string("全黑"))});
    EXPECT_FLOAT_EQ(editor->bg->color.a, 1.0f);
    EXPECT_EQ(editor->uiName(), "GameUI");
    EXPECT_FALSE(Record("AimBtn").empty());  // the first frame stored the values shown
}

TEST_F(DIYGameUIRun, ArrowsStepTheSelectedItemByFiveAndNothingWithoutASelection) {
    DIYGameUI* editor = Editor();
    GameUISettingButton* aim = Item("AimBtn");
    ASSERT_TRUE(aim);
    const engine::Vector3 start = At(aim);
    editor->OnUp();
    EXPECT_EQ(At(aim), start);
    EXPECT_FALSE(editor->isChanged());
    aim->OnBeginDragItem({start.x, start.y});  // a finger's drag start selects it
    EXPECT_EQ(editor->currentWrite.Get(), aim);
    EXPECT_TRUE(aim->bgLight->gameObject()->activeSelf());
    struct Case {
        void (DIYGameUI::*arrow)();
        float dx, dy;
    };
    // The first four steps cancel out, and the fifth leaves the item 5 to the left of its start:
    // (0,5), (-5,5), (-5,0), (0,0), (-5,0).
    engine::Vector3 expected = start;
    for (const Case c : {Case{&DIYGameUI::OnUp, 0, 5}, Case{&DIYGameUI::OnLeft, -5, 0}, Case{&DIYGameUI::OnDown, 0, -5}, Case{&DIYGameUI::OnRight, 5, 0},
                         Case{&DIYGameUI::OnLeft, -5, 0}}) {
        (editor->*c.arrow)();
        expected += engine::Vector3(c.dx, c.dy, 0);
        EXPECT_FLOAT_EQ(At(aim).x, expected.x);
        EXPECT_FLOAT_EQ(At(aim).y, expected.y);
    }
    EXPECT_TRUE(editor->isChanged());
    editor->OnUnSelect();
    EXPECT_FALSE(aim->bgLight->gameObject()->activeSelf());
    editor->OnRight();
    EXPECT_FLOAT_EQ(At(aim).x, expected.x);
}

TEST_F(DIYGameUIRun, AHeldArrowStepsOnceThenGlidesAfterASecondOverThePausedLevel) {
    DIYGameUI* editor = Editor();
    GameUISettingButton* reload = Item("ReloadBtn");
    editor->OnSelect(reload);
    const float x0 = At(reload).x;
    const auto arrow = engine::UIDriver::ScreenPosition(std::string(Root) + "DropPannle/Left");
    ASSERT_TRUE(arrow);
    // Pressed on the screen and not through OnLeft, because the glide depends on the arrow staying
    // down over several frames.
    engine::UIDriver::Press(*arrow);
    Frames(1);
    EXPECT_FLOAT_EQ(At(reload).x, x0 - 5);  // the press step
    float held = 0, glided = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // Time that ignores the pause, as the editor holds the level paused and the glide must go
        // on.
        const float dt = Module::TimeHelper::unscaledDeltaTimeIgnorePause();
        held += dt;
        // The test keeps its own sum to compare with: 60 frames are about 2 s, and only the frames
        // past HoldSeconds add moveSpeed * dt, so about one second of gliding is expected.
        if (held > DIYGameUI::HoldSeconds) glided += editor->moveSpeed * dt;
    }
    engine::UIDriver::Release(*arrow);
    Frames(1);
    ASSERT_TRUE(AnyPause());
    EXPECT_GT(glided, 50.0f);
    EXPECT_NEAR(At(reload).x, x0 - 5 - glided, editor->moveSpeed / 30.0f + 0.01f);  // within one frame of the count
    const float released = At(reload).x;
    Frames(10);
    EXPECT_FLOAT_EQ(At(reload).x, released);
}

TEST_F(DIYGameUIRun, ItemsStopAtHalfTheAreaAndBoundItemsStopTogetherAtTheFirstEdge) {
    DIYGameUI* editor = Editor();
    // Positions are measured from the middle of the area, so the limit on each axis runs from
    // minus half to plus half.
    const float halfW = editor->uiRect().width / 2, halfH = editor->uiRect().height / 2;
    GameUISettingButton* crouch = Item("CrouchBtn");
    editor->OnSelect(crouch);
    // Move takes the wanted position and not a distance, hence the item's own position in the sum;
    // 10000 lies far beyond the edge.
    editor->Move(At(crouch) + engine::Vector3(0, 10000, 0));
    EXPECT_FLOAT_EQ(At(crouch).y, halfH);
    GameUISettingButton* fire = Item("AttackBtn");
    GameUISettingButton* fire1 = Item("AttackBtn1");
    const engine::Vector3 a0 = At(fire), b0 = At(fire1);
    ASSERT_GT(a0.x, b0.x);  // the main fire button is nearer the right edge
    editor->OnSelect(fire1);
    // The main fire button reaches the right edge first and stops the pair there. If it had 100
    // left to go, both would move by 100, and the distance between them would stay as it was.
    editor->Move(At(fire1) + engine::Vector3(10000, 0, 0));
    EXPECT_FLOAT_EQ(At(fire).x, halfW);
    EXPECT_FLOAT_EQ(At(fire1).x - b0.x, At(fire).x - a0.x);
    // Moving apart on one axis: no move on it.
    editor->Move(At(fire1) + engine::Vector3(0, -10000, 0));
    EXPECT_FLOAT_EQ(At(fire).y - a0.y, At(fire1).y - b0.y);
    EXPECT_GE(At(fire).y, -halfH);
    EXPECT_GE(At(fire1).y, -halfH);
}

TEST_F(DIYGameUIRun, ScaleAndOpacityEditTheSelectionShowPercentsAndCountAsChanges) {
    DIYGameUI* editor = Editor();
    GameUISettingButton* melee = Item("MeleeBtn");
    editor->OnSelect(melee);
    EXPECT_FALSE(editor->isChanged());  // selecting alone changes nothing
    editor->scaleSlide->SetValue(1.25f);
    editor->alphaSlide->SetValue(0.5f);
    EXPECT_FLOAT_EQ(melee->transform()->localScale().x, 1.25f);
    EXPECT_FLOAT_EQ(melee->canvasGroup->alpha, 0.5f);
    EXPECT_EQ(editor->scalePercent->text, "125%");
    EXPECT_EQ(editor->alphaPercent->text, "50%");
    EXPECT_TRUE(editor->isChanged());
    editor->OnUnSelect();
    // The label returns to 100% with no selection, and this must not be written back to the item,
    // which keeps its 1.25.
    EXPECT_EQ(editor->scalePercent->text, "100%");
    EXPECT_FLOAT_EQ(melee->transform()->localScale().x, 1.25f);
}

TEST_F(DIYGameUIRun, SaveWritesEveryItemAndLeavesAndBackInTheSaveBoxSavesNothing) {
    DIYGameUI* editor = Editor();
    GameUISettingButton* aim = Item("AimBtn");
    const std::string before = Record("AimBtn");
    editor->OnSelect(aim);
    editor->OnUp();
    editor->Save();
    ASSERT_TRUE(Module::CommonPopup::isPopup);
    EXPECT_EQ(Module::CommonPopup::openButton, 1);
    EXPECT_EQ(BoxContentText(), Module::Language::GetContent("2511"));
    // The back key closes the one-button box without confirming it, so the old record stays and
    // the editor is still open.
    HardwareBack();
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    EXPECT_EQ(Record("AimBtn"), before);
    ASSERT_EQ(Editor(), editor);
    // With the records removed first, a record found after the save must have been written by it
    // and not by the first frame.
    for (const auto& ref : editor->write) Module::LocalFileMgr::RemoveKey("GameUI_" + ref->gameObject()->name());
    editor->Save();
    Press(0);
    ASSERT_TRUE(RunUntil([] { return Editor() == nullptr && !Module::UIController::Instance().isBusy; }));
    for (const char* name : {"LeftJoyStick", "AttackBtn", "AttackBtn1", "AimBtn", "ReloadBtn", "CrouchBtn", "MeleeBtn", "WeaponBtn"})
        EXPECT_FALSE(Record(name).empty()) << name;
    const Module::UILocation saved("GameUI", "AimBtn", Record("AimBtn"));
    EXPECT_FLOAT_EQ(saved.position.y, At(aim).y);
    EXPECT_NE(Record("AimBtn"), before);
    Frames(2);
    EXPECT_FALSE(Held(DIYGameUI::WindowName));
}

TEST_F(DIYGameUIRun, ResetDeletesTheRecordsAndRebuildsTheViewAtItsDefaults) {
    DIYGameUI* editor = Editor();
    GameUISettingButton* weapon = Item("WeaponBtn");
    const engine::Vector3 layout = weapon->resetValue.position;
    editor->OnSelect(weapon);
    editor->OnDown();
    for (const auto& ref : editor->write) ref->Save();
    // Makes sure that the stored value differs from the layout; otherwise the reset would have
    // nothing to undo and the checks below would prove little.
    ASSERT_NE(Module::UILocation("GameUI", "WeaponBtn", Record("WeaponBtn")).position.y, layout.y);
    editor->OnResetValue();
    EXPECT_EQ(BoxContentText(), Module::Language::GetContent("2509"));
    Press(0);  // 703: nothing
    EXPECT_EQ(Editor(), editor);
    editor->OnResetValue();
    Press(1);
    // The reset builds a new view, so the old pointers to the editor and its items are not used
    // after this and the item is looked up again.
    ASSERT_TRUE(RunUntil([editor] { return Editor() && Editor() != editor; }));
    Frames(2);
    GameUISettingButton* rebuilt = Item("WeaponBtn");
    EXPECT_FLOAT_EQ(At(rebuilt).y, layout.y);
    // The record exists again because the rebuilt items write theirs in their first frame, now
    // with the default position.
    EXPECT_FLOAT_EQ(Module::UILocation("GameUI", "WeaponBtn", Record("WeaponBtn")).position.y, layout.y);
    EXPECT_TRUE(Held(DIYGameUI::WindowName));
}

TEST_F(DIYGameUIRun, BackLeavesAtOnceUnchangedElseAsksAndTheHardwareKeyAsksToo) {
    DIYGameUI* editor = Editor();
    GameUISettingButton* aim = Item("AimBtn");
    const engine::Vector3 start = At(aim);
    editor->OnSelect(aim);
    editor->OnUp();
    HardwareBack();
    ASSERT_TRUE(Module::CommonPopup::isPopup);
    EXPECT_EQ(BoxContentText(), Module::Language::GetContent("2507"));
    HardwareBack();  // the box's cancel: stay, edits kept
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    ASSERT_EQ(Editor(), editor);
    EXPECT_FLOAT_EQ(At(aim).y, start.y + 5);
    editor->OnBack();
    Press(1);  // 702: leave, the saved records applied again
    ASSERT_TRUE(RunUntil([] { return Editor() == nullptr && !Module::UIController::Instance().isBusy; }));
    // The discarded step of 5 is taken back on the item itself, though its window is already
    // closed.
    EXPECT_FLOAT_EQ(At(aim).y, start.y);
    Frames(2);
    EXPECT_FALSE(Held(DIYGameUI::WindowName));
    // Unchanged: back leaves at once.
    Module::UIController::Instance().Open(DIYGameUI::WindowName, Module::UITweenType::None, {std::any(std::string("半透"))});
    ASSERT_TRUE(RunUntil([] { return Editor() != nullptr && !Module::UIController::Instance().isBusy; }));
    // The window was opened anew and nothing was edited, so there is no change to ask about and no
    // question appears.
    Editor()->OnBack();
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    ASSERT_TRUE(RunUntil([] { return Editor() == nullptr && !Module::UIController::Instance().isBusy; }));
}

}  // namespace
}  // namespace Game::Testing
