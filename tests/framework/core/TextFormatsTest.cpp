/*
 * Checks small text and number helpers against tables of inputs and expected results: time and
 * price texts, digit grouping, clamping, weights, hex, character tests and query strings. Many
 * cases sit on an edge where a simple implementation would go wrong, such as the smallest int64_t,
 * an empty list, an index past the end or half a UTF-8 character.
 */
#include <gtest/gtest.h>

#include "framework/core/ExtendUtil.h"
#include "framework/core/Tools.h"

namespace Module {
namespace {

TEST(TextFormats, ToTimeShowTakesTheHoursOfTheDay) {
    // The format receives hours, minutes and seconds as 0, 1 and 2 and may leave one out. Whole
    // days are dropped: 90000 seconds is a day and an hour, shown as 1:0:0.
    const std::tuple<int32_t, const char*, const char*> cases[] = {
        {3700, "{0}:{1}:{2}", "1:1:40"},
        {90000, "{0}:{1}:{2}", "1:0:0"},
        {59, "{0:D2}:{1:D2}:{2:D2}", "00:00:59"},
        {3599, "{1:00}分{2:00}秒", "59分59秒"},
        {0, "{0}:{1}:{2}", "0:0:0"},
    };
    for (auto [s, format, expected] : cases) EXPECT_EQ(ExtendUtil::ToTimeShow(s, format), expected) << s;
    // A value this close to the next second is rounded up and carries into the minutes, while 59.4
    // stays at 59 seconds.
    EXPECT_EQ(ExtendUtil::ToTimeShow(59.9996f, "{0}:{1}:{2}"), "0:1:0");
    EXPECT_EQ(ExtendUtil::ToTimeShow(59.4f, "{0}:{1}:{2}"), "0:0:59");
}

TEST(TextFormats, SpiteDotGroupsDigits) {
    // The smallest int64_t has no positive counterpart, so negating it before grouping would
    // overflow. The sign must not count as a digit either, or -100000 would become "-,100,000".
    const std::pair<int64_t, const char*> cases[] = {{0, "0"},          {100, "100"},        {999, "999"},
                                                     {1000, "1,000"},   {1234567, "1,234,567"}, {-100000, "-100,000"},
                                                     {-12, "-12"},      {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (auto [v, expected] : cases) EXPECT_EQ(ExtendUtil::SpiteDot(v), expected) << v;
}

TEST(TextFormats, ToPriceUsesTheDecimalsOfTheGeneralText) {
    EXPECT_EQ(ExtendUtil::ToPrice(6.99f), "$6.99");
    EXPECT_EQ(ExtendUtil::ToPrice(6.0f), "$6");
    EXPECT_EQ(ExtendUtil::ToPrice(0.5f), "$0.5");
    EXPECT_EQ(ExtendUtil::ToPrice(1234.5f), "$1,234.5");
}

TEST(TextFormats, ClampAndSpite) {
    // The two limits are accepted in either order.
    EXPECT_EQ(ExtendUtil::Clamp(5, 10, 0), 5);
    EXPECT_EQ(ExtendUtil::Clamp(-5, 10, 0), 0);
    EXPECT_EQ(ExtendUtil::Clamp(15, 0, 10), 10);
    EXPECT_EQ(ExtendUtil::Clamp(1.5f, 1.0f, 0.0f), 1.0f);
    EXPECT_EQ(ExtendUtil::Spite(2.0f, 0.0f, 10.0f), 0.0f);
    // Spite picks the nearer of the two limits; the exact middle goes to the upper one.
    EXPECT_EQ(ExtendUtil::Spite(5.0f, 0.0f, 10.0f), 10.0f);
    EXPECT_EQ(ExtendUtil::Spite(7.0f, 0.0f, 10.0f), 10.0f);
}

TEST(TextFormats, Float2TimeTruncatesEachPart) {
    struct Case {
        float t;
        int32_t d, h, m, s;
    };
    // 3725 is 1*3600 + 2*60 + 5. A negative time keeps its sign in the seconds, and a day count
    // beyond int32_t is held at the largest value; for that case only the days are compared.
    const Case cases[] = {{3725, 0, 1, 2, 5}, {59.9f, 0, 0, 0, 59}, {90000, 1, 1, 0, 0}, {86399, 0, 23, 59, 59},
                          {60, 0, 0, 1, 0},   {0, 0, 0, 0, 0},      {-5, 0, 0, 0, -5},   {3e38f, 2147483647, 0, 0, 0}};
    for (const auto& c : cases) {
        // Starting from -1 shows that each output is written even when its result is 0.
        int32_t d = -1, h = -1, m = -1, s = -1;
        Tools::Float2Time(c.t, d, h, m, s);
        if (c.t < 1e30f) EXPECT_EQ(std::tie(d, h, m, s), std::tie(c.d, c.h, c.m, c.s)) << c.t;
        else EXPECT_EQ(d, c.d);
    }
    int32_t h, m, s;
    // The overload without days drops them instead of carrying them over: 90000 seconds gives 1
    // hour, not 25.
    Tools::Float2Time(90000, h, m, s);
    EXPECT_EQ(std::tie(h, m, s), std::make_tuple(1, 0, 0));
}

TEST(TextFormats, NumberHelpers) {
    // Reads two digits starting at the fifth from the right: 17001 / 10^(5-2) = 17, and 2320001 /
    // 1000 = 2320, of which the last two digits are 20.
    EXPECT_EQ(Tools::SpiteID(17001, 5, 2), 17);
    EXPECT_EQ(Tools::SpiteID(2320001, 5, 2), 20);
    EXPECT_EQ(Tools::SpiteID(123, 2, 3), 123);  // exponent below 1 counts as 10^0
    EXPECT_EQ(Tools::Pow(3), 1000);
    EXPECT_EQ(Tools::Pow(0), 1);
    EXPECT_EQ(Tools::Pow(-2), 1);
    EXPECT_EQ(Tools::Get2Power(0), 1);
    EXPECT_EQ(Tools::Get2Power(30), 1 << 30);
    // 2^31 does not fit in a positive int32_t, so the result is 0.
    EXPECT_EQ(Tools::Get2Power(31), 0);
    const std::vector<float> w = {1, 3};
    // 3 / (1 + 3) = 0.75. An empty list, an index past the end and a zero sum each give 0 instead
    // of a bad read or a division by zero.
    EXPECT_FLOAT_EQ(Tools::GetPercent(1, w), 0.75f);
    EXPECT_EQ(Tools::GetPercent(0, std::vector<float>{}), 0.0f);
    EXPECT_EQ(Tools::GetPercent(5, w), 0.0f);
    EXPECT_EQ(Tools::GetPercent(0, std::vector<int32_t>{0, 0}), 0.0f);
    const uint8_t bytes[] = {0x00, 0x0f, 0xab, 0xff};
    EXPECT_EQ(Tools::ToHash(bytes), "000fabff");
}

TEST(TextFormats, ChineseAndNumberTestsWorkOnCodePoints) {
    // The accepted range ends at U+9FA5, so the next code point is refused, as is kana. The bytes
    // E4 B8 are the start of 中 without its last byte and must not count as a character.
    const std::pair<const char*, bool> chinese[] = {{"abc", false}, {"中", true},     {"a文b", true}, {"", false},
                                                    {"\xE4\xB8", false}, {"ぁ", false}, {"龥", true},   {"龦", false}};
    for (auto [t, expected] : chinese) EXPECT_EQ(Tools::HasChinese(t), expected) << t;
    // Only ASCII digits pass: a sign, a point, full-width digits, a trailing space or a newline
    // all make it false.
    const std::pair<const char*, bool> numbers[] = {{"123", true}, {"0", true},     {"", false},    {"  ", false}, {"-1", false},
                                                    {"1.5", false}, {"１２", false}, {"12 ", false}, {"123\n", false}};
    for (auto [t, expected] : numbers) EXPECT_EQ(Tools::IsNumber(t), expected) << t;
}

TEST(TextFormats, QueryStrings) {
    // Keys ignore case and repeated ones are joined, so B=2 and b=3 give "2,3". A value ends at a
    // second equals sign, and a key without a value is present but empty, unlike a missing one.
    const auto q = ExtendUtil::GetQueryString("?a=1&B=2&b=3&c=x=y&flag");
    EXPECT_EQ(q.Get("a"), "1");
    EXPECT_EQ(q.Get("b"), "2,3");
    EXPECT_EQ(q.Get("c"), "x");
    EXPECT_EQ(q.Get("flag"), "");
    EXPECT_EQ(q.Get("missing"), std::nullopt);
    EXPECT_EQ(ExtendUtil::GetQueryString("").Count(), 0u);
    // The value is cut at the fragment and returned still percent-encoded.
    EXPECT_EQ(ExtendUtil::GetHttpArgs("https://host/p?id=7&name=a%20b#top", "name"), "a%20b");
    EXPECT_EQ(ExtendUtil::GetHttpArgs("https://host/p?id=7", "x"), std::nullopt);
    EXPECT_EQ(ExtendUtil::GetHttpArgs("https://host/p", "id"), std::nullopt);
}

}  // namespace
}  // namespace Module
