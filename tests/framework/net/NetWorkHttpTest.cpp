/*
 * Runs NetWorkHttp against a local HTTP server and checks what its text callbacks receive. SetUp
 * registers the routes, a test that needs the server starts it, and Into stores the answer in a
 * Reply on the test's stack. Answers arrive only while frames are stepped, so the tests drive
 * Frame or RunUntil and then look at the Reply. The /slow route blocks inside the server until
 * Release, which lets a test act while a request is under way.
 */
#include "framework/net/NetWorkHttp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "HttpTestFixture.h"
#include "engine/core/Time.h"

namespace Module {
namespace {

// What a text callback received.
struct Reply {
    // Stays unset until the callback runs, so an empty body can be told from no answer at all.
    std::optional<std::string> text;
    HttpResult result;
    int32_t frame = 0;
    // Counts the calls, so that a callback that runs twice, or never, shows up.
    int32_t calls = 0;
};

// The callback keeps the bare pointer, so the Reply must live until the request has ended.
HttpTextCallback Into(Reply* reply) {
    return [reply](const std::string& text, const HttpResult& result) {
        reply->text = text;
        reply->result = result;
        reply->frame = engine::Time::frameCount();
        ++reply->calls;
    };
}

class NetWorkHttpTest : public testing::HttpTestFixture {
protected:
    void SetUp() override {
        HttpTestFixture::SetUp();
        server.server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // The target is echoed undecoded, so the test sees the exact escaping the client sent.
            res.set_content(req.target + "|" + req.get_header_value("X-Token"), "text/plain");
        });
        server.server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            std::string out = req.get_header_value("Content-Type") + "|" + req.body;
            // The parameters are held in a map sorted by name, so they come out in alphabetical
            // order and not as sent.
            for (const auto& [name, value] : req.params) out += "|" + name + "=" + value;
            res.set_content(out, "text/plain");
        });
        server.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server.server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
        server.server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Blocks the server's handler here; IsHeld() tells the test that the request has
            // arrived.
            server.Hold();
            res.set_content("late", "text/plain");
        });
    }
};

