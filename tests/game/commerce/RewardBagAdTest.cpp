// The advertisement road of a reward bag: the ad's states end the attempt where the bridge ends the
// ad, once; an unanswered ad is released after 30 s of real time and a late answer still grants;
// the cooldown drops further ad requests for 15 s; the no-ads perk grants at once.
#include "game/commerce/RewardBag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CommerceWorld.h"
#include "game/commerce/NoAdsService.h"

namespace Game {
namespace {

// One scripted ad: the state codes the bridge sends, in order, and whether the attempt must end in
// a grant. The case names below spell out the codes they use, for instance 6 for rewarded and 7
// for close.
struct AdCase {
    const char* name;
    std::vector<int32_t> states;
    bool success;
};

class AdStatesTest : public Testing::CommerceWorld, public ::testing::WithParamInterface<AdCase> {};

TEST_P(AdStatesTest, TheAttemptEndsOnceWhereTheBridgeEndsTheAd) {
    const AdCase& c = GetParam();
    // The script has to be in place before GetReward, which starts the ad.
    engine::NativeSide::Answers().adStates = c.states;
    auto bag = Bag(30007);
    int granted = 0;
    RewardBag::OnGetRewardBag().Add([&](const std::shared_ptr<RewardBag>&) { ++granted; });
    std::vector<IapResultMessage> results;
    bag->GetReward([&](const IapResultPtr& r) { results.push_back(r->result); }, IapRewardFlag::None);
    // Checked straight after the call, before a frame has run: sound and input are held from the
    // start of the attempt, not from the first ad state.
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_TRUE(Module::UICommpont::isFreezed());
    Frames(3);
    // One result however many states arrive. In {1, 2, 6, 5, 7} the codes 5 and 7 both follow the
    // reward, and neither may report again. Without a 6 before them, 5, 7 or 8 end the attempt as
    // a failure.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], c.success ? IapResultMessage::Success : IapResultMessage::Fail);
    EXPECT_EQ(granted, c.success ? 1 : 0);
    EXPECT_EQ(bag->iap()->getCount(), c.success ? 1 : 0);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_FALSE(Module::UICommpont::isFreezed());
    // The attempt's result object is gone once it has ended, so the offer carries nothing over to
    // the next attempt.
    EXPECT_EQ(bag->iap()->result(), nullptr);
    // Each entry is an event code and the offer's id. The first is the same on both roads; the
    // second depends on the outcome, 2 for a grant and 28 for a failure.
    const std::vector<std::string> expected =
        c.success ? std::vector<std::string>{"1:30007", "2:30007"} : std::vector<std::string>{"1:30007", "28:30007"};
    EXPECT_EQ(Events(), expected);
    Settle();
    const auto stack = StackNames();
    // Compares two conditions, so it checks both ways: the popup is in the stack after a failure
    // and absent after a grant.
    EXPECT_EQ(std::find(stack.begin(), stack.end(), "AdsFail") != stack.end(), !c.success);
}

// The last argument turns each case's name into its test name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(States, AdStatesTest,
                         ::testing::Values(AdCase{"StartDisplayRewardedCompletedClose", {1, 2, 6, 5, 7}, true},
                                           AdCase{"RewardedClose", {6, 7}, true}, AdCase{"CloseOnly", {7}, false},
                                           AdCase{"DisplayFailed", {8}, false}, AdCase{"CompletedWithoutReward", {5}, false}),
                         [](const ::testing::TestParamInfo<AdCase>& info) { return std::string(info.param.name); });

using RewardBagAdTest = Testing::CommerceWorld;

TEST_F(RewardBagAdTest, AnUnansweredAdIsReleasedAfterThirtySecondsAndALateAnswerStillGrants) {
    // The ad starts and displays but sends no ending state, which leaves the attempt to the 30 s
    // wait.
    engine::NativeSide::Answers().adStates = {1, 2};
    auto bag = Bag(30007);
    std::vector<IapResultMessage> results;
    bag->GetReward([&](const IapResultPtr& r) { results.push_back(r->result); }, IapRewardFlag::None);
    Seconds(29);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Module::UICommpont::isFreezed());
    EXPECT_TRUE(engine::AudioListener::pause());
    // 30.5 s in total. The wait gives back input and sound but does not call the callback, so the
    // attempt stays open for a late answer.
    Seconds(1.5f);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(Module::UICommpont::isFreezed());
    EXPECT_FALSE(engine::AudioListener::pause());

    // The reward and the close arrive after the release. Together they give one result and one
    // count, and do not freeze input again.
    Native("OnAdStateChange", "6");
    Native("OnAdStateChange", "7");
    EXPECT_EQ(results, (std::vector<IapResultMessage>{IapResultMessage::Success}));
    EXPECT_EQ(bag->iap()->getCount(), 1);
    EXPECT_FALSE(Module::UICommpont::isFreezed());
}

