/*
 * Pins the results of the list helpers in ExtendUtil and Tools on small literal lists. The
 * searches and the neighbour lookups return values, while the in-place edits change the list they
 * are given. Most of the attention goes to the edges: nothing found, an empty list, ties,
 * duplicates and offsets beyond the length.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/core/ExtendUtil.h"
#include "framework/core/Tools.h"

namespace Module {
namespace {

using Strings = std::vector<std::string>;

TEST(Collections, SearchHelpers) {
    const std::vector<int> v = {3, 1, 4, 1, 5};
    EXPECT_TRUE(ExtendUtil::Contains(v, 4));
    EXPECT_FALSE(ExtendUtil::Contains(v, 9));
    EXPECT_TRUE(ExtendUtil::Contains(v, [](int x) { return x > 4; }));
    EXPECT_EQ(ExtendUtil::Find(v, [](int x) { return x > 3; }), 4);
    // With no match the result is a default element, here 0, so a caller can't tell it from a zero
    // that was found.
    EXPECT_EQ(ExtendUtil::Find(v, [](int x) { return x > 9; }), 0);
    EXPECT_EQ(ExtendUtil::FindAll(v, [](int x) { return x == 1; }), (std::vector<int>{1, 1}));
    EXPECT_EQ(ExtendUtil::Last(v), 5);
    EXPECT_EQ(ExtendUtil::Last(std::vector<int>{}), 0);
    EXPECT_EQ(ExtendUtil::Add(v, {9}), (std::vector<int>{3, 1, 4, 1, 5, 9}));
    // 3, 1 and 1 are below 4, which makes three.
    EXPECT_EQ(ExtendUtil::GetCount(v, [](int x) { return x < 4; }), 3);
    int sum = 0;
    ExtendUtil::ForEach(v, [&](int x) { sum += x; });
    EXPECT_EQ(sum, 14);
    EXPECT_TRUE(ExtendUtil::IsSame(v, ExtendUtil::Copy(v)));
    EXPECT_FALSE(ExtendUtil::IsSame(v, {3, 1, 4}));
}

TEST(Collections, MaxAndMinKeepTheEarliestOnTies) {
    using P = std::pair<int, char>;
    const std::vector<P> v = {{1, 'a'}, {5, 'b'}, {5, 'c'}, {0, 'd'}, {0, 'e'}};
    // The comparer returns a signed difference, not a less-than bool: positive means a ranks above
    // b, zero is a tie.
    auto byFirst = [](const P& a, const P& b) { return a.first - b.first; };
    EXPECT_EQ(ExtendUtil::Max(v, byFirst).second, 'b');
    EXPECT_EQ(ExtendUtil::Min(v, byFirst).second, 'd');
    // The filter drops 'b' before the comparison, so the other pair with 5 wins.
    EXPECT_EQ(ExtendUtil::Max(v, [](const P& p) { return p.second != 'b'; }, byFirst).second, 'c');
    EXPECT_EQ(ExtendUtil::Min(v, [](const P&) { return false; }, byFirst), P{});
    EXPECT_EQ(ExtendUtil::Max(std::vector<P>{}, byFirst), P{});
}

TEST(Collections, NextAndPrevious) {
    const Strings v = {"a", "b", "c"};
    EXPECT_EQ(ExtendUtil::Next(v, std::string("c"), true), "a");
    EXPECT_EQ(ExtendUtil::Next(v, std::string("c"), false), "c");
    EXPECT_EQ(ExtendUtil::Next(v, std::string("a"), false), "b");
    EXPECT_EQ(ExtendUtil::Previous(v, std::string("a"), true), "c");
    EXPECT_EQ(ExtendUtil::Previous(v, std::string("a"), false), "a");
    EXPECT_EQ(ExtendUtil::Previous(v, std::string("c"), false), "b");
    // An unknown item counts as index 3 here. Next steps to 4, which wraps to 4 mod 3 = 1, "b", or
    // stops at the last item without wrapping. Previous steps back to 2, "c", in both modes.
    EXPECT_EQ(ExtendUtil::Next(v, std::string("zz"), true), "b");  // not found: index = count
    EXPECT_EQ(ExtendUtil::Next(v, std::string("zz"), false), "c");
    EXPECT_EQ(ExtendUtil::Previous(v, std::string("zz"), true), "c");
    EXPECT_EQ(ExtendUtil::Previous(v, std::string("zz"), false), "c");
    EXPECT_EQ(ExtendUtil::Next(Strings{}, std::string("a"), true), "");
}

TEST(Collections, InPlaceEdits) {
    Strings same = {"a", "a", "a", "b", "a"};
    // Duplicates go even when they are not adjacent: the "a" after "b" is removed too, and the
    // first of each value keeps its place.
    ExtendUtil::ClearSame(same);
    EXPECT_EQ(same, (Strings{"a", "b"}));
    Strings m = {"a", "b", "c"};
    // An item already in the list is moved to the end instead of being added twice; one that is
    // last already stays there.
    ExtendUtil::MoveLastOrAdd(m, std::string("a"));
    EXPECT_EQ(m, (Strings{"b", "c", "a"}));
    ExtendUtil::MoveLastOrAdd(m, std::string("a"));
    EXPECT_EQ(m, (Strings{"b", "c", "a"}));
    ExtendUtil::MoveLastOrAdd(m, std::string("d"));
    EXPECT_EQ(m, (Strings{"b", "c", "a", "d"}));
    Strings r = {"x", "y", "x"};
    // Only the last equal item goes, so the "x" in front survives.
    ExtendUtil::RemoveBack(r, std::string("x"));
    EXPECT_EQ(r, (Strings{"x", "y"}));
    ExtendUtil::RemoveBack(r, std::string("q"));
    EXPECT_EQ(r, (Strings{"x", "y"}));
    int a = 1, b = 2;
    std::vector<int*> ptrs = {&a, nullptr, &b, nullptr};
    ExtendUtil::ClearNull(ptrs);
    EXPECT_EQ(ptrs, (std::vector<int*>{&a, &b}));
    // Clear nulls the entries but keeps the length, unlike ClearNull above, which shortens the
    // list.
    ExtendUtil::Clear(ptrs);
    EXPECT_EQ(ptrs, (std::vector<int*>{nullptr, nullptr}));
    std::map<std::string, int> dic;
    ExtendUtil::SetOrAdd(dic, std::string("k"), 1);
    ExtendUtil::SetOrAdd(dic, std::string("k"), 2);
    EXPECT_EQ(dic.at("k"), 2);
    std::vector<int> s = {3, 1, 2};
    // y - x is positive when y is larger, which puts larger values first.
    ExtendUtil::Sort(s, [](int x, int y) { return y - x; });
    EXPECT_EQ(s, (std::vector<int>{3, 2, 1}));
}

TEST(Collections, ComparisionAndCompareList) {
    // Duplicates of the first list are kept in the common part, so 2 appears there twice.
    const auto [onlyRes, both, onlyTar] = ExtendUtil::Comparision(std::vector<int>{1, 2, 2, 3}, std::vector<int>{2, 3, 4});
    EXPECT_EQ(onlyRes, (std::vector<int>{1}));
    EXPECT_EQ(both, (std::vector<int>{2, 2, 3}));
    EXPECT_EQ(onlyTar, (std::vector<int>{4}));
    // The order is the reverse of Comparision: index 0 holds what only the second list has, index
    // 1 the common items, index 2 what only the first has.
    const auto lists = Tools::CompareList(std::vector<int>{1, 2, 3}, std::vector<int>{2, 3, 4});
    EXPECT_EQ(lists[0], (std::vector<int>{4}));
    EXPECT_EQ(lists[1], (std::vector<int>{2, 3}));
    EXPECT_EQ(lists[2], (std::vector<int>{1}));
    const auto empty = Tools::CompareList(std::vector<int>{1, 2}, std::vector<int>{});
    EXPECT_TRUE(empty[0].empty());
    EXPECT_TRUE(empty[1].empty());
    EXPECT_EQ(empty[2], (std::vector<int>{1, 2}));
}

TEST(Collections, OffectArrayRotatesWithAPositiveModulus) {
    const Strings v = {"a", "b", "c", "d"};
    // An item at index i moves to (i + offset) mod 4. For -6 the C++ remainder is -2, which must
    // be raised to 2 before it can serve as an index; the result then starts with "c".
    const std::pair<int32_t, Strings> cases[] = {
        {1, {"d", "a", "b", "c"}}, {-1, {"b", "c", "d", "a"}}, {0, v}, {4, v}, {-4, v}, {5, {"d", "a", "b", "c"}}, {-6, {"c", "d", "a", "b"}}};
    for (const auto& [offset, expected] : cases) EXPECT_EQ(Tools::OffectArray(v, offset), expected) << offset;
    // A length of zero can't be used as a modulus, so the empty list is a case of its own.
    EXPECT_TRUE(Tools::OffectArray(Strings{}, 3).empty());
}

}  // namespace
}  // namespace Module
