// The entry's frame moves the network clients: a request started in the running game calls back
// with the answer of a real server on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "BootWorld.h"
#include "framework/net/NetWorkHttp.h"
#include "framework/net/TestServer.h"
#include "framework/ui/UICommpont.h"

namespace Game::Testing {
namespace {

// Sends a real HTTP request from the booted game to a server on this machine. The test only starts
// the request and steps frames; the answer reaches the callback because the entry component
// updates the network client in its frame. The server thus runs beside the game and is stopped
// before the client and the world are torn down.
class GamePlayNetTest : public BootWorld {
protected:
    void SetUp() override {
        BootWorld::SetUp();
        // Keeps requests to this address from going through a proxy set in the environment.
        setenv("no_proxy", "127.0.0.1", 1);
        server.server.Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
        server.Start();
    }
    void TearDown() override {
        server.Stop();
        // Asks first, so that a test which never used the client does not create one just to
        // dispose of it.
        if (Module::NetWorkHttp::HasInstance()) Module::NetWorkHttp::Instance().Dispose();
        BootWorld::TearDown();
    }

    // Frames until `done` holds; false when 10 s of wall time pass first.
    bool RunUntilInTime(const std::function<bool()>& done) {
        // The answer arrives in real time while headless frames pass very quickly, so a frame
        // limit could run out too early.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frames(1);
            // Gives the server time to work between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    Module::testing::TestServer server;
};

TEST_F(GamePlayNetTest, ARequestStartedInTheRunningGameCallsBack) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return Opened("OpenAppUI"); }));
    ASSERT_NE(GamePlay::Instance(), nullptr);
    // Empty until the callback runs, which tells an answer with an empty body from no answer.
    std::optional<std::string> text;
    Module::HttpResult result;
    Module::NetWorkHttp::Instance().Get(server.Url("/ping"), Module::HttpArgs(),
                                        [&](const std::string& body, const Module::HttpResult& r) {
                                            text = body;
                                            result = r;
                                        });
    ASSERT_TRUE(RunUntilInTime([&] { return text.has_value(); }));
    EXPECT_EQ(*text, "pong");
    EXPECT_TRUE(result.IsSuccess());
}

}  // namespace
}  // namespace Game::Testing
