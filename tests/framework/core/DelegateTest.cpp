/*
 * Checks the order, identity and lifetime rules of Delegate, Callback and Subscription. The typed
 * part runs the same tests for zero to six arguments: Sig names the argument types, Sample
 * supplies a value for each, and Traits builds callbacks that log their name and verify what they
 * received. The later tests use plain delegates for identity, re-entrant calls, moves and copies.
 * Behind most of them stands one rule: an invocation works through the list as it was when it
 * began.
 */
#include "framework/core/Delegate.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace Module {
namespace {

// ---- Typed table over the argument counts 0 to 6 ---------------------------------------------

template <class... Ts>
struct Sig {};

// Declared without a body, so using a type that has no specialisation below fails at link time
// instead of passing a meaningless value.
template <class T>
T Sample();
template <>
int Sample<int>() { return 7; }
template <>
std::string Sample<std::string>() { return "text"; }
template <>
float Sample<float>() { return 2.5f; }
template <>
bool Sample<bool>() { return true; }
template <>
double Sample<double>() { return -1.25; }
// Needs more than 32 bits, so a narrowing on the way to the callback would show up as a mismatch.
template <>
int64_t Sample<int64_t>() { return 1LL << 40; }

template <class S>
struct Traits;
// Unpacks the types held by Sig, because a typed test receives a single type and Delegate wants a
// list.
template <class... Ts>
struct Traits<Sig<Ts...>> {
    using DelegateType = Delegate<Ts...>;
    using Values = std::tuple<Ts...>;
    static Values Args() { return Values(Sample<Ts>()...); }
    // A callback that appends its name to log and checks it received Args().
    static Callback<Ts...> Named(std::vector<std::string>& log, std::string name, std::function<void()> also = {}) {
        // The log is captured by reference and must outlive the callback; the name and the extra
        // action are copied. Each call of Named wraps a new lambda and so creates a new identity,
        // even for an equal name.
        return Callback<Ts...>([&log, name, also](Param<Ts>... args) {
            EXPECT_EQ(Values(args...), Args());
            // Logged before the extra action runs, so a callback that throws still appears in the
            // log.
            log.push_back(name);
            if (also) also();
        });
    }
    static void Invoke(DelegateType& d) {
        // The temporary tuple lives until apply returns, so the references passed on stay valid
        // for the whole invocation.
        std::apply([&d](const auto&... v) { d.Invoke(v...); }, Args());
    }
};

template <class S>
class DelegateTyped : public ::testing::Test {};

using Signatures = ::testing::Types<Sig<>, Sig<int>, Sig<int, std::string>, Sig<int, std::string, float>,
                                    Sig<int, std::string, float, bool>, Sig<int, std::string, float, bool, double>,
                                    Sig<int, std::string, float, bool, double, int64_t>>;
TYPED_TEST_SUITE(DelegateTyped, Signatures);

TYPED_TEST(DelegateTyped, InvokesEveryEntryInAdditionOrderWithTheArguments) {
    using T = Traits<TypeParam>;
    typename T::DelegateType d;
    std::vector<std::string> log;
    d.Add(T::Named(log, "a"));
    d.Add(T::Named(log, "b"));
    d.Add(T::Named(log, "c"));
    T::Invoke(d);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TYPED_TEST(DelegateTyped, RemoveTakesOutTheLastEqualEntry) {
    using T = Traits<TypeParam>;
    typename T::DelegateType d;
    std::vector<std::string> log;
    // Kept in a variable because copies of one callback share its identity; a second Named(log,
    // "f") would not match in Remove.
    const auto f = T::Named(log, "f");
    d.Add(f);
    d.Add(T::Named(log, "g"));
    d.Add(f);
    // The list is f, g, f. Taking out the last leaves f, g; taking out the first would have logged
    // g, f.
    EXPECT_TRUE(d.Remove(f));
    T::Invoke(d);
    EXPECT_EQ(log, (std::vector<std::string>{"f", "g"}));
    EXPECT_TRUE(d.Remove(f));
    EXPECT_FALSE(d.Remove(f));
    EXPECT_EQ(d.Count(), 1u);
}

TYPED_TEST(DelegateTyped, AnEntryAddedDuringAnInvocationIsFirstCalledByTheNext) {
    using T = Traits<TypeParam>;
    typename T::DelegateType d;
    std::vector<std::string> log;
    bool added = false;
    d.Add(T::Named(log, "a", [&] {
        // The flag limits the addition to one entry, although "a" runs in both invocations.
        if (!added) d.Add(T::Named(log, "late"));
        added = true;
    }));
    T::Invoke(d);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    log.clear();
    T::Invoke(d);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
}

// Since a removed entry may still be called, whatever it refers to must stay alive until the
// running invocation has ended, not just until Remove returns.
TYPED_TEST(DelegateTyped, AnEntryRemovedDuringAnInvocationIsStillCalledByItIfItComesLater) {
    using T = Traits<TypeParam>;
    typename T::DelegateType d;
    std::vector<std::string> log;
    const auto b = T::Named(log, "b");
    d.Add(T::Named(log, "a", [&] { d.Remove(b); }));
    d.Add(b);
    T::Invoke(d);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    log.clear();
    T::Invoke(d);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TYPED_TEST(DelegateTyped, AFailureEndsTheInvocationAndReachesTheInvoker) {
    using T = Traits<TypeParam>;
    typename T::DelegateType d;
    std::vector<std::string> log;
    d.Add(T::Named(log, "a"));
    d.Add(T::Named(log, "boom", [] { throw std::runtime_error("boom"); }));
    d.Add(T::Named(log, "c"));
    // The exception passes through Invoke unchanged, and "c" is not reached.
    EXPECT_THROW(T::Invoke(d), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "boom"}));
    EXPECT_EQ(d.Count(), 3u);  // the list is intact
}

TYPED_TEST(DelegateTyped, ASubscriptionRemovesItsEntryWhenItEnds) {
    using T = Traits<TypeParam>;
    typename T::DelegateType d;
    std::vector<std::string> log;
    {
        // The closing brace ends the subscription and removes the entry, so the second invocation
        // logs nothing more.
        Subscription s = d.Subscribe(T::Named(log, "a"));
        EXPECT_TRUE(s.Active());
        T::Invoke(d);
    }
    T::Invoke(d);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(d.Empty());
}

// ---- Identity -------------------------------------------------------------------------------

struct Listener {
    std::vector<int> seen;
    void OnValue(int v) { seen.push_back(v); }
    // Stores the negated value, so the list shows which of the two methods ran.
    void OnOther(int v) { seen.push_back(-v); }
    void OnConst(int) const {}
};

int freeCalls = 0;
void FreeFunction(int) { ++freeCalls; }

TEST(Delegate, BindComparesByObjectAndMethod) {
    Listener a, b;
    // Passing the object or its address gives the same key, so the two forms may be mixed between
    // Add and Remove.
    EXPECT_EQ(CallbackKey(Bind(a, &Listener::OnValue)), CallbackKey(Bind(&a, &Listener::OnValue)));
    EXPECT_NE(CallbackKey(Bind(a, &Listener::OnValue)), CallbackKey(Bind(b, &Listener::OnValue)));
    EXPECT_NE(CallbackKey(Bind(a, &Listener::OnValue)), CallbackKey(Bind(a, &Listener::OnOther)));
    EXPECT_EQ(CallbackKey(Bind(a, &Listener::OnConst)), CallbackKey(Bind(a, &Listener::OnConst)));
    EXPECT_EQ(CallbackKey(&FreeFunction), CallbackKey(&FreeFunction));
    EXPECT_NE(CallbackKey(&FreeFunction), CallbackKey(Bind(a, &Listener::OnValue)));
}

TEST(Delegate, RemovingABindingTakesOutThatObjectsEntryOnly) {
    Delegate<int> d;
    Listener a, b;
    d.Add(Bind(a, &Listener::OnValue));
    d.Add(Bind(b, &Listener::OnValue));
    d.Add(Bind(a, &Listener::OnOther));
    // A newly built binding is enough to remove the old one, because the key comes from the object
    // and the method. The calls that remain record -3 in a and 3 in b.
    EXPECT_TRUE(d.Remove(Bind(a, &Listener::OnValue)));
    d.Invoke(3);
    EXPECT_EQ(a.seen, std::vector<int>{-3});
    EXPECT_EQ(b.seen, std::vector<int>{3});
}

TEST(Delegate, PlainFunctionsAreTheirOwnIdentity) {
    // The counter is a global, so it has to start from zero here for the count below to hold.
    freeCalls = 0;
    Delegate<int> d;
    d.Add(&FreeFunction);
    // A function name turns into its address, so this is a second entry equal to the first, and
    // two removals are needed.
    d.Add(FreeFunction);
    d.Invoke(1);
    EXPECT_EQ(freeCalls, 2);
    EXPECT_TRUE(d.Remove(&FreeFunction));
    EXPECT_TRUE(d.Remove(&FreeFunction));
    EXPECT_TRUE(d.Empty());
}

TEST(Delegate, EachWrappedLambdaGetsItsOwnTokenAndCopiesShareIt) {
    Delegate<> d;
    int calls = 0;
    auto lambda = [&calls] { ++calls; };
    // Lambdas can't be compared, so each wrapping gets a key of its own, even for the same lambda.
    // The key returned by Add is then the way to remove the entry.
    const CallbackKey first = d.Add(lambda);
    const CallbackKey second = d.Add(lambda);
    EXPECT_NE(first, second);
    const Callback<> wrapped(lambda);
    const Callback<> copy = wrapped;
    EXPECT_EQ(wrapped.Key(), copy.Key());
    d.Add(wrapped);
    // Of three entries the wrapped one goes through its copy and the first through its key; the
    // second is left and accounts for the single call.
    EXPECT_TRUE(d.Remove(copy));
    EXPECT_TRUE(d.Remove(first));
    d.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(d.Contains(second));
}

// ---- Re-entrancy and teardown ----------------------------------------------------------------

TEST(Delegate, AnEntryThatRemovesItselfIsCalledOnceByThatInvocationAndNotByTheNext) {
    Delegate<> d;
    int calls = 0;
    // Declared before Add because the lambda captures it by reference; it receives its key before
    // the first invocation reads it.
    CallbackKey self;
    self = d.Add([&] {
        ++calls;
        d.Remove(self);
    });
    d.Invoke();
    d.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(Delegate, ANestedInvocationRunsAtOnceWithTheListCurrentAtThatMoment) {
    Delegate<int> d;
    std::vector<std::string> log;
    d.Add([&](int depth) {
        log.push_back("a" + std::to_string(depth));
        // Only the outer call adds and nests; without this test the recursion would not end.
        if (depth == 0) {
            d.Add([&](int inner) { log.push_back("late" + std::to_string(inner)); });
            d.Invoke(1);
        }
    });
    d.Invoke(0);
    // The nested call sees the new entry and logs "late1". The outer one began with a single
    // entry, so "late0" does not appear.
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "late1"}));
}

