// The polled condition -> callback list: firing, self-removal, registration during a poll and the
// bound on chains that keep registering successors.
#include "framework/actor/PredicateCallback.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Module {
namespace {

using Strings = std::vector<std::string>;

// The list of entries is static, so the teardown empties it. The entries capture the fixture by
// pointer and would otherwise still be polled after the fixture is gone.
class PredicateCallbackTest : public ::testing::Test {
protected:
    void TearDown() override { PredicateCallback::Reset(); }

    // Registers an entry under a new token that logs `name` when it fires.
    std::shared_ptr<PredicateCallback> Entry(const std::string& name, PredicateCallback::Condition condition, bool autoRemove) {
        // A new token for each call keeps entries apart, as a known id would return the existing
        // entry instead of adding one.
        return PredicateCallback::GetCallback<PredicateCallback>(ObjectKey::NewToken(), std::move(condition),
                                                                 [this, name] { log.push_back(name); }, autoRemove);
    }

    Strings log;
};

// A kind that counts its per-frame hook.
class CountingCallback : public PredicateCallback {
public:
    void OnUpdate() override { ++updates; }
    int updates = 0;
};

TEST_F(PredicateCallbackTest, AnEntryWithoutAConditionFiresAtTheFirstPoll) {
    // A null condition counts as fulfilled, so the entry fires at once and, being self-removing,
    // leaves the list empty.
    Entry("a", nullptr, true);
    PredicateCallback::Update();
    EXPECT_EQ(log, Strings{"a"});
    EXPECT_EQ(PredicateCallback::Count(), 0u);
}

TEST_F(PredicateCallbackTest, AnEntryThatStaysFiresInEveryFrameItsConditionHolds) {
    bool ready = false;
    Entry("a", [&] { return ready; }, false);
    // The condition is still false in this poll. The next two find it true and fire once each,
    // which makes two log lines, and the entry stays listed.
    PredicateCallback::Update();
    ready = true;
    PredicateCallback::Update();
    PredicateCallback::Update();
    EXPECT_EQ(log, (Strings{"a", "a"}));
    EXPECT_EQ(PredicateCallback::Count(), 1u);
}

TEST_F(PredicateCallbackTest, TwoSelfRemovingEntriesFireInOneFrameAndTheNextIsExamined) {
    Entry("a", nullptr, true);
    Entry("b", nullptr, true);
    Entry("c", nullptr, false);
    // Removing an entry moves the following ones forward, so the pass must not step over the next
    // one: "b" and "c" are still examined after "a" and "b" leave.
    PredicateCallback::Update();
    EXPECT_EQ(log, (Strings{"a", "b", "c"}));
    EXPECT_EQ(PredicateCallback::Count(), 1u);
}

TEST_F(PredicateCallbackTest, TheSameIdGivesTheSameEntryAndKeepsItsCallback) {
    const ObjectKey id = ObjectKey::NewToken();
    auto first = PredicateCallback::GetCallback<PredicateCallback>(id, nullptr, [this] { log.push_back("first"); }, false);
    // The second call's condition and callback are dropped. Had the always-false condition been
    // taken over, the poll below would log nothing.
    auto again = PredicateCallback::GetCallback<PredicateCallback>(id, [] { return false; }, [this] { log.push_back("second"); }, false);
    EXPECT_EQ(again, first);
    // Asking for a known id as a different kind gives null and neither replaces the entry nor adds
    // one, so the count stays 1.
    EXPECT_EQ(PredicateCallback::GetCallback<CountingCallback>(id, nullptr, nullptr, false), nullptr);
    PredicateCallback::Update();
    EXPECT_EQ(log, Strings{"first"});
    EXPECT_EQ(PredicateCallback::Count(), 1u);
}

TEST_F(PredicateCallbackTest, IdsAreMatchedByIdentityNotByValue) {
    Entry("a", nullptr, false);
    Entry("b", nullptr, false);  // another token
    EXPECT_EQ(PredicateCallback::Count(), 2u);
}

TEST_F(PredicateCallbackTest, TheHookOfAKindRunsBeforeEveryConditionCheck) {
    // The condition is false in both polls, so the count of 2 shows that the hook doesn't depend
    // on the entry firing.
    auto entry = PredicateCallback::GetCallback<CountingCallback>(ObjectKey::NewToken(), [] { return false; }, nullptr, true);
    PredicateCallback::Update();
    PredicateCallback::Update();
    EXPECT_EQ(entry->updates, 2);
}

TEST_F(PredicateCallbackTest, ACallbackRegisteringAnEntrySeesItExaminedInTheSamePoll) {
    PredicateCallback::GetCallback<PredicateCallback>(ObjectKey::NewToken(), nullptr, [this] {
        log.push_back("a");
        // The entry is added while the pass is under way and still gets its turn. Both entries
        // remove themselves, so none is left.
        Entry("new", nullptr, true);
    }, true);
    PredicateCallback::Update();
    EXPECT_EQ(log, (Strings{"a", "new"}));
    EXPECT_EQ(PredicateCallback::Count(), 0u);
}

// Registers a successor of itself every time it fires.
void Renew(Strings* log, int* serial) {
    const int n = ++*serial;
    PredicateCallback::GetCallback<PredicateCallback>(ObjectKey::NewToken(), nullptr, [log, serial, n] {
        log->push_back("link " + std::to_string(n));
        Renew(log, serial);
    }, true);
}

TEST_F(PredicateCallbackTest, ASelfRenewingChainEndsItsPassAndGoesOnNextFrame) {
    int serial = 0;
    Renew(&log, &serial);
    Entry("after", nullptr, false);
    PredicateCallback::Update();
    // The listed link fires, its successor fires in the same pass, the third waits.
    EXPECT_EQ(log, (Strings{"link 1", "after", "link 2"}));
    // What remains is "after", which stays, and the third link, which is registered but not yet
    // fired. Without this bound the chain would keep a single poll running forever.
    EXPECT_EQ(PredicateCallback::Count(), 2u);
    log.clear();
    PredicateCallback::Update();
    // "after" now stands ahead of link 3, which was added behind it. Link 3 fires as a listed
    // entry, link 4 as its successor, and link 5 waits in turn.
    EXPECT_EQ(log, (Strings{"after", "link 3", "link 4"}));
}

TEST_F(PredicateCallbackTest, AFailingEntryIsLoggedAndThePassGoesOn) {
    PredicateCallback::GetCallback<PredicateCallback>(ObjectKey::NewToken(), [] () -> bool { throw std::runtime_error("no"); },
                                                      nullptr, false);
    Entry("b", nullptr, false);
    // The capture must exist before the poll, as the error is logged during it. The exception
    // comes from the condition, is caught for that entry alone, and "b" still fires.
    engine::LogCapture capture;
    PredicateCallback::Update();
    EXPECT_EQ(log, Strings{"b"});
    EXPECT_EQ(capture.Errors(), Strings{"PredicateCallback.Update: no"});
}

TEST_F(PredicateCallbackTest, ACallbackThatEmptiesTheListEndsThePass) {
    PredicateCallback::GetCallback<PredicateCallback>(ObjectKey::NewToken(), nullptr, [this] {
        log.push_back("a");
        // The list is emptied while it is being walked, so the pass has to notice that nothing is
        // left: "b" doesn't fire, and "a" needs no removal of its own.
        PredicateCallback::Reset();
    }, true);
    Entry("b", nullptr, false);
    PredicateCallback::Update();
    EXPECT_EQ(log, Strings{"a"});
    EXPECT_EQ(PredicateCallback::Count(), 0u);
}

TEST_F(PredicateCallbackTest, APollFromInsideThePollDoesNothing) {
    PredicateCallback::GetCallback<PredicateCallback>(ObjectKey::NewToken(), nullptr, [this] {
        log.push_back("a");
        // The entry has no condition and stays listed, so a nested poll that really ran would fire
        // it again and recurse without end.
        PredicateCallback::Update();
    }, false);
    PredicateCallback::Update();
    EXPECT_EQ(log, Strings{"a"});
}

}  // namespace
}  // namespace Module