TEST_F(RewardBagAdTest, AnAnswerBeforeTheCloseWaitDropsTheWait) {
    auto bag = Bag(30007);
    int results = 0;
    bag->GetReward([&](const IapResultPtr&) { ++results; }, IapRewardFlag::None);
    Frames(2);
    EXPECT_EQ(results, 1);
    // No asynchronous work may be left: a wait that outlived its answer could later release the
    // freeze of another attempt.
    EXPECT_EQ(Module::Async::ActiveCount(), 0u);
}

TEST_F(RewardBagAdTest, TheCooldownDropsAdRequestsForFifteenSecondsButNotFreeOnes) {
    auto first = Bag(30007);
    // A second offer, because the cooldown is shared: an ad for one bag blocks ad requests for the
    // others too.
    auto other = Bag(30010);
    int calls = 0;
    first->GetReward([&](const IapResultPtr&) { ++calls; }, IapRewardFlag::None);
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(RewardBag::canGetReward());
    Seconds(10);
    // Forgets the first bag's ad, so Shows() counts only what the second bag asks for from here
    // on.
    engine::NativeSide::ClearCalls();
    other->GetReward([&](const IapResultPtr&) { ++calls; }, IapRewardFlag::None);
    Frames(2);
    EXPECT_EQ(calls, 1);  // dropped: no callback, no ad
    EXPECT_TRUE(Shows().empty());
    EXPECT_FALSE(Module::UICommpont::isFreezed());
    other->GetReward([&](const IapResultPtr&) { ++calls; }, IapRewardFlag::Free);
    EXPECT_EQ(calls, 2);  // a free request works within the cooldown
    // 10 + 5 s and the few single frames bring the time since the first ad to just over 15 s.
    Seconds(5);
    EXPECT_TRUE(RewardBag::canGetReward());
    other->GetReward([&](const IapResultPtr&) { ++calls; }, IapRewardFlag::None);
    Frames(2);
    EXPECT_EQ(calls, 3);
    // Of the second bag's three requests only the last shows an ad: the first was dropped and the
    // free one needs none.
    EXPECT_EQ(Shows(), (std::vector<std::string>{"ShowRewardedVideoAd"}));
}

TEST_F(RewardBagAdTest, WithTheNoAdsPerkAnAdOfferIsGrantedAtOnce) {
    GameService::AddGlobalService(ServiceType::NoAds);
    auto bag = Bag(30007);
    int granted = 0;
    RewardBag::OnGetRewardBag().Add([&](const std::shared_ptr<RewardBag>&) { ++granted; });
    std::vector<IapResultMessage> results;
    bag->GetReward([&](const IapResultPtr& r) { results.push_back(r->result); }, IapRewardFlag::None);
    // No frame has run since the call, so the grant happened inside GetReward.
    EXPECT_EQ(results, (std::vector<IapResultMessage>{IapResultMessage::Success}));
    EXPECT_TRUE(Shows().empty());
    // The bag-granted event is not raised on this road, although the callback and both analytics
    // events are the same as for a watched ad. Listeners of that event do not hear of such a
    // grant.
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"1:30007", "2:30007"}));
    EXPECT_FALSE(Module::UICommpont::isFreezed());
    EXPECT_FALSE(engine::AudioListener::pause());
    // A paid offer is never an advertisement.
    EXPECT_FALSE(NoAdsService::CanIgnoreAds(Bag(16001)->iap().get()));
    EXPECT_TRUE(NoAdsService::CanIgnoreAds(bag->iap().get()));
}

TEST_F(RewardBagAdTest, AnOfferInSkipGrantsWithoutFlowAndOneInInvalidFailsAtOnce) {
    auto skip = Bag(30015);
    auto invalid = Bag(16006);
    std::vector<IapResultMessage> results;
    // Both calls answer before they return, and the shared list keeps their order: the skipped
    // offer succeeds, then the invalid one fails.
    skip->GetReward([&](const IapResultPtr& r) { results.push_back(r->result); }, IapRewardFlag::None);
    invalid->GetReward([&](const IapResultPtr& r) { results.push_back(r->result); }, IapRewardFlag::None);
    EXPECT_EQ(results, (std::vector<IapResultMessage>{IapResultMessage::Success, IapResultMessage::Fail}));
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Shows().empty());
    EXPECT_FALSE(Module::UICommpont::isFreezed());
    Settle();
    EXPECT_TRUE(StackNames().empty());  // no failure popup for an invalid offer
}

TEST_F(RewardBagAdTest, AnAdThatIsNotReadyFailsAndShowsTheFailurePopup) {
    // The failure comes inside the call, before an ad is shown. Unlike an invalid offer, it does
    // open the failure popup.
    engine::NativeSide::Answers().rewardedReady = false;
    std::vector<IapResultMessage> results;
    Bag(30007)->GetReward([&](const IapResultPtr& r) { results.push_back(r->result); }, IapRewardFlag::None);
    EXPECT_EQ(results, (std::vector<IapResultMessage>{IapResultMessage::Fail}));
    EXPECT_TRUE(RewardBag::canGetReward());  // no cooldown without a ready ad
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"AdsFail"}));
}

}  // namespace
}  // namespace Game
