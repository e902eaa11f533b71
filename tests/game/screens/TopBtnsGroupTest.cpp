// The HUD's top row in a real run: its shift per hidden button, the markers and the hint question
// (free once, then through the offer).
#include <gtest/gtest.h>

#include "framework/core/LocalFileMgr.h"
#include "framework/events/EventCenter.h"
#include "framework/ui/CommonPopup.h"
#include "game/level/EventKey.h"
#include "game/level/ProgressCtrl.h"
#include "game/level/PropsBase.h"
#include "game/level/ProgressTips.h"
#include "game/progression/Achievement.h"
#include "game/progression/DailyTask.h"
#include "game/screens/TopBtnsGroup.h"
#include "HudRunWorld.h"

namespace Game::Testing {
namespace {

// Checks the HUD's row of top buttons inside a running level, fetched through Row. The tests
// dispatch game events or call the row's handlers, then read which objects are active and how far
// the grid has moved. Some effects are immediate while others need frames, so a test runs frames
// only where the hint marker or a popup has to act. Saved keys, tutorial states and the props'
// idle timer live outside the row, so each test that depends on one sets it first.
class TopRowRun : public HudRunWorld {
public:
    TopBtnsGroup* Row() { return Part<TopBtnsGroup>("TopBtnsGroup"); }
};

TEST_F(TopRowRun, TheRowShiftsEightyPerHiddenButton) {
    TopBtnsGroup* row = Row();
    ASSERT_TRUE(row);
    ASSERT_EQ(row->btnObjs.size(), 8u);
    // All buttons are switched on first so that the shift starts from 0. Three hidden buttons then
    // give 3 × 80 = 240, wherever in the row they are.
    for (auto& o : row->btnObjs) o->SetActive(true);
    row->RefeshGridPos();
    EXPECT_FLOAT_EQ(row->btnGridTrans->anchoredPosition().x, 0.0f);
    for (size_t i : {1u, 4u, 6u}) row->btnObjs[i]->SetActive(false);
    row->RefeshGridPos();
    EXPECT_FLOAT_EQ(row->btnGridTrans->anchoredPosition().x, 240.0f);
    row->LimiRewardChange(false);  // shown or hidden by an event: the row waits for the next re-lay
    EXPECT_FLOAT_EQ(row->btnGridTrans->anchoredPosition().x, 240.0f);
}

TEST_F(TopRowRun, MarkersFollowTheirEvents) {
    TopBtnsGroup* row = Row();
    Module::EventCenter::Dispatch(EventKey::LimitReward, true);
    // Read right after the dispatch with no frame in between: the handlers run inside Dispatch.
    EXPECT_TRUE(row->rewardBtn->gameObject()->activeSelf());
    EXPECT_TRUE(row->rewardTip->activeSelf());
    Module::EventCenter::Dispatch(EventKey::LimitReward, false);
    EXPECT_FALSE(row->rewardBtn->gameObject()->activeSelf());
    EXPECT_TRUE(row->rewardTip->activeSelf());  // left as it was
    Module::EventCenter::Dispatch(EventKey::AllWeaponEmpty);
    EXPECT_TRUE(row->creatTip->activeSelf());
    // The cast gives the null argument the type NodeBase*; a bare nullptr would be sent as another
    // type. The marker turns on even without a node.
    Module::EventCenter::Dispatch(EventKey::OnNodeEnter, static_cast<NodeBase*>(nullptr));
    EXPECT_TRUE(row->mapTip->activeSelf());
    row->ChangeTipBtnTip(true);
    EXPECT_TRUE(row->tipRedpoint->activeSelf());
    row->OnTipBtn();
    EXPECT_FALSE(row->tipRedpoint->activeSelf());
}

TEST_F(TopRowRun, TheFirstHintIsFreeAndRecordedOnlyOnceItSucceeded) {
    TopBtnsGroup* row = Row();
    // Without the saved key the next hint counts as the first one, whatever an earlier run stored.
    Module::LocalFileMgr::RemoveKey(TopBtnsGroup::FreeTipKey);
    row->OnTipBtn();
    ASSERT_TRUE(Module::CommonPopup::isPopup);
    EXPECT_EQ(Module::CommonPopup::openButton, 2);
    Press(1);  // the free hint
    // The key is awaited and not read at once, because it is written only when the hint has
    // succeeded.
    ASSERT_TRUE(RunUntil([] { return Module::LocalFileMgr::ContainKey(TopBtnsGroup::FreeTipKey); }, 60));
    row->OnTipBtn();  // later hints go through the offer, with its icon
    ASSERT_TRUE(RunUntil([] { return Module::CommonPopup::isPopup; }, 30));
    EXPECT_EQ(Module::CommonPopup::openButton, 2);
}

TEST_F(TopRowRun, TheMarkerSwitchesTheHintButtonEachFrameOnceItsTutorialIsComplete) {
    TopBtnsGroup* row = Row();
    ASSERT_TRUE(row->progressTips.Get());
    const ProgressCtrl* progress = BattleController::GetCtrl<ProgressCtrl>();
    // The marker hides the button only when no objective is left, so the test is meaningless
    // unless this holds.
    ASSERT_TRUE(progress && progress->isComplete()) << "the first level's run starts with no objective left";
    engine::SceneObject* tip = row->tipBtn->gameObject();
    tip->SetActive(true);
    row->RefeshGridPos();
    const float shown = row->btnGridTrans->anchoredPosition().x;
    Frames(1);  // nothing left to hint at: the marker withdraws the button
    EXPECT_FALSE(tip->activeSelf());
    // One more hidden button shifts the row by one spacing. Unlike the reward button's event, this
    // switch lays the row out again itself, and switching back on restores the old position.
    EXPECT_FLOAT_EQ(row->btnGridTrans->anchoredPosition().x, shown + row->spacing);
    row->SwitchTipBtn(true);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_FLOAT_EQ(row->btnGridTrans->anchoredPosition().x, shown);
    // With the tutorial open the button must survive several frames; once it is complete, a single
    // frame hides it.
    SetTutorial(TeachingName::TipTeaching, false);
    Frames(3);
    EXPECT_TRUE(tip->activeSelf());  // before the hint tutorial the marker never switches it
    SetTutorial(TeachingName::TipTeaching, true);
    Frames(1);
    EXPECT_FALSE(tip->activeSelf());
}

TEST_F(TopRowRun, TheTasksDotWatchesEveryAchievementThenEveryDailyTask) {
    Module::RedPoint* dot = Row()->taskRedpoint.Get();
    ASSERT_TRUE(dot);
    const size_t achievements = Achievement::allAchievement().size();
    ASSERT_EQ(dot->target.size(), achievements + DailyTask::dailyTask().size());
    ASSERT_GT(achievements, 0u);
    // The dot holds interface pointers, and the cast converts the achievement to that base so that
    // the same addresses are compared. The achievements come first, then the daily tasks.
    EXPECT_EQ(dot->target.front().get(), static_cast<Module::IRedPoint*>(Achievement::allAchievement().front().get()));
    EXPECT_EQ(dot->gameObject()->activeSelf(), dot->GetTargetsRedPointOn());
}

TEST_F(TopRowRun, AskingForTheHintStopsThePropsIdleTimerUntilTheNextInteraction) {
    // Starts the timer first, so that the later false can only come from the hint button.
    PropsBase::InteractiveKeyObject();
    ASSERT_TRUE(PropsBase::isCountTime());
    Row()->OnTipBtn();
    EXPECT_FALSE(PropsBase::isCountTime());
    PropsBase::InteractiveKeyObject();
    EXPECT_TRUE(PropsBase::isCountTime());
}

}  // namespace
}  // namespace Game::Testing
