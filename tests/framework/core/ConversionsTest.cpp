/*
 * Pins what the ExtendUtil conversions return for texts, numbers, enums, dates and lists. A bad
 * input does not throw in these cases; it yields the target's default, such as 0, false, None or
 * DateTime::MinValue, and the TryParse forms are there for callers that must tell failure from a
 * real zero. The overloads do not all follow one rule: the type of the argument decides whether it
 * is read as a text or converted as a number. The end of the file covers copies and the binary
 * form.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "framework/core/ExtendUtil.h"

namespace Game {
// The values above zero are single bits, so names can be combined: Pistol and Gloves give 1 | 4 =
// 5.
enum class Kind { None = 0, Pistol = 1, Rifle = 2, Gloves = 4 };
// The argument serves only to select the overload; its value is not read. Being in the enum's own
// namespace, the function can be found by argument-dependent lookup from an unqualified call.
constexpr auto EnumMembers(Kind) {
    using M = Module::EnumMember<Kind>;
    return std::array{M{Kind::None, "None"}, M{Kind::Pistol, "Pistol"}, M{Kind::Rifle, "Rifle"}, M{Kind::Gloves, "Gloves"}};
}
// Has no EnumMembers table, which makes it the case of an enum whose names are unknown.
enum class Unnamed : int32_t { Zero = 0, Three = 3 };
}  // namespace Game

namespace Module {
namespace {

using Game::Kind;

struct IntCase {
    const char* text;
    int32_t expected;
};

// Outer blanks are dropped, then one optional sign and digits must make up the whole text. A
// fraction, exponent, group comma, hex prefix or trailing letter gives 0, even for "12.0". Range
// is exact: 2147483647 is read, and one more gives 0 instead of the nearest limit.
TEST(Conversions, ToIntReadsIntegerTextsAndNothingElse) {
    const IntCase cases[] = {
        {"12", 12},        {"12 ", 12},          {"  -7\t", -7},       {"+5", 5},           {"-0", 0},
        {"12.0", 0},       {"1.5", 0},           {"", 0},              {"   ", 0},          {"abc", 0},
        {"1e3", 0},        {"1,000", 0},         {"- 1", 0},           {"--1", 0},          {"+", 0},
        {"+-5", 0},        {"-+5", 0},           {"++5", 0},           {"+-", 0},           {" +-5 ", 0},
        {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", 0}, {"-2147483649", 0},   {"99999999999999999999", 0}, {"0x10", 0}, {"12a", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ExtendUtil::ToInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Conversions, ADoubledSignIsNotANumberForEveryIntegerReader) {
    // The last text is the smallest int64 with an extra plus in front: a reader that skips the
    // plus and parses the rest would accept it.
    for (const char* text : {"+-5", "-+5", "++5", "--5", "+-9223372036854775808"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ExtendUtil::ToInt(text), 0);
        EXPECT_EQ(ExtendUtil::ToLong(text), 0);
        EXPECT_EQ(ExtendUtil::ToEnum<Kind>(text), Kind::None);
        EXPECT_FALSE(ExtendUtil::TryParseInt(text).has_value());
        EXPECT_FALSE(ExtendUtil::TryParseLong(text).has_value());
    }
    EXPECT_EQ(ExtendUtil::ToLong("+5"), 5);
    EXPECT_EQ(ExtendUtil::ToLong("-5"), -5);
    // A single sign is fine for an enum as well: "+2" is read as the number 2.
    EXPECT_EQ(ExtendUtil::ToEnum<Kind>("+2"), Kind::Rifle);
}

TEST(Conversions, ToIntOfValuesConvertsNumerically) {
    EXPECT_EQ(ExtendUtil::ToInt(nullptr), 0);
    EXPECT_EQ(ExtendUtil::ToInt(static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(ExtendUtil::ToInt(std::optional<std::string>()), 0);
    EXPECT_EQ(ExtendUtil::ToInt(std::optional<std::string>("42")), 42);
    EXPECT_EQ(ExtendUtil::ToInt(std::string("42")), 42);
    EXPECT_EQ(ExtendUtil::ToInt(true), 1);
    EXPECT_EQ(ExtendUtil::ToInt(false), 0);
    EXPECT_EQ(ExtendUtil::ToInt(Game::Unnamed::Three), 3);
    EXPECT_EQ(ExtendUtil::ToInt(Kind::Gloves), 4);
    // Five billion does not fit 32 bits. The result is 0, not the low 32 bits, which would be
    // 705032704.
    EXPECT_EQ(ExtendUtil::ToInt(int64_t{5'000'000'000}), 0);
    EXPECT_EQ(ExtendUtil::ToLong(int64_t{5'000'000'000}), 5'000'000'000);
    EXPECT_EQ(ExtendUtil::ToLong("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(ExtendUtil::ToLong("9223372036854775808"), 0);
    // Floating values round to nearest, halves to the even neighbour.
    const std::pair<double, int32_t> ties[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}};
    for (auto [v, expected] : ties) {
        EXPECT_EQ(ExtendUtil::ToInt(v), expected) << v;
        // 2.4999 and 2.5001 stay on their side of the tie when narrowed to float, so one expected
        // value serves all three calls.
        EXPECT_EQ(ExtendUtil::ToInt(static_cast<float>(v)), expected) << v;
        EXPECT_EQ(ExtendUtil::ToLong(v), expected) << v;
    }
    // A plain cast of these values to an integer is undefined in C++, so the range has to be
    // tested before the cast.
    EXPECT_EQ(ExtendUtil::ToInt(3e9), 0);
    EXPECT_EQ(ExtendUtil::ToInt(std::nan("")), 0);
    EXPECT_EQ(ExtendUtil::ToInt(std::numeric_limits<float>::infinity()), 0);
}

struct FloatCase {
    const char* text;
    double expected;
};

// Commas are skipped once a digit has been read and before the decimal point, however they are
// spaced: "1,,0" is 10, and "0,5" is 5, not a half. A leading comma or one after the point makes
// the text invalid. Names for not-a-number and infinity, hex forms and values beyond double give
// 0.
TEST(Conversions, ToFloatAndToDoubleReadFloatingTexts) {
    const FloatCase cases[] = {
        {"1.5", 1.5},   {" 1.5 ", 1.5},   {"-2.25", -2.25}, {"+3", 3},        {"1e2", 100},     {"1E+2", 100},  {"2.5e-1", 0.25},
        {"1,000.5", 1000.5}, {"1,,0", 10}, {"0,5", 5},      {".5", 0.5},      {"5.", 5},        {"", 0},        {"  ", 0},
        {"abc", 0},     {",5", 0},        {"1.2.3", 0},     {"1e", 0},        {"1e+", 0},       {"e5", 0},      {".", 0},
        {"-", 0},       {"1.5f", 0},      {"NaN", 0},       {"Infinity", 0},  {"inf", 0},       {"1e400", 0},   {"0x1p3", 0},
        {"1 000", 0},   {"1.0,5", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ExtendUtil::ToDouble(c.text), c.expected) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(ExtendUtil::ToFloat(c.text), static_cast<float>(c.expected)) << '"' << c.text << '"';
    }
    EXPECT_EQ(ExtendUtil::ToFloat("1e39"), 0.0f);  // beyond float range
    EXPECT_EQ(ExtendUtil::ToFloat("0.1"), 0.1f);
    EXPECT_EQ(ExtendUtil::ToDouble("0.1"), 0.1);
}

TEST(Conversions, ToFloatOfValues) {
    EXPECT_EQ(ExtendUtil::ToFloat(3), 3.0f);
    EXPECT_EQ(ExtendUtil::ToFloat(int64_t{7}), 7.0f);
    EXPECT_EQ(ExtendUtil::ToFloat(2.5), 2.5f);
    EXPECT_EQ(ExtendUtil::ToFloat(true), 0.0f);
    EXPECT_EQ(ExtendUtil::ToFloat(Kind::Rifle), 0.0f);              // its name is no number
    EXPECT_EQ(ExtendUtil::ToFloat(Game::Unnamed::Three), 3.0f);     // no names: its number text
    EXPECT_EQ(ExtendUtil::ToFloat(nullptr), 0.0f);
    EXPECT_EQ(ExtendUtil::ToDouble(true), 1.0);
    EXPECT_EQ(ExtendUtil::ToDouble(Kind::Rifle), 2.0);
}

TEST(Conversions, ToBool) {
    // As a text only "true" counts, in any case and with outer blanks; "1" is false here, while
    // the integer 1 below is true.
    const std::pair<const char*, bool> texts[] = {{"True", true}, {"true", true}, {" TRUE ", true}, {"False", false}, {"1", false},
                                                  {"yes", false}, {"", false},    {"Tru", false},   {"truee", false}};
    for (auto [t, expected] : texts) EXPECT_EQ(ExtendUtil::ToBool(t), expected) << t;
    EXPECT_FALSE(ExtendUtil::ToBool(nullptr));
    EXPECT_FALSE(ExtendUtil::ToBool(int64_t{0}));
    EXPECT_TRUE(ExtendUtil::ToBool(int64_t{-3}));
    EXPECT_TRUE(ExtendUtil::ToBool(1));
    EXPECT_TRUE(ExtendUtil::ToBool(true));
    // A nonzero float is still false, unlike a nonzero integer.
    EXPECT_FALSE(ExtendUtil::ToBool(1.0f));
}

TEST(Conversions, ToDateTimeReadsTheStoredForm) {
    EXPECT_EQ(ExtendUtil::ToDateTime(nullptr), DateTime::MinValue);
    EXPECT_EQ(ExtendUtil::ToDateTime("garbage"), DateTime::MinValue);
    EXPECT_EQ(ExtendUtil::ToDateTime(""), DateTime::MinValue);
    EXPECT_EQ(ExtendUtil::ToDateTime("2024-02-29 23:59:58"), DateTime(2024, 2, 29, 23, 59, 58));
    EXPECT_EQ(ExtendUtil::ToDateTime(" 2024-02-29 23:59:58 "), DateTime(2024, 2, 29, 23, 59, 58));
    // 2023 is no leap year, so the day does not exist and the whole text is refused, not moved to
    // 1 March.
    EXPECT_EQ(ExtendUtil::ToDateTime("2023-02-29 00:00:00"), DateTime::MinValue);
    // Even a DateTime comes back in whole seconds: the 678 milliseconds are dropped.
    EXPECT_EQ(ExtendUtil::ToDateTime(DateTime(2024, 1, 2, 3, 4, 5, 678)), DateTime(2024, 1, 2, 3, 4, 5));
}

TEST(Conversions, ToEnum) {
    EXPECT_EQ(ExtendUtil::ToEnum<Kind>("Rifle"), Kind::Rifle);
    EXPECT_EQ(ExtendUtil::ToEnum<Kind>("rIFLE"), Kind::Rifle);
    EXPECT_EQ(ExtendUtil::ToEnum<Kind>(" Pistol "), Kind::Pistol);
    // Names separated by commas are joined bit by bit, giving 5, a value that no single member
    // has.
    EXPECT_EQ(ExtendUtil::ToEnum<Kind>("Pistol, Gloves"), static_cast<Kind>(5));
    EXPECT_EQ(ExtendUtil::ToEnum<Kind>("4"), Kind::Gloves);
    EXPECT_EQ(ExtendUtil::ToEnum<Kind>("Shotgun"), Kind::None);
    EXPECT_EQ(ExtendUtil::ToEnum<Kind>(""), Kind::None);
    EXPECT_EQ(ExtendUtil::ToEnum<Kind>(nullptr), Kind::None);
    EXPECT_EQ(ExtendUtil::ToEnum<Kind>(std::optional<std::string>()), Kind::None);
    EXPECT_EQ(ExtendUtil::ToEnum<Kind>(Kind::Rifle), Kind::Rifle);
    EXPECT_EQ(ExtendUtil::ToEnum<Kind>(2), Kind::Rifle);          // the underlying type
    EXPECT_EQ(ExtendUtil::ToEnum<Kind>(int64_t{2}), Kind::None);  // another kind of value
    EXPECT_EQ(ExtendUtil::ToEnum<Kind>(2.0), Kind::None);
}

TEST(Conversions, ListsAndVectors) {
    EXPECT_EQ(ExtendUtil::ToIntList(std::vector<std::string>{"1", "x", " 3"}), (std::vector<int32_t>{1, 0, 3}));
    EXPECT_EQ(ExtendUtil::ToFloatArray(std::vector<std::string>{"1.5", ""}), (std::vector<float>{1.5f, 0.0f}));
    // Empty and unreadable fields stay in the list as 0, so later fields keep their index.
    EXPECT_EQ(ExtendUtil::ToFloatArray("1|2.5||x", '|'), (std::vector<float>{1, 2.5f, 0, 0}));
    // Splitting an empty text yields one empty field, hence one 0 and not an empty list.
    EXPECT_EQ(ExtendUtil::ToFloatArray("", '|'), (std::vector<float>{0}));
    // Missing components are 0, and fields after the fourth are ignored.
    EXPECT_EQ(ExtendUtil::ToVector("1|2", '|'), glm::vec4(1, 2, 0, 0));
    EXPECT_EQ(ExtendUtil::ToVector("1|2|3|4|5", '|'), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(ExtendUtil::ToVector("7", '|'), glm::vec4(7, 0, 0, 0));
    EXPECT_EQ(ExtendUtil::ToVector("", '|'), glm::vec4(0));
    // Without a separator argument the bracketed form is read and the result has three components;
    // an incomplete text fills up with zeros.
    EXPECT_EQ(ExtendUtil::ToVector("(1.5, 2, -3)"), glm::vec3(1.5f, 2, -3));
    EXPECT_EQ(ExtendUtil::ToVector("(1.5, 2)"), glm::vec3(1.5f, 2, 0));
    EXPECT_EQ(ExtendUtil::ToVector("("), glm::vec3(0));
}

TEST(Conversions, NullOrEmptyAndCopies) {
    EXPECT_TRUE(ExtendUtil::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(ExtendUtil::IsNullOrEmpty(std::string()));
    // Blanks count as content here, although the number readers trim them.
    EXPECT_FALSE(ExtendUtil::IsNullOrEmpty(std::string("  ")));
    EXPECT_TRUE(ExtendUtil::IsNullOrEmpty(std::optional<std::string>()));
    auto row = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    auto copy = ExtendUtil::DeepCopy(row, 1);
    ASSERT_TRUE(copy);
    // The pointer must differ while the contents match, which shows that the vector itself was
    // copied and not just the shared pointer.
    EXPECT_NE(copy.get(), row.get());
    EXPECT_EQ(*copy, *row);
    EXPECT_EQ(ExtendUtil::DeepCopy(row, 2), nullptr);
    EXPECT_EQ(ExtendUtil::DeepCopy(std::string("ab"), 0), "ab");
}

// Provides the pair of methods that the binary helpers work with. The number is stored in one
// byte, so only 0 to 255 survive the round trip; 256 would come back as 0. Reading refuses any
// length other than one byte.
struct Opted {
    int32_t v = 0;
    void WriteBinary(std::vector<uint8_t>& out) const { out.push_back(static_cast<uint8_t>(v)); }
    static std::optional<Opted> ReadBinary(std::span<const uint8_t> in) {
        if (in.size() != 1) return std::nullopt;
        return Opted{in[0]};
    }
};

TEST(Conversions, BinaryFormOnlyForTypesThatOptIn) {
    const auto bytes = ExtendUtil::ToBuffer(Opted{9});
    EXPECT_EQ(bytes, std::vector<uint8_t>{9});
    EXPECT_EQ(ExtendUtil::ToObject<Opted>(bytes)->v, 9);
    EXPECT_FALSE(ExtendUtil::ToObject<Opted>(std::span<const uint8_t>()));
    // Checked at compile time: if std::string met the concept, the file would not build.
    static_assert(!BinarySerializable<std::string>);
}

}  // namespace
}  // namespace Module
