// NetWorkSocket against a real frame server on 127.0.0.1.
#include "framework/net/NetWorkSocket.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "NetWorkSocketFixture.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/events/EventCenter.h"
#include "framework/net/GameEncryption.h"

namespace Module {
namespace {

using test::Bytes;
using test::FrameServer;
using test::Message;
using test::NetWorkSocketTest;
using test::PumpUntil;
using test::ServerFrame;

// Each payload is the low byte of its number, so a mix-up of numbers shows in the bytes too.
// Number 8 is sent last without a listener: once its event exists, the four recorded ones ahead of
// it have been dispatched.
TEST_F(NetWorkSocketTest, MessagesAreRaisedUnderTheDecimalTextOfTheirNumber) {
    for (const uint16_t n : {uint16_t{0}, uint16_t{7}, uint16_t{1001}, uint16_t{65535}}) Listen(n);
    ConnectClient();
    for (const uint16_t n : {uint16_t{7}, uint16_t{0}, uint16_t{1001}, uint16_t{65535}, uint16_t{8}})
        ASSERT_TRUE(server.Send(ServerFrame(n, Bytes{static_cast<uint8_t>(n)})));
    // The last frame has nobody listening: wait until it was raised too.
    ASSERT_TRUE(PumpUntil([this] { client.Update(); }, [this] { return received.size() >= 4 && EventCenter::HasEvent("8"); }));
    // The order is that of sending, not of subscribing. 1001 is 0x03E9, so its one-byte payload is
    // 0xE9; 65535 likewise gives 0xFF.
    EXPECT_EQ(received, (std::vector<Message>{{7, {7}}, {0, {0}}, {1001, {0xE9}}, {65535, {0xFF}}}));
}

// Two frames sit back to back in the wire, so the cuts fall inside each header, inside each body
// and exactly between the frames.
TEST_F(NetWorkSocketTest, FramesSplitAtEveryByteBoundary) {
    Listen(1);
    Listen(2);
    ConnectClient();
    Bytes wire = ServerFrame(1, Bytes{1, 2, 3, 4, 5});
    const Bytes second = ServerFrame(2, Bytes(20, 9));
    wire.insert(wire.end(), second.begin(), second.end());
    // The range leaves at least one byte on both sides, so neither send is empty.
    for (size_t cut = 1; cut < wire.size(); ++cut) {
        // PumpUntilReceived counts everything recorded so far; with the previous cut's two
        // messages still there it would return at once.
        received.clear();
        ASSERT_TRUE(server.Send(std::span(wire).first(cut)));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // most often a receive of its own
        ASSERT_TRUE(server.Send(std::span(wire).subspan(cut)));
        ASSERT_TRUE(PumpUntilReceived(2)) << cut;
        EXPECT_EQ(received, (std::vector<Message>{{1, {1, 2, 3, 4, 5}}, {2, Bytes(20, 9)}})) << cut;
    }
    // And one byte at a time.
    received.clear();
    for (const uint8_t b : wire) ASSERT_TRUE(server.Send(std::span(&b, 1)));
    ASSERT_TRUE(PumpUntilReceived(2));
    EXPECT_EQ(received.size(), 2u);
}

// One Update raises at most six messages, so ten frames take two calls (6, then 4) and a third
// finds nothing.
TEST_F(NetWorkSocketTest, SeveralFramesInOneReadAreSpreadSixAFrame) {
    Listen(5);
    ConnectClient();
    Bytes wire;
    for (uint8_t i = 0; i < 10; ++i) {
        const Bytes f = ServerFrame(5, Bytes{i});
        wire.insert(wire.end(), f.begin(), f.end());
    }
    ASSERT_TRUE(server.Send(wire));
    // Waiting for all ten first makes the counts exact: an Update that ran while frames were still
    // arriving could raise fewer than six. WaitPending never calls Update, so the queue fills
    // without it.
    ASSERT_TRUE(WaitPending(10));
    client.Update();
    EXPECT_EQ(client.ReceiveCount(), 6);
    EXPECT_EQ(received.size(), 6u);
    client.Update();
    EXPECT_EQ(client.ReceiveCount(), 4);
    ASSERT_EQ(received.size(), 10u);
    for (uint8_t i = 0; i < 10; ++i) EXPECT_EQ(received[i].payload, Bytes{i});
    // ReceiveCount belongs to the latest Update alone and falls back to 0 on an empty queue.
    client.Update();
    EXPECT_EQ(client.ReceiveCount(), 0);
}

TEST_F(NetWorkSocketTest, ACompressedFrameIsInflated) {
    Listen(3);
    ConnectClient();
    Bytes payload;
    // The values 0 to 16 repeat, so the 3000 bytes compress well, and a wrong or cut-off inflation
    // would break the pattern.
    for (int i = 0; i < 3000; ++i) payload.push_back(static_cast<uint8_t>(i % 17));
    ASSERT_TRUE(server.Send(ServerFrame(3, payload, true)));
    ASSERT_TRUE(PumpUntilReceived(1));
    EXPECT_EQ(received[0].payload, payload);
}

TEST_F(NetWorkSocketTest, FramesWithABadChecksumAreDroppedAndTheRestStillDispatched) {
    Listen(4);
    ConnectClient();
    engine::LogCapture log;
    Bytes bad = ServerFrame(4, Bytes{1});
    // Only the last body byte changes. The length in front stays right, so the client still finds
    // the start of the next frame and the damage shows up in the checksum.
    bad.back() ^= 0x55;
    // Three bad frames, then eight good ones: the bad ones neither end the dispatch nor count.
    Bytes wire;
    for (int i = 0; i < 3; ++i) wire.insert(wire.end(), bad.begin(), bad.end());
    for (uint8_t i = 0; i < 8; ++i) {
        const Bytes good = ServerFrame(4, Bytes{i});
        wire.insert(wire.end(), good.begin(), good.end());
    }
    ASSERT_TRUE(server.Send(wire));
    ASSERT_TRUE(WaitPending(11));
    client.Update();
    // The three bad frames are passed over without using up the limit: this Update takes 3 + 6 = 9
    // of the 11 frames and leaves two good ones.
    EXPECT_EQ(client.ReceiveCount(), 6);
    ASSERT_EQ(received.size(), 6u);
    EXPECT_EQ(received[0], (Message{4, {0}}));
    EXPECT_TRUE(log.HasError("checksum mismatch"));
    // The first drop is logged with its reason and the others are summed up in one line, so three
    // bad frames give two errors, not three.
    EXPECT_TRUE(log.HasError("2 more incoming frames dropped in this frame"));
    EXPECT_EQ(log.Errors().size(), 2u);
    client.Update();
    EXPECT_EQ(received.size(), 8u);
}

TEST_F(NetWorkSocketTest, ShortAndUndecipherableFramesAreDroppedAndLogged) {
    Listen(6);
    ConnectClient();
    engine::LogCapture log;
    // The length comes low byte first: 3, 0 announces three bytes, and those follow. The frame is
    // thus complete on the wire, and the client can skip it and read the next one from the right
    // place.
    const Bytes shortFrame = {3, 0, 6, 0, 0};  // L = 3 < 5
    ASSERT_TRUE(server.Send(shortFrame));
    ASSERT_TRUE(server.Send(ServerFrame(6, Bytes{1})));
    ASSERT_TRUE(PumpUntilReceived(1));
    EXPECT_TRUE(log.HasError("too short"));
    EXPECT_EQ(received, (std::vector<Message>{{6, {1}}}));
}

// An exception in a handler ends that Update after being logged. The failing frame has already
// left the queue, so the next Update goes on with number 10 instead of failing again on 9.
TEST_F(NetWorkSocketTest, AFailingHandlerIsLoggedAndTheRestWaitsForTheNextFrame) {
    ConnectClient();
    engine::LogCapture log;
    auto failing = EventCenter::Subscribe<uint16_t, Bytes>("9", [](uint16_t, const Bytes&) { throw std::runtime_error("handler broke"); });
    Listen(10);
    ASSERT_TRUE(server.Send(ServerFrame(9, Bytes{})));
    ASSERT_TRUE(server.Send(ServerFrame(10, Bytes{})));
    // Both frames must be queued before the Update; otherwise an empty record afterwards could
    // just mean that frame 10 had not arrived yet.
    ASSERT_TRUE(WaitPending(2));
    client.Update();
    EXPECT_TRUE(log.HasError("handler broke"));
    EXPECT_TRUE(received.empty());
    client.Update();
    EXPECT_EQ(received.size(), 1u);
}

// The close is reported through Update, after the frames that came before it, and only once. The
// same client object can then connect again.
TEST_F(NetWorkSocketTest, ThePeerClosingTellsTheGameAndANewConnectWorks) {
    Listen(1);
    ConnectClient();
    int closed = 0;
    auto onClosed = client.OnSocketClosed.Subscribe([&] {
        ++closed;
        EXPECT_EQ(received.size(), 1u);  // frames received before the close come first
    });
    ASSERT_TRUE(server.Send(ServerFrame(1, Bytes{1})));
    server.CloseClient();
    ASSERT_TRUE(PumpUntil([this] { client.Update(); }, [&] { return closed == 1; }));
    EXPECT_FALSE(client.IsConnected());
    engine::LogCapture log;
    // Sending without a connection logs an error and returns; the caller gets no exception.
    client.SendData(Bytes{1});
    EXPECT_TRUE(log.HasError("not connected"));

    ConnectClient();
    EXPECT_TRUE(client.IsConnected());
    ASSERT_TRUE(server.Send(ServerFrame(1, Bytes{2})));
    // The record was not cleared after the reconnect, so the new message is the second one, at
    // index 1.
    ASSERT_TRUE(PumpUntilReceived(2));
    EXPECT_EQ(received[1].payload, Bytes{2});
    EXPECT_EQ(closed, 1);
}

// Closing from the game's side differs from the peer closing: frames already queued are still
// raised by later Updates, but OnSocketClosed stays silent.
TEST_F(NetWorkSocketTest, OnCloseKeepsQueuedFramesAndDoesNotRaiseTheCloseEvent) {
    Listen(1);
    ConnectClient();
    int closed = 0;
    auto onClosed = client.OnSocketClosed.Subscribe([&] { ++closed; });
    ASSERT_TRUE(server.Send(ServerFrame(1, Bytes{1})));
    // The frame has to be in the queue before OnClose, since the test is about what was already
    // received.
    ASSERT_TRUE(WaitPending(1));
    client.OnClose();
    EXPECT_FALSE(client.IsConnected());
    client.OnClose();  // nothing without a connection
    client.Update();
    EXPECT_EQ(received.size(), 1u);
    // The server sees the client's end close.
    EXPECT_FALSE(server.Receive(1));
    // Another Update after the server has seen the end gives a delayed close event its chance to
    // appear.
    client.Update();
    EXPECT_EQ(closed, 0);
}

TEST_F(NetWorkSocketTest, ConnectRefusals) {
    ConnectClient();
    engine::LogCapture log;
    // A second Connect returns false without logging and leaves the existing connection alone,
    // unlike the failures below, which all log.
    EXPECT_FALSE(client.Connect("127.0.0.1", server.Port()));  // already connected
    EXPECT_TRUE(client.IsConnected());
    EXPECT_TRUE(log.Errors().empty());

    NetWorkSocket other;
    // Only a full dotted IPv4 address is accepted: host names are not resolved, three parts are
    // too few, IPv6 is refused and 300 does not fit in a byte.
    for (const char* address : {"localhost", "", "127.0.0", "::1", "300.1.1.1"}) {
        log.Clear();
        EXPECT_FALSE(other.Connect(address, server.Port())) << address;
        EXPECT_TRUE(log.HasError("连接失败")) << address;
    }
    log.Clear();
    // Ports end at 65535, so 70000 must be refused rather than cut to 16 bits, which would give
    // 4464.
    EXPECT_FALSE(other.Connect("127.0.0.1", 70000));
    EXPECT_TRUE(log.HasError("连接失败"));

    FrameServer closedPort;
    // The number is taken from a listener that then stops, which gives a port where nobody is
    // expected to answer.
    const int32_t port = closedPort.Port();
    closedPort.StopListening();
    log.Clear();
    EXPECT_FALSE(other.Connect("127.0.0.1", port));
    EXPECT_TRUE(log.HasError("连接失败"));
    EXPECT_FALSE(other.IsConnected());
    // Init hands back a finished process even when the connection is refused, so a loading
    // sequence waiting on it can go on.
    const AsyncLoadProcess process = other.Init("127.0.0.1", port);
    EXPECT_TRUE(process.IsDone());
}

TEST_F(NetWorkSocketTest, SendsArriveAsFramesInOrder) {
    ConnectClient();
    const Bytes small = {1, 2, 3, 4, 5};
    const Bytes large(1000, 'L');
    client.SendData(small);
    client.SendData(large);
    // An empty payload still travels as a frame of its own; the server counts three frames, not
    // two.
    client.SendData(Bytes{});
    const auto frames = test::ReadClientFrames(server.ReceiveFrames(3));
    EXPECT_EQ(frames, (std::vector<Bytes>{small, large, Bytes{}}));
}

TEST_F(NetWorkSocketTest, AnOversizedPayloadIsRefusedAndNothingIsSent) {
    ConnectClient();
    engine::LogCapture log;
    // Regular data of this size could shrink enough to fit into a frame. Pseudo-random bytes
    // barely compress, so the payload stays too large, and the fixed start value makes every run
    // the same.
    Bytes noise(70000);
    uint32_t x = 12345;
    for (auto& b : noise) {
        x = x * 1103515245u + 12345u;
        b = static_cast<uint8_t>(x >> 16);
    }
    client.SendData(noise);
    EXPECT_TRUE(log.HasError("frame refused"));
    // The small payload must be the first frame the server reads, which shows that no part of the
    // refused one went out and that the connection still works.
    client.SendData(Bytes{42});
    const auto frames = test::ReadClientFrames(server.ReceiveFrames(1));
    EXPECT_EQ(frames, (std::vector<Bytes>{Bytes{42}}));
}

TEST_F(NetWorkSocketTest, AThousandSendsQueueWithoutOverlap) {
    ConnectClient();
    std::vector<Bytes> sent;
    for (uint32_t i = 0; i < 1000; ++i) {
        // Sizes on both sides of the compression threshold; the first bytes carry the index.
        Bytes payload(i % 7 == 0 ? 150 + i % 300 : 4 + i % 40, static_cast<uint8_t>(i));
        // The shortest payload has four bytes, so both writes stay in bounds. Index 300 is stored
        // as 0x2C, 0x01 in 24 bytes (4 + 300 % 40); index 301 is divisible by 7 and gets 151
        // bytes.
        payload[0] = static_cast<uint8_t>(i);
        payload[1] = static_cast<uint8_t>(i >> 8);
        client.SendData(payload);
        sent.push_back(std::move(payload));
    }
    const auto frames = test::ReadClientFrames(server.ReceiveFrames(sent.size()));
    // Stops here on a wrong count, because the loop below indexes both lists by the same number.
    ASSERT_EQ(frames.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) ASSERT_EQ(frames[i], sent[i]) << i;
}

TEST_F(NetWorkSocketTest, HandlersMaySendAndCloseDuringTheDispatch) {
    ConnectClient();
    // This runs inside client.Update(), so the send and the close both re-enter the client while
    // it is dispatching.
    subscriptions.push_back(EventCenter::Subscribe<uint16_t, Bytes>("11", [this](uint16_t, const Bytes& payload) {
        client.SendData(payload);  // echo
        client.OnClose();
    }));
    ASSERT_TRUE(server.Send(ServerFrame(11, Bytes{5, 6})));
    ASSERT_TRUE(PumpUntil([this] { client.Update(); }, [this] { return !client.IsConnected(); }));
    const auto frames = test::ReadClientFrames(server.ReceiveUntilQuiet(std::chrono::milliseconds(2000)));  // ends at the close
    // The echo was queued before the close; the close may overtake it, never corrupt it.
    EXPECT_LE(frames.size(), 1u);
    if (!frames.empty()) {
        EXPECT_EQ(frames[0], (Bytes{5, 6}));
    }
}

TEST_F(NetWorkSocketTest, TheKeySettingAppliesToBothDirections) {
    // SetUp has already read the key from the settings; this replaces it before either side builds
    // a frame. TearDown resets it, so later tests do not inherit it.
    GameEncryption::SetAesKey("a key text both ends share");
    Listen(2);
    ConnectClient();
    client.SendData(Bytes{1});
    EXPECT_EQ(test::ReadClientFrames(server.ReceiveFrames(1)), (std::vector<Bytes>{Bytes{1}}));
    ASSERT_TRUE(server.Send(ServerFrame(2, Bytes{3})));
    ASSERT_TRUE(PumpUntilReceived(1));
}

TEST(NetWorkSocketTeardown, DestroyingAConnectedClientWithQueuedSendsReturns) {
    // The server lives outside the inner block, so the client is destroyed while its peer is still
    // there. A destructor that waited for the unfinished writes would hang the test here.
    FrameServer server;
    {
        NetWorkSocket client;
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
        ASSERT_TRUE(server.Accept());
        // The server reads nothing: the socket buffers fill and writes stay in flight.
        for (int i = 0; i < 200; ++i) client.SendData(Bytes(60000, static_cast<uint8_t>(i)));
    }
    // And one that never connected.
    { NetWorkSocket idle; }
    SUCCEED();
}

// The dispatch driven from a real frame loop: a component calls Update once per frame.
class NetDriver : public engine::Component {
public:
    // Not owned, and used without a check: it must be set before the world's first Step.
    NetWorkSocket* client = nullptr;
    int32_t frames = 0;

protected:
    void Update() override {
        ++frames;
        client->Update();
    }
};

TEST_F(NetWorkSocketTest, AComponentDrivesTheDispatchOncePerFrame) {
    // Being local, the world is gone before the fixture's client is, so the driver's pointer stays
    // valid for as long as the driver lives.
    engine::World world;
    auto* driver = world.CreateObject("net")->AddComponent<NetDriver>();
    driver->client = &client;
    Listen(12);
    ConnectClient();
    Bytes wire;
    for (uint8_t i = 0; i < 8; ++i) {
        const Bytes f = ServerFrame(12, Bytes{i});
        wire.insert(wire.end(), f.begin(), f.end());
    }
    ASSERT_TRUE(server.Send(wire));
    ASSERT_TRUE(WaitPending(8));
    world.Step(1.0f / 30);  // Start, then the first Update
    EXPECT_EQ(driver->frames, 1);
    EXPECT_EQ(received.size(), 6u);
    // One Step means one Update, so the limit of six holds per game frame: 6 of the 8 messages,
    // then the other 2.
    world.Step(1.0f / 30);
    EXPECT_EQ(received.size(), 8u);
}

}  // namespace
}  // namespace Module
