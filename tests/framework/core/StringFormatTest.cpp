/*
 * Drives the composite formatter with tables of single-argument cases and with direct calls,
 * comparing whole output strings. The two number tables go through FormatList, which takes a
 * pointer and a count, while the other tests call the variadic Format. Malformed input is checked
 * from two sides: the returned text, and the error log seen by a LogCapture created before the
 * call. The currency symbol is shared static state, so the test that changes it also puts it back.
 */
#include "framework/core/StringFormat.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/core/GameDebug.h"
#include "framework/core/NumberFormat.h"

namespace Module {
namespace {

// FormatArg lets ints, floats, doubles and 64-bit values share one table. The type matters to the
// result: -1 in hex is eight Fs as an int and sixteen as an int64_t.
struct Case {
    const char* format;
    FormatArg arg;
    const char* expected;
};

TEST(StringFormat, StandardNumberFormats) {
    // Halves round away from zero on the decimal text of the value, so 1.005 with F2 gives 1.01
    // although the stored double lies just below 1.005. A result that rounds to zero loses its
    // sign: -0.001 with F2 is 0.00. With no format, a third shows seven digits as a float and
    // sixteen as a double.
    const Case cases[] = {
        {"{0}", 42, "42"},
        {"{0:D2}", 5, "05"},
        {"{0:D2}", -5, "-05"},
        {"{0:D}", 123, "123"},
        {"{0:X}", 255, "FF"},
        {"{0:x4}", 255, "00ff"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:X}", int64_t{-1}, "FFFFFFFFFFFFFFFF"},
        {"{0:F1}", 2.25f, "2.3"},
        {"{0:F1}", 0.35f, "0.4"},
        {"{0:F2}", 1.005, "1.01"},
        {"{0:F0}", 2.5, "3"},
        {"{0:F0}", -2.5, "-3"},
        {"{0:F}", 3, "3.00"},
        {"{0:F2}", -0.001, "0.00"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N}", -1234.5, "-1,234.50"},
        {"{0:N1}", 999.96, "1,000.0"},
        {"{0:P0}", 0.5f, "50%"},
        {"{0:P1}", 0.1234, "12.3%"},
        {"{0:P}", 1, "100.00%"},
        {"{0:C2}", 6.99f, "$6.99"},
        {"{0:C0}", -6, "-$6"},
        {"{0:E2}", 12345.678, "1.23E+004"},
        {"{0:e}", 0.0, "0.000000e+000"},
        {"{0:G3}", 12345, "1.23E+04"},
        {"{0:G}", 0.0001, "0.0001"},
        {"{0:G}", 0.00001, "1E-05"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1.0f / 3.0f, "0.3333333"},
        {"{0}", 1e7f, "1E+07"},
        {"{0}", 1234567.0f, "1234567"},
        {"{0}", 0.1, "0.1"},
        {"{0}", 1.0 / 3.0, "0.3333333333333333"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 123456789012345.0, "123456789012345"},
        {"{0}", -0.0f, "0"},
        {"{0}", 2.5f, "2.5"},
        {"{0:F1}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"{0}", -std::numeric_limits<float>::infinity(), "-Infinity"},
        {"{0}", uint64_t{18446744073709551615u}, "18446744073709551615"},
        {"{0}", int64_t{-9223372036854775807 - 1}, "-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringFormat::FormatList(c.format, &c.arg, 1), c.expected) << c.format << " -> " << c.expected;
}

TEST(StringFormat, CustomNumberFormats) {
    // A comma after the last digit place divides by a thousand (12345 becomes 12), while one
    // between places groups. Three sections are picked by positive, negative and zero; the
    // negative one writes its own minus, so -5 must not come out as --5. Only the first colon ends
    // the index, which lets 905 with 00:00 give 09:05.
    const Case cases[] = {
        {"{0:00}", 7, "07"},
        {"{0:000}", 1234, "1234"},
        {"{0:0.00}", 3.14159, "3.14"},
        {"{0:0.##}", 1.5, "1.5"},
        {"{0:0.##}", 1.0, "1"},
        {"{0:#.##}", 0.5, ".5"},
        {"{0:#}", 0, ""},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:#,##0.0}", -1234.56, "-1,234.6"},
        {"{0:0,}", 12345, "12"},
        {"{0:0%}", 0.25f, "25%"},
        {"{0:0.0'x'}", 2.0, "2.0x"},
        {"{0:+0;-0;zero}", 5, "+5"},
        {"{0:+0;-0;zero}", -5, "-5"},
        {"{0:+0;-0;zero}", 0, "zero"},
        {"{0:(###) ###-####}", int64_t{5551234567}, "(555) 123-4567"},
        {"{0:00:00}", 905, "09:05"},
        {"{0:\\#0}", 3, "#3"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringFormat::FormatList(c.format, &c.arg, 1), c.expected) << c.format << " -> " << c.expected;
}

TEST(StringFormat, CompositeSyntax) {
    EXPECT_EQ(StringFormat::Format("{0}技能队列不能为空", "Mummy"), "Mummy技能队列不能为空");
    EXPECT_EQ(StringFormat::Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
    EXPECT_EQ(StringFormat::Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(StringFormat::Format("[{0,-5}]", 42), "[42   ]");
    // Width counts characters, not UTF-8 bytes: these two characters take six bytes, yet two
    // spaces are still added to reach four.
    EXPECT_EQ(StringFormat::Format("[{0,4}]", "文本"), "[  文本]");
    EXPECT_EQ(StringFormat::Format("[{0,6:F1}]", 2.25), "[   2.3]");
    EXPECT_EQ(StringFormat::Format("[{0 , -3 :D2}]", 7), "[07 ]");
    EXPECT_EQ(StringFormat::Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(StringFormat::Format("{{}}"), "{}");
    EXPECT_EQ(StringFormat::Format("{0}", true), "True");
    EXPECT_EQ(StringFormat::Format("{0}", nullptr), "");
    // A number format has no effect on a string, so D5 neither pads the text nor counts as an
    // error in the result.
    EXPECT_EQ(StringFormat::Format("{0:D5}", "text"), "text");
    EXPECT_EQ(StringFormat::Format("{0:yyyy-MM-dd}", DateTime(2024, 3, 1, 8, 0, 0)), "2024-03-01");
    EXPECT_EQ(StringFormat::Format("{0}", DateTime(2024, 3, 1, 8, 0, 0)), "2024-03-01 08:00:00");
    EXPECT_EQ(StringFormat::Format("{0:hh\\:mm\\:ss}", TimeSpan(1, 2, 3)), "01:02:03");
    // With four parts the first is days, shown before a dot; with three, as above, the first is
    // hours.
    EXPECT_EQ(StringFormat::Format("{0}", TimeSpan(1, 2, 3, 4)), "1.02:03:04");
}

TEST(StringFormat, BadPlaceholdersAreLoggedAndLeftInTheText) {
    // Only the bad placeholder stays as written. Sound ones beside it are still filled, so
    // "{0:D2}{" with 7 gives "07{".
    const std::pair<const char*, const char*> cases[] = {
        {"a {1} b", "a {1} b"},           {"a {x} b", "a {x} b"},   {"a {0", "a {0"},          {"}", "}"},
        {"x } y {0}", "x } y 7"},         {"{0:D2}{", "07{"},       {"{0:Q}", "{0:Q}"},       {"{ 0}", "{ 0}"},
        {"{0,}", "{0,}"},                 {"{-1}", "{-1}"},         {"{0:{}", "{0:{}"},       {"{}", "{}"},
    };
    for (auto [format, expected] : cases) {
        // A new capture for each case keeps an error from an earlier format from satisfying this
        // check.
        engine::LogCapture capture;
        EXPECT_EQ(StringFormat::Format(format, 7), expected) << format;
        EXPECT_FALSE(capture.Errors().empty()) << format;
    }
    engine::LogCapture capture;
    EXPECT_EQ(StringFormat::Format("{0:D2}", 1.5), "{0:D2}");  // D is for integers only
    EXPECT_TRUE(capture.HasError("{0:D2}"));
}

TEST(StringFormat, GameDebugFormatsIntoTheErrorLog) {
    engine::LogCapture capture;
    GameDebug::LogErrorFormat("本地不存在{0}的值", "LoginDay");
    GameDebug::LogError("plain");
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"本地不存在LoginDay的值", "plain"}));
}

TEST(StringFormat, CurrencySymbolIsSettable) {
    NumberFormat::SetCurrencySymbol("¥");
    EXPECT_EQ(StringFormat::Format("{0:C1}", 12.25), "¥12.3");
    // The EXPECT above does not end the test on failure, so the symbol is restored either way for
    // tests that expect $.
    NumberFormat::SetCurrencySymbol("$");
}

}  // namespace
}  // namespace Module
