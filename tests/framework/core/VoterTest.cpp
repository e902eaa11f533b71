/*
 * Tests a vote counter that runs a callback when its count lands on a maximum, together with the
 * queue that runs one action per update and the success test of a return value. Votes go in
 * through Add, and the tests watch the callback count, the stored count and the error log. Voters
 * filed by key and queued actions live in static storage, which the fixture empties after each
 * test.
 */
#include "framework/core/Voter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/ReturnValue.h"
#include "framework/time/QueueRunMethod.h"

namespace Module {
namespace {

class VoterTest : public ::testing::Test {
protected:
    // Without both resets, voters and actions left by one test would still be there for the next.
    void TearDown() override {
        Voter::ResetVoterDic();
        QueueRunMethod::Reset();
    }
};

// Completion needs an exact hit. With a maximum of 3, votes of 2 and 2 jump from 2 to 4, so the
// callback is skipped and the overshoot logged. With a maximum of 2, votes of 3 and -1 log once
// and then complete on the way back down.
TEST_F(VoterTest, TheCallbackRunsExactlyWhenTheCountReachesTheMaximum) {
    struct Case {
        int32_t max;
        std::vector<int32_t> votes;
        int completions;
        size_t overshootLogs;
    } cases[] = {
        {3, {1, 1, 1}, 1, 0},  {3, {2, 2}, 0, 1},    {3, {1, 1}, 0, 0},       {3, {3, 1}, 1, 1},
        {2, {1, 1, 1, 1}, 1, 2}, {2, {3, -1}, 1, 1}, {1, {-1, 1, 1}, 1, 0},
    };
    for (const Case& k : cases) {
        int completions = 0;
        engine::LogCapture capture;
        Voter v(k.max, [&] { ++completions; });
        for (int32_t n : k.votes) v.Add(n);
        EXPECT_EQ(completions, k.completions) << v.ToString();
        EXPECT_EQ(capture.Errors(), std::vector<std::string>(k.overshootLogs, "voter 越界")) << v.ToString();
    }
}

TEST_F(VoterTest, AZeroVoterCallsBackAtOnceAndLogsALaterVote) {
    int completions = 0;
    engine::LogCapture capture;
    Voter v(0, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    // The count already equals the maximum, so a callback set now runs at once; the earlier one is
    // not run again.
    v.OnComplete([&] { ++completions; });
    EXPECT_EQ(completions, 2);
    v.Add();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"voter 越界"});
}

TEST_F(VoterTest, OnCompleteReplacesTheCallbackAndAnInactiveVoterIgnoresVotes) {
    std::vector<std::string> log;
    Voter v(2, [&] { log.push_back("first"); });
    v.OnComplete([&] { log.push_back("second"); }).Add();
    v.SetIsActive(false);
    // This vote is lost, not postponed: the count stays at 1 and another vote is needed after
    // reactivation.
    v.Add();
    EXPECT_EQ(v.count(), 1);
    v.SetIsActive(true);
    v.Add();
    EXPECT_EQ(log, std::vector<std::string>{"second"});
    EXPECT_EQ(v.ToString(), "Current:2 Max:2");
}

TEST_F(VoterTest, ATagVoterCountsEachTagOnce) {
    int completions = 0;
    VoterOf<std::string> v(2);
    v.OnComplete([&] { ++completions; });
    v.Add(std::string("mummy"));
    // A repeated tag leaves the count alone, so one voter cannot complete the vote by itself.
    v.Add(std::string("mummy"));
    EXPECT_EQ(v.count(), 1);
    v.Add(std::string("gnoll"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(v.coutList, (std::vector<std::string>{"mummy", "gnoll"}));
}

TEST_F(VoterTest, SetIdFilesASharedVoterUnderItsKey) {
    const ObjectKey key = ObjectKey::NewToken();
    auto a = std::make_shared<Voter>(1);
    auto b = std::make_shared<Voter>(2);
    EXPECT_EQ(&a->SetID(key, "scene"), a.get());
    b->SetID(key, "props");
    // This voter is not owned by a shared_ptr. It keeps its ID but is not filed, so the list under
    // the key still holds two.
    Voter plain(1);
    plain.SetID(key, "");
    EXPECT_EQ(plain.ID(), key);
    ASSERT_EQ(Voter::voterDic().at(key).size(), 2u);
    EXPECT_EQ(Voter::voterDic().at(key)[1], b);
}

TEST_F(VoterTest, TheActionQueueRunsOneActionPerUpdateOldestFirst) {
    std::vector<int> ran;
    // The first update runs 1 and places 3 behind 2, the next two run 2 and 3, and the fourth
    // finds the queue empty and does nothing.
    QueueRunMethod::EnqueueAction([&] {
        ran.push_back(1);
        QueueRunMethod::EnqueueAction([&] { ran.push_back(3); });  // waits for a later update
    });
    QueueRunMethod::EnqueueAction([&] { ran.push_back(2); });
    QueueRunMethod::Update();
    EXPECT_EQ(ran, std::vector<int>{1});
    QueueRunMethod::Update();
    QueueRunMethod::Update();
    QueueRunMethod::Update();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(QueueRunMethod::Count(), 0u);
}

TEST_F(VoterTest, AReturnValueSucceedsExactlyOnCode200) {
    for (auto [code, ok] : {std::pair{200, true}, std::pair{0, false}, std::pair{201, false}}) {
        ReturnValue<int32_t> r;
        r.code = code;
        EXPECT_EQ(r.GetState(), ok) << code;
    }
    ReturnValueArray<std::string> list;
    list.code = 200;
    list.data = {"a"};
    EXPECT_TRUE(list.GetState());
}

}  // namespace
}  // namespace Module
