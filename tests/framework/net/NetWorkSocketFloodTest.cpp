// A peer that sends faster than the game dispatches: the receive queue stays within its caps,
// reading waits for room, and frames sent after the flood still arrive, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "NetWorkSocketFixture.h"
#include "engine/core/Log.h"
#include "framework/net/Crc16.h"

namespace Module {
namespace {

using test::Bytes;
using test::Message;
using test::NetWorkSocketTest;
using test::PumpUntil;
using test::ServerFrame;

// A frame under `number` whose body of `length` bytes does not open: its checksum is wrong.
Bytes BadFrame(uint16_t number, size_t length) {
    Bytes frame(2 + length, 0);
    frame[0] = static_cast<uint8_t>(length);
    frame[1] = static_cast<uint8_t>(length >> 8);
    frame[2] = static_cast<uint8_t>(number);
    frame[3] = static_cast<uint8_t>(number >> 8);
    const uint16_t wrong = Crc16::CalculateCrc16(std::span(frame).subspan(7)) ^ 1;
    frame[5] = static_cast<uint8_t>(wrong);
    frame[6] = static_cast<uint8_t>(wrong >> 8);
    return frame;
}

void Append(Bytes& wire, const Bytes& frame) { wire.insert(wire.end(), frame.begin(), frame.end()); }

class NetWorkSocketFlood : public NetWorkSocketTest {
protected:
    // Sends the wire from a thread of its own (the client holds it back), then waits until the
    // client stops reading for want of room, and drains it: every frame the queue stays within
    // its caps. True when `expected` messages arrived before the deadline.
    bool FloodAndDrain(const Bytes& wire, size_t expected) {
        std::thread peer([this, &wire] { sent = server.Send(wire); });
        const bool paused = PumpUntil([] {}, [this] { return client.ReceivePaused(); });
        EXPECT_TRUE(paused) << "the client never stopped reading";
        pausedAt = client.PendingCount();
        const bool drained = PumpUntil(
            [this] {
                client.Update();
                mostFrames = std::max(mostFrames, client.PendingCount());
                mostBytes = std::max(mostBytes, client.PendingBytes());
            },
            [this, expected] { return received.size() >= expected; });
        peer.join();
        EXPECT_TRUE(sent);
        EXPECT_LE(mostFrames, NetWorkSocket::MaxQueuedFrames);
        EXPECT_LE(mostBytes, NetWorkSocket::MaxQueuedBytes);
        return paused && drained;
    }

    bool sent = false;
    size_t pausedAt = 0;
    size_t mostFrames = 0;
    size_t mostBytes = 0;
};

TEST_F(NetWorkSocketFlood, ManySmallFramesAreHeldToTheFrameCap) {
    Listen(1);
    ConnectClient();
    engine::LogCapture log;
    // 30000 frames that do not open, with a good one after every 5000th and at the end.
    Bytes wire;
    std::vector<Message> good;
    const Bytes bad = BadFrame(2, 5);
    for (int i = 1; i <= 30000; ++i) {
        Append(wire, bad);
        if (i % 5000 == 0) {
            good.push_back({1, Bytes{static_cast<uint8_t>(i / 5000)}});
            Append(wire, ServerFrame(1, good.back().payload));
        }
    }
    ASSERT_TRUE(FloodAndDrain(wire, good.size()));
    EXPECT_LE(pausedAt, NetWorkSocket::MaxQueuedFrames);
    EXPECT_GE(pausedAt, NetWorkSocket::MaxQueuedFrames - NetWorkSocket::ReceiveBufferSize / 2 - 1);
    EXPECT_EQ(received, good);
    EXPECT_TRUE(log.HasError("checksum mismatch"));
    EXPECT_TRUE(log.HasError("more incoming frames dropped in this frame"));
    EXPECT_TRUE(client.IsConnected());
}

TEST_F(NetWorkSocketFlood, LargeFramesAreHeldToTheByteCap) {
    Listen(1);
    ConnectClient();
    engine::LogCapture log;
    // 16 MB of frames that do not open, then three good ones.
    Bytes wire;
    const Bytes bad = BadFrame(2, 60000);
    for (int i = 0; i < 280; ++i) Append(wire, bad);
    std::vector<Message> good;
    for (uint8_t i = 0; i < 3; ++i) {
        good.push_back({1, Bytes(300, i)});
        Append(wire, ServerFrame(1, good.back().payload, true));
    }
    ASSERT_TRUE(FloodAndDrain(wire, good.size()));
    EXPECT_LE(client.PendingBytes(), NetWorkSocket::MaxQueuedBytes);
    EXPECT_EQ(received, good);
    EXPECT_TRUE(client.IsConnected());
}

TEST_F(NetWorkSocketFlood, APeerClosingWhileReadingWaitsIsHeardOnceThereIsRoom) {
    Listen(1);
    ConnectClient();
    int closed = 0;
    auto onClosed = client.OnSocketClosed.Subscribe([&] { ++closed; });
    // Enough to fill the queue, little enough (80 kB) for the sockets' buffers to take the rest.
    Bytes wire;
    for (int i = 0; i < 3500; ++i) Append(wire, ServerFrame(1, Bytes{static_cast<uint8_t>(i)}));
    ASSERT_TRUE(server.Send(wire));
    ASSERT_TRUE(PumpUntil([] {}, [this] { return client.ReceivePaused(); }));
    server.CloseClient();
    ASSERT_TRUE(PumpUntil([this] { client.Update(); }, [&] { return closed == 1; }));
    // Every frame sent before the close came first.
    ASSERT_EQ(received.size(), 3500u);
    EXPECT_EQ(received.back().payload, Bytes{static_cast<uint8_t>(3499)});
    EXPECT_FALSE(client.IsConnected());
}

}  // namespace
}  // namespace Module