TEST(Delegate, ClearingDuringAnInvocationFinishesIt) {
    Delegate<> d;
    int calls = 0;
    d.Add([&] {
        ++calls;
        d.Clear();
    });
    d.Add([&] { ++calls; });
    d.Invoke();
    // The second entry still runs although the list was empty by then.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(d.Empty());
}

TEST(Delegate, ASubscriptionOutlivingItsDelegateIsHarmless) {
    Subscription s;
    {
        Delegate<> d;
        s = d.Subscribe([] {});
        EXPECT_TRUE(s.Active());
    }
    // The subscription notices that its delegate is gone, so Reset has nothing left to remove.
    EXPECT_FALSE(s.Active());
    s.Reset();
}

TEST(Delegate, SubscriptionsFollowAMovedDelegate) {
    int calls = 0;
    Delegate<> first;
    Subscription s = first.Subscribe([&] { ++calls; });
    Delegate<> moved(std::move(first));
    moved.Invoke();
    // The entry is now in the delegate that was moved to, and the subscription made on the first
    // one must find it there.
    s.Reset();
    moved.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(moved.Empty());
}

TEST(Delegate, AMovedSubscriptionEndsOnlyOnce) {
    Delegate<> d;
    Subscription a = d.Subscribe([] {});
    Subscription b = std::move(a);
    EXPECT_FALSE(a.Active());
    EXPECT_TRUE(b.Active());
    // The moved-from subscription no longer owns the entry, so resetting it leaves the count at 1.
    a.Reset();
    EXPECT_EQ(d.Count(), 1u);
    b.Reset();
    EXPECT_TRUE(d.Empty());
}

struct CopyCounter {
    static inline int copies = 0;
    // Must be written out, since declaring a copy constructor suppresses the implicit default one.
    CopyCounter() = default;
    CopyCounter(const CopyCounter&) { ++copies; }
    CopyCounter& operator=(const CopyCounter&) {
        ++copies;
        return *this;
    }
};

TEST(Delegate, ClassArgumentsReachTheEntriesByReference) {
    Delegate<CopyCounter> d;
    d.Add([](const CopyCounter&) {});
    d.Add([](const CopyCounter&) {});
    const CopyCounter value;
    // Zeroed after the entries were added, so that only copies made by Invoke are counted.
    CopyCounter::copies = 0;
    d.Invoke(value);
    EXPECT_EQ(CopyCounter::copies, 0);
}

}  // namespace
}  // namespace Module
