/*
 * Checks how HttpArgs collects request arguments, how HttpValue turns each kind of value into
 * text, and how both end up in a GET address. AddArgs stores an HttpValue, and its text form is
 * what CombineGetUrl percent-encodes; GetJson gives a second form that differs for booleans and
 * whole floats. Further tests cover the tolerant reading of ReturnValueArray, the links between
 * Net nodes and the creation and disposal of the HttpCache singleton.
 */
#include "framework/net/HttpArgs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/net/HttpCache.h"
#include "framework/net/Net.h"
#include "framework/net/NetWorkHttp.h"
#include "framework/net/ReturnValueJson.h"

namespace Module {
namespace {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
};
// The JSON library finds this pair by argument-dependent lookup, so both must stay in the
// namespace of Point. Reading uses at(), which throws when a key is missing.
void to_json(nlohmann::json& j, const Point& p) { j = nlohmann::json{{"x", p.x}, {"y", p.y}}; }
void from_json(const nlohmann::json& j, Point& p) {
    p.x = j.at("x").get<int32_t>();
    p.y = j.at("y").get<int32_t>();
}

// With On at 3, the enum row below tells the underlying number from the position in the list,
// which would be 1.
enum class Mode : int32_t { Off = 0, On = 3 };

TEST(HttpArgsTest, KeepsTheFirstValueOfANameInInsertionOrder) {
    HttpArgs args;
    args.AddArgs("b", 1);
    args.AddArgs("a", "x");
    // The second b is dropped, not stored over the first: the length stays 2 and the text stays
    // "1".
    args.AddArgs("b", 2);
    ASSERT_EQ(args.Length(), 2);
    EXPECT_EQ(args.Paramaters()[0].first, "b");
    EXPECT_EQ(args.Paramaters()[0].second.Text(), "1");
    EXPECT_EQ(args.Paramaters()[1].first, "a");
    // Removing a name that is not there leaves the list as it was.
    args.RemoveArgs("missing");
    args.RemoveArgs("b");
    ASSERT_EQ(args.Length(), 1);
    EXPECT_EQ(args.Paramaters()[0].first, "a");
    EXPECT_EQ(args.Find("b"), nullptr);
    // A removed name can be added again, at the end.
    args.AddArgs("b", 3);
    EXPECT_EQ(args.Paramaters()[1].second.Text(), "3");
}

TEST(HttpArgsTest, GetJsonAndOwnTextByKind) {
    struct Case {
        const char* what;
        HttpValue value;
        std::string text;
        std::string json;
    };
    // The two expected columns differ only for true, false and 2.0f. Text comes out of GetJson
    // without quotes or escapes. The int64 row is -(2^53 + 1), which a double cannot hold, so a
    // detour through double would change its last digit. The row for 0.1f expects the shortest
    // float text, not the longer digits it gets when widened to double.
    const std::vector<Case> cases = {
        {"no value", HttpValue(), "", ""},
        {"null", HttpValue(nullptr), "", ""},
        {"empty optional", HttpValue(std::optional<int32_t>()), "", ""},
        {"optional", HttpValue(std::optional<int32_t>(4)), "4", "4"},
        {"text", HttpValue(std::string("a b&c")), "a b&c", "a b&c"},
        {"literal", HttpValue("名字"), "名字", "名字"},
        {"int32", HttpValue(int32_t{-42}), "-42", "-42"},
        {"uint32", HttpValue(uint32_t{4000000000u}), "4000000000", "4000000000"},
        {"int64", HttpValue(int64_t{-9007199254740993}), "-9007199254740993", "-9007199254740993"},
        {"uint64", HttpValue(uint64_t{18446744073709551615u}), "18446744073709551615", "18446744073709551615"},
        {"int16", HttpValue(int16_t{-7}), "-7", "-7"},
        {"uint16", HttpValue(uint16_t{65535}), "65535", "65535"},
        {"byte", HttpValue(uint8_t{200}), "200", "200"},
        {"double", HttpValue(0.1), "0.1", "0.1"},
        {"char", HttpValue('z'), "z", "z"},
        {"wide char", HttpValue(U'名'), "名", "名"},
        {"date", HttpValue(DateTime(2024, 2, 3, 4, 5, 6)), "2024-02-03 04:05:06", "2024-02-03 04:05:06"},
        {"true", HttpValue(true), "True", "true"},
        {"false", HttpValue(false), "False", "false"},
        {"float", HttpValue(0.1f), "0.1", "0.1"},
        {"whole float", HttpValue(2.0f), "2", "2.0"},
        {"enum", HttpValue(Mode::On), "3", "3"},
        {"list", HttpValue(std::vector<int32_t>{1, 2}), "[1,2]", "[1,2]"},
        {"record", HttpValue(Point{1, -2}), "{\"x\":1,\"y\":-2}", "{\"x\":1,\"y\":-2}"},
        {"json", HttpValue(nlohmann::json{{"k", "v"}}), "{\"k\":\"v\"}", "{\"k\":\"v\"}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.Text(), c.text) << c.what;
        EXPECT_EQ(NetWorkHttp::GetJson(c.value), c.json) << c.what;
    }
    // An absent value and an empty text both give "", so HasValue is the only way to tell them
    // apart.
    EXPECT_FALSE(HttpValue().HasValue());
    EXPECT_TRUE(HttpValue("").HasValue());
    EXPECT_EQ(NetWorkHttp::GetJson(true), "true");
}

TEST(HttpArgsTest, CombineGetUrlEncodesNamesAndValues) {
    struct Case {
        std::vector<std::pair<std::string, HttpValue>> args;
        std::string address;
    };
    // Encoding works on UTF-8 bytes, so 名 (E5 90 8D) becomes %E5%90%8D. A space becomes %20 and
    // not a plus sign, while letters, digits and -._~ stay as they are. An absent value keeps its
    // name, with nothing after the equals sign.
    const std::vector<Case> cases = {
        {{}, "http://h/p"},
        {{{"a", 1}, {"b", "two"}}, "http://h/p?a=1&b=two"},
        {{{"b", "two"}, {"a", 1}}, "http://h/p?b=two&a=1"},
        {{{"q", "a b"}}, "http://h/p?q=a%20b"},
        {{{"q", "a&b=c"}}, "http://h/p?q=a%26b%3Dc"},
        {{{"keep", "AZaz09-._~"}}, "http://h/p?keep=AZaz09-._~"},
        {{{"q", "+/?#%"}}, "http://h/p?q=%2B%2F%3F%23%25"},
        {{{"名", "值"}}, "http://h/p?%E5%90%8D=%E5%80%BC"},
        {{{"flag", true}, {"none", HttpValue()}}, "http://h/p?flag=True&none="},
        {{{"x", 1}, {"x", 2}}, "http://h/p?x=1"},
    };
    for (const auto& c : cases) {
        HttpArgs args;
        // Adding one by one applies the first-value rule before the address is built, so {x, 1},
        // {x, 2} ends as x=1.
        for (const auto& [name, value] : c.args) args.AddArgs(name, value);
        EXPECT_EQ(NetWorkHttp::CombineGetUrl("http://h/p", args), c.address);
    }
}

TEST(HttpArgsTest, ReturnValueArrayReadsTolerantly) {
    auto read = [](const char* text) { return nlohmann::json::parse(text).get<ReturnValueArray<Point>>(); };
    auto full = read(R"({"code":200,"msg":"ok","data":[{"x":1,"y":2},{"x":3,"y":4}]})");
    EXPECT_TRUE(full.GetState());
    EXPECT_EQ(full.msg, "ok");
    ASSERT_EQ(full.data.size(), 2u);
    EXPECT_EQ(full.data[1].x, 3);
    // A null msg and a missing data both fall back to empty values instead of throwing; only the
    // code decides GetState, here 500 against 200 above.
    auto sparse = read(R"({"code":500,"msg":null})");
    EXPECT_FALSE(sparse.GetState());
    EXPECT_EQ(sparse.msg, "");
    EXPECT_TRUE(sparse.data.empty());
    // Both texts are valid JSON, so it is the conversion that throws: a list is not a reply
    // object, and a code must be a number.
    EXPECT_THROW(read("[1,2]"), nlohmann::json::exception);
    EXPECT_THROW(read(R"({"code":"x"})"), nlohmann::json::exception);
}

TEST(NetTest, LinksAreOneWayAndKeptOnce) {
    Net<std::vector<int32_t>> a("a");
    Net<std::vector<int32_t>> b("b");
    EXPECT_EQ(a.key(), "a");
    EXPECT_TRUE(a.value().empty());
    EXPECT_TRUE(a.nextNodes().empty());
    EXPECT_TRUE(a.previousNodes().empty());
    a.AddNextNode(&b);
    a.AddNextNode(&b);
    ASSERT_EQ(a.nextNodes().size(), 1u);
    EXPECT_EQ(a.nextNodes()[0], &b);
    // Linking a to b tells b nothing; the backward link exists only after b's own AddPreviousNode.
    EXPECT_TRUE(b.previousNodes().empty());
    EXPECT_TRUE(b.nextNodes().empty());
    b.AddPreviousNode(&a);
    EXPECT_EQ(b.previousNodes().size(), 1u);
    a.RemoveNextNode(&b);
    a.RemoveNextNode(&b);
    EXPECT_TRUE(a.nextNodes().empty());
    // Removing the forward link leaves the backward one, so each side has to be undone by its own
    // call. The repeated removal above is harmless.
    EXPECT_EQ(b.previousNodes().size(), 1u);
    b.RemovePreviousNode(&a);
    EXPECT_TRUE(b.previousNodes().empty());
    a.set_key("c");
    a.set_value({5});
    EXPECT_EQ(a.key(), "c");
    EXPECT_EQ(a.value().size(), 1u);
}

TEST(HttpCacheTest, IsASingleton) {
    // This holds only while nothing earlier in the process has left an instance behind. Instance()
    // creates the cache on first use, and Dispose() restores the state the test started from.
    EXPECT_FALSE(HttpCache::HasInstance());
    EXPECT_EQ(&HttpCache::Instance(), &HttpCache::Instance());
    HttpCache::Instance().Dispose();
    EXPECT_FALSE(HttpCache::HasInstance());
}

}  // namespace
}  // namespace Module
