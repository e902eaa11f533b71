/*
 * Checks weighted draws, chances, picks and shuffles with a scripted random source, so each
 * expected result follows from the numbers pushed just before it. Values are used in the order
 * they were pushed, and one left over would shift the draws after it. Only the shuffle test
 * switches to a real generator, with a fixed seed.
 */
#include "framework/core/RandomHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Module {
namespace {

class RandomHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        scripted = std::make_shared<engine::ScriptedRandom>();
        engine::Random::SetSource(scripted);
    }
    // The random source is global, so the script must not stay in place for later tests.
    void TearDown() override { engine::Random::SetSource(nullptr); }
    std::shared_ptr<engine::ScriptedRandom> scripted;
};

TEST_F(RandomHelperTest, RandomWeightWalksTheIntervals) {
    struct Case {
        std::vector<float> rate;
        float draw;
        int32_t expected;
    };
    // Each weight owns a half-open interval: {1, 2, 3} gives [0, 1), [1, 3) and [3, 6), so 2.99
    // picks index 1 and 3.0 index 2. A zero weight owns nothing, which is why 1.0 over {1, 0, 3}
    // lands on index 2. A draw equal to the sum, or a list without weight, gives -1.
    const Case cases[] = {
        {{0, 0, 5}, 0.0f, 2}, {{0, 0, 5}, 4.99f, 2}, {{0, 0, 5}, 5.0f, -1}, {{1, 2, 3}, 0.0f, 0}, {{1, 2, 3}, 1.0f, 1},
        {{1, 2, 3}, 2.99f, 1}, {{1, 2, 3}, 3.0f, 2}, {{1, 0, 3}, 1.0f, 2},  {{0, 0}, 0.0f, -1},  {{}, 0.0f, -1},
    };
    for (const auto& c : cases) {
        scripted->PushFloat(c.draw);
        EXPECT_EQ(RandomHelper::RandomWeight(c.rate), c.expected) << c.draw;
    }
    // Picks index 2 only if the rows above, even those without weight, have used up their draws.
    scripted->PushFloat(2.0f);
    EXPECT_EQ(RandomHelper::RandomWeight(std::vector<int32_t>{1, 1, 1}), 2);
}

TEST_F(RandomHelperTest, RandomSeveralWeightNeverRepeatsAnIndex) {
    // Asking for as many as there are returns every index in order, with no draw scripted.
    EXPECT_EQ(RandomHelper::RandomSeveralWeight(std::vector<float>{1, 1, 1}, 3), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(scripted->PendingFloats(), 0u);
    scripted->PushFloat(1.5f).PushFloat(1.5f);  // second draw over {1, 0, 1}: sum 2, 1.5 lands on index 2
    EXPECT_EQ(RandomHelper::RandomSeveralWeight(std::vector<float>{1, 1, 1}, 2), (std::vector<int32_t>{1, 2}));
    scripted->PushFloat(0.5f).PushFloat(0.0f);  // after index 0 is taken every weight is 0: stop early
    EXPECT_EQ(RandomHelper::RandomSeveralWeight(std::vector<float>{1, 0, 0}, 2), (std::vector<int32_t>{0}));
}

TEST_F(RandomHelperTest, ChancesAndSigns) {
    // Chances of 1 and 0 are settled with no value in the script.
    EXPECT_TRUE(RandomHelper::RandomValue(1.0f));
    EXPECT_FALSE(RandomHelper::RandomValue(0.0f));
    EXPECT_EQ(scripted->PendingFloats(), 0u);
    // The limit is inclusive: a draw of 0.3 meets a chance of 0.3, and 0.31 does not.
    scripted->PushFloat(0.3f).PushFloat(0.31f);
    EXPECT_TRUE(RandomHelper::RandomValue(0.3f));
    EXPECT_FALSE(RandomHelper::RandomValue(0.3f));
    // Three values serve four calls; the last one runs on an empty script. Drawing 0 means true,
    // and 1 means false or -1.
    scripted->PushInt(0).PushInt(1).PushInt(1);
    EXPECT_TRUE(RandomHelper::RandomBool());
    EXPECT_FALSE(RandomHelper::RandomBool());
    EXPECT_EQ(RandomHelper::RandomSymbol(), -1);
    EXPECT_EQ(RandomHelper::RandomSymbol(), 1);
    // One draw per component, in the order x, y, z.
    scripted->PushFloat(1).PushFloat(2).PushFloat(3);
    EXPECT_EQ(RandomHelper::RandomVector3({0, 0, 0}, {5, 5, 5}), glm::vec3(1, 2, 3));
}

TEST_F(RandomHelperTest, RandomPicks) {
    const std::vector<int> v = {10, 20, 30, 40};
    scripted->PushInt(2);
    EXPECT_EQ(RandomHelper::Random(v), 30);
    // With nothing to pick from, the result is the type's default value, 0 for int.
    EXPECT_EQ(RandomHelper::Random(std::vector<int>{}), 0);
    // The index counts within the filtered list {20, 30, 40}, so 1 picks 30.
    scripted->PushInt(1);
    EXPECT_EQ(RandomHelper::Random(v, [](int x) { return x > 15; }), 30);
    EXPECT_EQ(RandomHelper::Random(v, [](int) { return false; }), 0);
    // Fisher-Yates from the back: k = 4..1 draws j in [0, k) and swaps j with k - 1.
    scripted->PushInt(0).PushInt(0).PushInt(1).PushInt(0);
    // k=4 j=0: 40 20 30 10; k=3 j=0: 30 20 40 10; k=2 j=1: same; k=1 j=0: same.
    EXPECT_EQ(RandomHelper::Random(v, 2), (std::vector<int>{30, 20}));
    // A count above the size is cut to the four elements there are.
    EXPECT_EQ(RandomHelper::Random(v, 9).size(), 4u);
    // The filter leaves {30, 40}; k=2 j=0 swaps them, and the first one is then 40.
    scripted->PushInt(0).PushInt(0);
    EXPECT_EQ(RandomHelper::Random(v, 1, [](int x) { return x >= 30; }), (std::vector<int>{40}));
}

TEST_F(RandomHelperTest, ShuffleIsACyclicPermutation) {
    std::vector<int> two = {1, 2};
    // Two elements can only change places, so the result is fixed whatever is drawn.
    RandomHelper::Shuffle(two);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
    // The fixed seed makes the 200 rounds repeatable.
    engine::Random::SetSource(std::make_shared<engine::XorShiftRandom>(7));
    for (int round = 0; round < 200; ++round) {
        std::vector<int> list = {0, 1, 2, 3, 4, 5};
        RandomHelper::Shuffle(list);
        // Each value equals its starting index, so a match would mean an element that stayed in
        // place.
        for (int i = 0; i < 6; ++i) EXPECT_NE(list[static_cast<size_t>(i)], i);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        // Sorting a copy back to 0 to 5 shows that no element was lost or doubled.
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    }
    std::vector<int> empty;
    RandomHelper::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace Module
