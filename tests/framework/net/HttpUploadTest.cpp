/*
 * Uploads files and form arguments with UploadFile to a local HTTP server and checks what arrived
 * there and what the callback was told. SetUp gives each path its own kind of reply and hooks the
 * loading screen, so that opening and closing it leave entries in the journal. The callback built
 * by Into writes to the same journal, so a single comparison covers the order of events. Most
 * tests pump until the request is disposed before they read the results; the last one ends the
 * world under a running request instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "HttpTestFixture.h"
#include "framework/net/NetWorkHttp.h"

namespace Module {
namespace {

// One part the server received, as it reports it back.
struct Part {
    std::string name;
    std::string filename;
    std::string content;
};
void from_json(const nlohmann::json& j, Part& p) {
    p.name = j.at("name").get<std::string>();
    p.filename = j.at("filename").get<std::string>();
    p.content = j.at("content").get<std::string>();
}

class HttpUploadTest : public testing::HttpTestFixture {
protected:
    void SetUp() override {
        HttpTestFixture::SetUp();
        auto report = [](const httplib::Request& req, httplib::Response& res) {
            nlohmann::json parts = nlohmann::json::array();
            // req.files is a multimap keyed by part name, so the reply lists the parts sorted by
            // name, not in the order they were sent.
            for (const auto& [name, part] : req.files) parts.push_back({{"name", name}, {"filename", part.filename}, {"content", part.content}});
            // The X-Token header comes back as msg, which lets a test see in the journal that its
            // header arrived; without the header msg is empty and the entry ends in "200:".
            res.set_content(nlohmann::json{{"code", 200}, {"msg", req.get_header_value("X-Token")}, {"data", parts}}.dump(), "application/json");
        };
        server.server.Post("/upload", report);
        // The handlers run after SetUp has returned, so report is captured by copy. The status is
        // set after the body, which still says code 200: the two values differ on purpose.
        server.server.Post("/failing", [report](const httplib::Request& req, httplib::Response& res) {
            report(req, res);
            res.status = 500;
        });
        server.server.Post("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("<html>oops</html>", "text/html"); });
        server.server.Post("/null", [](const httplib::Request&, httplib::Response& res) { res.set_content("null", "application/json"); });
        server.server.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            server.Hold();
            res.set_content("{}", "application/json");
        });
        NetWorkHttp::LoadingScreen().open = [this](const std::string& style, const std::string& key) { journal.push_back("open:" + style + "/" + key); };
        NetWorkHttp::LoadingScreen().close = [this](const std::string& style, const std::string& key) { journal.push_back("close:" + style + "/" + key); };
    }

    std::string WriteFile(const std::string& name, const std::string& content) {
        const auto path = root / name;
        // The temporary stream is destroyed at the end of this statement, so the content is on
        // disk before the path is returned. Binary mode keeps the bytes unchanged.
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // The callback keeps the raw pointers, so both targets must outlive the request. It records
    // the code and msg of the body, while the HTTP status is found in the HttpResult.
    HttpUploadCallback<Part> Into(std::vector<Part>* parts, HttpResult* result) {
        return [this, parts, result](const ReturnValueArray<Part>& reply, const HttpResult& r) {
            journal.push_back("callback:" + std::to_string(reply.code) + ":" + reply.msg);
            *parts = reply.data;
            *result = r;
        };
    }

    std::vector<std::string> journal;
};

TEST_F(HttpUploadTest, UploadsTheExistingFilesAndTheArgumentsAndReadsTheReply) {
    server.Start();
    const std::string a = WriteFile("a.txt", "first");
    const std::string missing = (root / "gone.bin").string();
    // The explicit length is needed because the first byte is zero: built from the bare literal,
    // the string would be empty.
    const std::string b = WriteFile("b.bin", std::string("\x00\x01z", 3));
    HttpArgs args;
    args.AddArgs("user", "名字");
    args.AddArgs("flag", false);
    std::vector<Part> parts;
    HttpResult result;
    const std::string url = server.Url("/upload");
    // The missing file stands between two existing ones, which shows that it does not stop the
    // files after it.
    auto request = http().UploadFile<Part>(url, {a, missing, b}, args, {{"X-Token", "tk"}}, Into(&parts, &result), false);
    // No frame has run yet: the loading screen opens and the missing file is logged inside the
    // UploadFile call itself.
    EXPECT_EQ(journal, std::vector<std::string>{"open:/Http"});
    ASSERT_EQ(log.Errors(), std::vector<std::string>{"无法找到" + url + "下的文件"});
    ASSERT_TRUE(RunUntil([&] { return request->disposed(); }));
    // The loading screen is closed before the callback runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"open:/Http", "close:/Http", "callback:200:tk"}));
    EXPECT_TRUE(result.IsSuccess()) << result.responseCode << " " << result.error;
    // Two existing files and two arguments make four parts; the missing file adds none.
    ASSERT_EQ(parts.size(), 4u);  // by name, as the server sorts them
    EXPECT_EQ(parts[0].name, "a.txt");
    EXPECT_EQ(parts[0].filename, "a.txt");
    EXPECT_EQ(parts[0].content, "first");
    EXPECT_EQ(parts[1].name, "b.bin");
    EXPECT_EQ(parts[1].content, std::string("\x00\x01z", 3));
    EXPECT_EQ(parts[2].name, "flag");
    EXPECT_EQ(parts[2].filename, "");
    EXPECT_EQ(parts[2].content, "false");
    EXPECT_EQ(parts[3].name, "user");
    EXPECT_EQ(parts[3].content, "名字");
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(HttpUploadTest, ABackgroundUploadShowsNoLoadingScreen) {
    server.Start();
    std::vector<Part> parts;
    HttpResult result;
    auto request = http().UploadFile<Part>(server.Url("/upload"), {WriteFile("a.txt", "x")}, HttpArgs(), {}, Into(&parts, &result), true);
    ASSERT_TRUE(RunUntil([&] { return request->disposed(); }));
    // With the last argument true neither screen hook runs, so the callback's entry stands alone.
    EXPECT_EQ(journal, std::vector<std::string>{"callback:200:"});
    EXPECT_EQ(parts.size(), 1u);
}

TEST_F(HttpUploadTest, AnErrorStatusReachesTheCallbackWithItsStatus) {
    server.Start();
    std::vector<Part> parts;
    HttpResult result;
    auto request = http().UploadFile<Part>(server.Url("/failing"), {}, HttpArgs(), {}, Into(&parts, &result), false);
    ASSERT_TRUE(RunUntil([&] { return request->disposed(); }));
    // The 200 here is the code inside the body; the 500 of the HTTP response shows up in
    // responseCode below.
    EXPECT_EQ(journal, (std::vector<std::string>{"open:/Http", "close:/Http", "callback:200:"}));
    EXPECT_EQ(result.responseCode, 500);
    EXPECT_FALSE(result.IsSuccess());
}

TEST_F(HttpUploadTest, ABodyThatIsNoReplySkipsTheCallbackAndClosesTheLoadingScreen) {
    server.Start();
    struct Case {
        const char* path;
        bool logged;
    };
    // Neither body yields a reply, but only the one that is not JSON is logged: "null" parses and
    // is dropped without an error.
    for (const Case& c : {Case{"/text", true}, Case{"/null", false}}) {
        // Both rounds share one fixture, so the entries of the first must go before the second is
        // compared.
        journal.clear();
        log.Clear();
        std::vector<Part> parts;
        HttpResult result;
        auto request = http().UploadFile<Part>(server.Url(c.path), {}, HttpArgs(), {}, Into(&parts, &result), false);
        ASSERT_TRUE(RunUntil([&] { return request->disposed(); }));
        EXPECT_EQ(journal, (std::vector<std::string>{"open:/Http", "close:/Http"})) << c.path;
        EXPECT_EQ(log.HasError("Upload: the reply of " + server.Url(c.path) + " cannot be read"), c.logged) << c.path;
    }
}

TEST_F(HttpUploadTest, AFailingCallbackIsLoggedAndEndsTheRoutine) {
    server.Start();
    // This callback throws instead of writing to the journal, so the journal holds just the two
    // screen entries. The request must still end up disposed, with the exception's text in the
    // log.
    auto request = http().UploadFile<Part>(
        server.Url("/upload"), {}, HttpArgs(), {}, [](const ReturnValueArray<Part>&, const HttpResult&) { throw std::runtime_error("bad reply"); }, false);
    ASSERT_TRUE(RunUntil([&] { return request->disposed(); }));
    EXPECT_TRUE(log.HasError("回调出现错误：bad reply"));
    EXPECT_EQ(journal, (std::vector<std::string>{"open:/Http", "close:/Http"}));
}

TEST_F(HttpUploadTest, TheLoadingScreenClosesWhenTheRoutineIsEndedEarly) {
    server.Start();
    std::vector<Part> parts;
    HttpResult result;
    HttpRequestPtr request;
    {
        // The routine runs in this inner world, and leaving the block destroys it. The request is
        // declared outside so that it can still be asked afterwards whether it was disposed.
        engine::World other;
        request = http().UploadFile<Part>(server.Url("/slow"), {}, HttpArgs(), {}, Into(&parts, &result), false);
        other.Step(1.0f / 30.0f);
        EXPECT_EQ(journal, std::vector<std::string>{"open:/Http"});
    }
    // A reply would have left a callback entry after the close; there is none, so the end of the
    // world closed the screen.
    EXPECT_EQ(journal, (std::vector<std::string>{"open:/Http", "close:/Http"}));
    EXPECT_TRUE(request->disposed());
    server.Release();
}

}  // namespace
}  // namespace Module
