#pragma once
// The frame of the TCP client's tests: the client, a frame server on 127.0.0.1 and the messages
// the client raised, recorded by message number.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FrameServer.h"
#include "framework/core/ContentSettings.h"
#include "framework/events/EventCenter.h"
#include "framework/net/GameEncryption.h"
#include "framework/net/NetWorkSocket.h"

namespace Module::test {

struct Message {
    uint16_t number;
    Bytes payload;
    bool operator==(const Message&) const = default;
};

class NetWorkSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        ContentSettings::SetFile(TOMB_SOURCE_DIR "/content/settings.json");
        GameEncryption::AesKey();  // read the setting here, before the peer's thread uses the key
    }
    void TearDown() override {
        subscriptions.clear();
        EventCenter::Reset();
        GameEncryption::ResetAesKey();
        ContentSettings::Reset();
    }

    // Records every message raised under the decimal ID of `number`.
    void Listen(uint16_t number) {
        subscriptions.push_back(EventCenter::Subscribe<uint16_t, Bytes>(
            std::to_string(number), [this](uint16_t n, const Bytes& payload) { received.push_back({n, payload}); }));
    }

    void ConnectClient() {
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
        ASSERT_TRUE(server.Accept());
    }

    bool PumpUntilReceived(size_t count) {
        return PumpUntil([this] { client.Update(); }, [this, count] { return received.size() >= count; });
    }
    bool WaitPending(size_t count) {
        return PumpUntil([] {}, [this, count] { return client.PendingCount() >= count; });
    }

    FrameServer server;
    NetWorkSocket client;
    std::vector<Message> received;
    std::vector<Subscription> subscriptions;
};

}  // namespace Module::test
