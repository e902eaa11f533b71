#pragma once
// The test side of the TCP frames: a one-connection server on 127.0.0.1 (an ephemeral port)
// with blocking calls that each give up after a deadline, and the frame writer and reader of
// the server's end. The server closes everything when it ends.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Module::test {

using Bytes = std::vector<uint8_t>;

// The longest any single wait of these tests may take before the test fails instead of hanging.
inline constexpr std::chrono::seconds Deadline{20};

class FrameServer {
public:
    FrameServer();
    ~FrameServer();
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    int32_t Port() const { return port_; }
    // Accepts the next connection (closing the previous one); false after the deadline.
    bool Accept();
    // Writes all bytes (TCP_NODELAY, so small writes leave at once); false when the client took
    // nothing for the deadline.
    bool Send(std::span<const uint8_t> bytes);
    // Reads exactly n bytes; none after the deadline or when the client closed first.
    std::optional<Bytes> Receive(size_t n);
    // Reads `count` whole client frames (each its length field and body); what arrived in time.
    Bytes ReceiveFrames(size_t count);
    // Reads until the client closes or `quiet` passes with nothing new; everything read.
    Bytes ReceiveUntilQuiet(std::chrono::milliseconds quiet);
    // Closes the accepted connection.
    void CloseClient();
    // Stops listening (a later connect to the port is refused).
    void StopListening();

private:
    int listen_ = -1;
    int client_ = -1;
    int32_t port_ = 0;
};

// An incoming frame as a server writes it: length, message number, flag, CRC, ciphertext.
Bytes ServerFrame(uint16_t number, std::span<const uint8_t> payload, bool compress = false);
// The payloads of the client's outgoing frames in `bytes`; a frame that does not check out (bad
// CRC, bad length, bad cipher, a flag that does not match the size) fails the current test.
std::vector<Bytes> ReadClientFrames(std::span<const uint8_t> bytes);

// Calls `step` (one frame) until `done` answers true; false after the deadline.
bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done);

}  // namespace Module::test
