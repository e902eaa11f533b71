/*
 * Drives the ad bridge from both ends: a test asks for an ad, the simulated native side answers
 * with numeric states, and recording callbacks show who heard them. Native messages wait until
 * Frame() runs, so checks on delivered states come after it. One callback is held per ad kind, and
 * an ending state drops it, which is why the order of states decides what a caller hears.
 */
#include "framework/native/AdSDKBase.h"

#include <gtest/gtest.h>

#include "NativeFixture.h"
#include "engine/core/Log.h"

namespace Module::SDK {
namespace {

using States = std::vector<E_AdState>;

class AdSDKTest : public Testing::NativeFixture {
protected:
    void SetUp() override {
        NativeFixture::SetUp();
        InitSdk();
        ad = SDKMgr::GetInstance().MyAdSDK();
    }
    // The lambda keeps a reference to the vector, so the vector has to outlive the stored
    // callback.
    AdCallBack Record(States& into) {
        return [&into](E_AdState s) { into.push_back(s); };
    }
    // The states are scripted before the play call because that call triggers the answer. A single
    // Frame() then delivers the whole list in order.
    void ShowRewarded(std::vector<int32_t> states) {
        engine::NativeSide::Answers().adStates = std::move(states);
        ad->PlayRewardedVideoAd(Record(rewarded));
        Frame();
    }
    std::shared_ptr<AdSDKBase> ad;
    States rewarded, interstitial;
};

TEST_F(AdSDKTest, AStateGoesOnlyToTheKindThatIsShowing) {
    // With no scripted answer neither ad ends by itself, so the test can post states by hand while
    // both callbacks wait.
    engine::NativeSide::Answers().adStates.clear();
    ad->PlayRewardedVideoAd(Record(rewarded));
    // The later show makes the interstitial the showing kind. The rewarded callback is still
    // stored but gets nothing.
    ad->PlayInterstitialAd(E_InitializeAdType::Static, Record(interstitial));
    EXPECT_EQ(engine::NativeSide::CallNames(),
              (std::vector<std::string>{"AdManager.ShowRewardedVideoAd", "AdManager.ShowInterstitialAd"}));
    engine::NativeSide::Post("OnAdStateChange", "6");  // the interstitial's Rewarded
    engine::NativeSide::Post("OnAdStateChange", "7");
    Frame();
    EXPECT_EQ(interstitial, (States{E_AdState::Rewarded, E_AdState::Close}));
    EXPECT_TRUE(rewarded.empty());
    // The end of the interstitial dropped both waiting callbacks.
    EXPECT_FALSE(ad->RewardedVideoAdCallBack);
    EXPECT_FALSE(ad->InterstitialAdCallBack);
    EXPECT_EQ(ad->showing(), AdSDKBase::ShowingKind::None);
}

TEST_F(AdSDKTest, RewardedBeforeCompletedGrantsAndTheLaterCloseReachesNobody) {
    // State 5 (Completed) ends the ad and drops the callback. The reward, 6, came before it and is
    // heard; 7 finds no receiver.
    ShowRewarded({1, 2, 6, 5, 7});
    EXPECT_EQ(rewarded, (States{E_AdState::Start, E_AdState::Display, E_AdState::Rewarded, E_AdState::Completed}));
}

TEST_F(AdSDKTest, CompletedBeforeRewardedEndsTheAdSoTheRewardReachesNobody) {
    // The same states with 5 and 6 swapped: the callback is gone after 5, so both 6 and 7 are
    // lost.
    ShowRewarded({1, 2, 5, 6, 7});
    EXPECT_EQ(rewarded, (States{E_AdState::Start, E_AdState::Display, E_AdState::Completed}));
}

TEST_F(AdSDKTest, AnUnnamedStateIsDeliveredAndClearsNothing) {
    // 11 is passed on as a plain cast, and neither it nor the two load results, 9 and 10, count as
    // an end.
    ShowRewarded({11, 9, 10});
    EXPECT_EQ(rewarded, (States{static_cast<E_AdState>(11), E_AdState::LoadFailed, E_AdState::LoadSuccess}));
    EXPECT_TRUE(ad->RewardedVideoAdCallBack);
}

TEST_F(AdSDKTest, StateTextsAreDecimalWithWhiteSpaceAllowed) {
    engine::NativeSide::Answers().adStates.clear();
    ad->PlayRewardedVideoAd(Record(rewarded));
    engine::LogCapture log;
    engine::NativeSide::Post("OnAdStateChange", " 6 ");
    // A text that is no number and an empty text each log one error and deliver nothing, which
    // makes the two errors below.
    engine::NativeSide::Post("OnAdStateChange", "six");
    engine::NativeSide::Post("OnAdStateChange", "");
    Frame();
    EXPECT_EQ(rewarded, (States{E_AdState::Rewarded}));
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(AdSDKTest, PlayingWithoutACallbackKeepsTheEarlierOneAndStillShows) {
    // Rewarded does not end an ad, so the callback is still stored when the second play passes
    // null.
    engine::NativeSide::Answers().adStates = {6};
    ad->PlayRewardedVideoAd(Record(rewarded));
    Frame();
    ad->PlayRewardedVideoAd(nullptr);
    Frame();
    EXPECT_EQ(rewarded, (States{E_AdState::Rewarded, E_AdState::Rewarded}));
    EXPECT_EQ(engine::NativeSide::CallNames(),
              (std::vector<std::string>{"AdManager.ShowRewardedVideoAd", "AdManager.ShowRewardedVideoAd"}));
}

TEST_F(AdSDKTest, ACallbackMayStartTheNextAdWhenOneEnds) {
    engine::NativeSide::Answers().adStates = {7};
    int32_t shows = 0;
    // A named std::function is needed so that the callback can pass itself on. The count stops it
    // after the second show.
    std::function<void(E_AdState)> again = [&](E_AdState s) {
        rewarded.push_back(s);
        if (++shows < 2) ad->PlayRewardedVideoAd(again);
    };
    ad->PlayRewardedVideoAd(again);
    // Delivers the 7 of the first ad only. If the bridge cleared its callback after calling it,
    // the one stored during that call would be wiped out.
    Frame();
    EXPECT_TRUE(ad->RewardedVideoAdCallBack);  // the second ad's callback survived the first's end
    Frame();
    EXPECT_EQ(rewarded, (States{E_AdState::Close, E_AdState::Close}));
    EXPECT_FALSE(ad->RewardedVideoAdCallBack);
}

TEST_F(AdSDKTest, ReadinessComesFromTheNativeManager) {
    engine::NativeSide::Answers().interstitialReady = false;
    EXPECT_FALSE(ad->IsInterstitialAd(E_InitializeAdType::Video));
    EXPECT_TRUE(ad->IsRewardedVideoAd());
}

TEST(AdSDKBaseTest, TheBaseIsAlwaysReadyAndOnlyStoresCallbacks) {
    AdSDKBase base;
    EXPECT_TRUE(base.IsInterstitialAd(E_InitializeAdType::Static));
    EXPECT_TRUE(base.IsRewardedVideoAd());
    States got;
    base.PlayInterstitialAd(E_InitializeAdType::Scene, [&](E_AdState s) { got.push_back(s); });
    EXPECT_TRUE(base.InterstitialAdCallBack);
    // DisplayFailed is an end too, even in the base class, so it drops the callback.
    base.OnAdStateChange(E_AdState::DisplayFailed);
    base.OnAdStateChange(E_AdState::Rewarded);  // after the end: nobody
    EXPECT_EQ(got, (States{E_AdState::DisplayFailed}));
    // There is no fixture here to clean up, so the test resets the shared hub itself.
    SDKMgr::Reset();
}

}  // namespace
}  // namespace Module::SDK