TEST_F(NetWorkHttpTest, GetSendsTheQueryAndHeadersAndAnswersInALaterFrame) {
    server.Start();
    HttpArgs args;
    args.AddArgs("name", "a b&c");
    args.AddArgs("n", 5);
    Reply reply;
    auto request = http().Get(server.Url("/echo"), args, Into(&reply), 0, {{"X-Token", "t1"}});
    // The & inside the value has to become %26, or the server would read "c" as a parameter of its
    // own.
    EXPECT_EQ(request->url(), server.Url("/echo") + "?name=a%20b%26c&n=5");
    EXPECT_EQ(request->method(), "GET");
    EXPECT_EQ(request->timeout(), 0);
    EXPECT_TRUE(request->isSent());
    EXPECT_FALSE(request->isDone());
    // Already sent, yet the callback must not run inside Get; it waits for a later frame.
    EXPECT_EQ(reply.calls, 0);
    ASSERT_TRUE(RunUntil([&] { return reply.calls > 0; }));
    EXPECT_EQ(*reply.text, "/echo?name=a%20b%26c&n=5|t1");
    EXPECT_TRUE(reply.result.IsSuccess());
    EXPECT_EQ(reply.result.responseCode, 200);
    EXPECT_GE(reply.frame, 1);
    // The routine disposed of the request; its result stays readable.
    EXPECT_TRUE(request->disposed());
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(http().transfers().RunningCount(), 0u);
    // One more frame shows that the callback is not run a second time.
    Frame();
    EXPECT_EQ(reply.calls, 1);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(NetWorkHttpTest, PostSendsAFormWrittenByGetJson) {
    server.Start();
    HttpArgs args;
    args.AddArgs("text", "x y");
    args.AddArgs("flag", true);
    args.AddArgs("list", std::vector<int32_t>{1, 2});
    args.AddArgs("ratio", 0.5f);
    Reply reply;
    auto request = http().Post(server.Url("/form"), args, Into(&reply), 5);
    EXPECT_EQ(request->timeout(), 5);
    EXPECT_EQ(request->method(), "POST");
    ASSERT_TRUE(RunUntil([&] { return reply.calls > 0; }));
    // The first line is the raw form in the order the arguments were added. The second is what the
    // server decoded: %5B1%2C2%5D is [1,2], a list written as JSON.
    EXPECT_EQ(*reply.text,
              "application/x-www-form-urlencoded|text=x%20y&flag=true&list=%5B1%2C2%5D&ratio=0.5"
              "|flag=true|list=[1,2]|ratio=0.5|text=x y");
    EXPECT_TRUE(reply.result.IsSuccess());
}

TEST_F(NetWorkHttpTest, TimeOutsOfZeroAndBelowMeanNone) {
    server.Start();
    Reply a, b;
    // The returned request is let go at once, and the callback still comes: the caller need not
    // keep it.
    EXPECT_EQ(http().Post(server.Url("/form"), HttpArgs(), Into(&a), 0)->timeout(), 0);
    EXPECT_EQ(http().Get(server.Url("/echo"), HttpArgs(), Into(&b), -3)->timeout(), 0);
    ASSERT_TRUE(RunUntil([&] { return a.calls > 0 && b.calls > 0; }));
    EXPECT_EQ(*a.text, "application/x-www-form-urlencoded|");
}

TEST_F(NetWorkHttpTest, AnErrorStatusHandsOverTheBodyWithItsStatus) {
    server.Start();
    Reply reply;
    http().Get(server.Url("/missing"), HttpArgs(), Into(&reply));
    ASSERT_TRUE(RunUntil([&] { return reply.calls > 0; }));
    EXPECT_EQ(*reply.text, "no such page");
    EXPECT_EQ(reply.result.responseCode, 404);
    EXPECT_FALSE(reply.result.IsSuccess());
    EXPECT_TRUE(reply.result.IsHttpError());
    // An error text is for transfers that failed. Here the server did answer, so only the status
    // tells of the trouble.
    EXPECT_TRUE(reply.result.error.empty());
}

TEST_F(NetWorkHttpTest, AFailedConnectionHandsOverAnEmptyBodyAndTheError) {
    // Nothing listens on this port, so the connection is refused and no status ever arrives, which
    // leaves responseCode at 0.
    const std::string url = "http://127.0.0.1:" + std::to_string(testing::TestServer::UnusedPort()) + "/echo";
    Reply reply;
    http().Get(url, HttpArgs(), Into(&reply));
    ASSERT_TRUE(RunUntil([&] { return reply.calls > 0; }));
    // The callback runs on failure too, with an empty text; the optional is set.
    EXPECT_EQ(*reply.text, "");
    EXPECT_EQ(reply.result.responseCode, 0);
    EXPECT_FALSE(reply.result.error.empty());
    EXPECT_FALSE(reply.result.IsSuccess());
}

TEST_F(NetWorkHttpTest, OnlyHttpAndHttpsAreFetched) {
    server.Start();
    const std::string secret = (root / "secret.txt").string();
    { std::ofstream(secret) << "local bytes"; }
    Reply direct, redirected, other;
    http().Get("file://" + secret, HttpArgs(), Into(&direct));
    http().Get("ftp://127.0.0.1/x", HttpArgs(), Into(&other));
    // The first address is http and passes, but it redirects to a file address, so the rule has to
    // hold for redirects as well.
    http().Get(server.Url("/to-file"), HttpArgs(), Into(&redirected));
    // A refused address also answers in a later frame, not inside Get, so callers meet one order
    // of events.
    EXPECT_EQ(direct.calls, 0);
    ASSERT_TRUE(RunUntil([&] { return direct.calls > 0 && redirected.calls > 0 && other.calls > 0; }));
    for (const Reply* r : {&direct, &redirected, &other}) {
        EXPECT_EQ(r->text->find("local bytes"), std::string::npos);
        EXPECT_FALSE(r->result.IsSuccess());
        EXPECT_FALSE(r->result.error.empty());
    }
    EXPECT_TRUE(log.HasError("only http and https addresses are fetched: file://" + secret));
}

TEST_F(NetWorkHttpTest, ASlowServerLeavesTheFrameLoopRunning) {
    server.Start();
    Reply reply;
    auto request = http().Get(server.Url("/slow"), HttpArgs(), Into(&reply));
    ASSERT_TRUE(RunUntil([&] { return server.IsHeld(); }));
    const int32_t start = engine::Time::frameCount();
    // The server holds its answer throughout, so a client that waited for it inside a frame would
    // hang here.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(engine::Time::frameCount(), start + 30);
    EXPECT_EQ(reply.calls, 0);
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(http().transfers().RunningCount(), 1u);
    server.Release();
    ASSERT_TRUE(RunUntil([&] { return reply.calls > 0; }));
    EXPECT_EQ(*reply.text, "late");
    // The answer could only come after Release, hence in a frame after the 30 counted ones.
    EXPECT_GT(reply.frame, start + 30);
}

TEST_F(NetWorkHttpTest, AbortEndsTheRequestAndTheCallbackHearsIt) {
    server.Start();
    Reply reply;
    auto request = http().Get(server.Url("/slow"), HttpArgs(), Into(&reply));
    ASSERT_TRUE(RunUntil([&] { return server.IsHeld(); }));
    request->Abort();
    // Abort finishes the request at once, but the callback is left to the next frame.
    EXPECT_TRUE(request->isDone());
    Frame();
    ASSERT_EQ(reply.calls, 1);
    EXPECT_EQ(reply.result.error, "Request aborted");
    EXPECT_EQ(*reply.text, "");
    EXPECT_TRUE(request->disposed());
    // The client has given up, but the server's handler is still held; this lets it return.
    server.Release();
}

TEST_F(NetWorkHttpTest, ACallbackThatThrowsIsLoggedAndTheRequestDisposed) {
    server.Start();
    auto fail = [](const std::string&, const HttpResult&) { throw std::runtime_error("boom"); };
    auto get = http().Get(server.Url("/echo"), HttpArgs(), fail);
    auto post = http().Post(server.Url("/form"), HttpArgs(), fail);
    // Waits for disposal rather than for a Reply, since these callbacks only throw. It shows that
    // the exception does not skip the clean-up.
    ASSERT_TRUE(RunUntil([&] { return get->disposed() && post->disposed(); }));
    EXPECT_TRUE(log.HasError("Get: " + server.Url("/echo") + " \n回调出现错误:boom"));
    EXPECT_TRUE(log.HasError("Post访问" + server.Url("/form") + " \n回调出现错误:boom"));
    // One entry for each request: the exception is logged once and goes no further.
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(NetWorkHttpTest, TeardownEndsWaitingRequests) {
    server.Start();
    Reply reply;
    auto first = http().Get(server.Url("/slow"), HttpArgs(), Into(&reply));
    ASSERT_TRUE(RunUntil([&] { return server.IsHeld(); }));
    // Disposing of the client ends its running requests; their routines resume next frame.
    http().Dispose();
    EXPECT_TRUE(first->isDone());
    Frame();
    EXPECT_EQ(reply.calls, 1);
    EXPECT_EQ(reply.result.error, "Request aborted");
    // A routine still waiting when its world ends is ended with it: the request is disposed and
    // the callback never runs.
    Reply never;
    // Declared outside the block so that the request can still be examined after the world is
    // gone.
    std::shared_ptr<HttpRequest> second;
    {
        // The routine of a request started while this world exists belongs to it and ends when the
        // block does.
        engine::World other;
        second = http().Get(server.Url("/slow"), HttpArgs(), Into(&never));
        other.Step(1.0f / 30.0f);
    }
    EXPECT_TRUE(second->disposed());
    EXPECT_EQ(never.calls, 0);
    server.Release();
}

TEST_F(NetWorkHttpTest, InvalidHeadersAreRefusedAndNotLoggedWithTheirValue) {
    server.Start();
    Reply reply;
    // A line break in the value would end the header and begin another, and a header name may not
    // contain a space.
    http().Get(server.Url("/echo"), HttpArgs(), Into(&reply), 0, {{"X-Token", "a\r\nX-Evil: 1"}, {"Bad Name", "v"}});
    ASSERT_TRUE(RunUntil([&] { return reply.calls > 0; }));
    // The request is still sent, only without the refused headers: nothing follows the bar where
    // X-Token would stand.
    EXPECT_EQ(*reply.text, "/echo|");
    ASSERT_EQ(log.Errors().size(), 2u);
    for (const auto& e : log.Errors()) EXPECT_EQ(e.find("X-Evil"), std::string::npos);
}

TEST_F(NetWorkHttpTest, OpenWebHandsTheAddressToTheOpener) {
    std::vector<std::string> opened;
    // WebOpener() gives a reference to the function OpenWeb calls, so assigning to it lets the
    // test collect the address instead of opening it.
    NetWorkHttp::WebOpener() = [&](const std::string& url) { opened.push_back(url); };
    http().OpenWeb("https://example.org/terms");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/terms"});
}

}  // namespace
}  // namespace Module
