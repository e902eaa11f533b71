#pragma once
// The framework's client for a binary request/response protocol over one TCP connection.
//
// Outgoing frame (little-endian): u16 length (bytes after it), u8 compressed flag (payload above
// 200 bytes, zlib level 1), u16 Crc16 of the ciphertext, GameEncryption AES ciphertext.
// Incoming frame: u16 length L, u16 message number, u8 flag (1: inflate after deciphering),
// u16 Crc16 of the ciphertext, ciphertext of L - 5 bytes.
// The frames are obfuscated, not secure: one fixed key, no integrity beyond a CRC.
//
// Threads: sends and receives complete on one worker thread of the client. Received frames wait
// in a queue under a lock; Update(), called once per frame on the main thread, raises at most six
// of them on the event bus under the decimal text of its message number, with (uint16_t message
// number, std::vector<uint8_t> payload), outside the lock. Everything else is main-thread only
// too. Handlers may call SendData, Connect and OnClose, but must not destroy the client.
//
// The receive queue is capped (MaxQueuedFrames frames, MaxQueuedBytes bytes of bodies): while it
// has no room for what one more read may bring, the worker stops reading, so a peer that sends
// faster than the game dispatches is held back by TCP's own flow control, and nothing is lost;
// Update starts reading again once the queue has room. A peer's close is noticed only then.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "framework/core/Delegate.h"
#include "framework/time/AsyncLoadProcess.h"

namespace Module {

class GameMemoryStream;

class NetWorkSocket {
public:
    static constexpr size_t ReceiveBufferSize = 2048;     // m_ReceiveBuffer
    static constexpr int32_t MaxDispatchPerFrame = 6;
    static constexpr size_t CompressAbove = 200;          // payload bytes sent uncompressed at most
    static constexpr int32_t CompressLevel = 1;
    static constexpr size_t MaxInflatedPayload = 1 << 20; // an incoming payload inflates to at most this
    static constexpr size_t MaxFrameLength = 65535;       // the u16 length field
    static constexpr size_t MaxQueuedFrames = 4096;       // received frames waiting for Update at most
    static constexpr size_t MaxQueuedBytes = 4 << 20;     // bytes of their bodies at most

    NetWorkSocket();
    // Closes the connection and waits for the worker thread to finish its completions.
    ~NetWorkSocket();
    NetWorkSocket(const NetWorkSocket&) = delete;
    NetWorkSocket& operator=(const NetWorkSocket&) = delete;

    // Start-up-step form: Connect, then a progress object marked done whatever the outcome.
    AsyncLoadProcess Init(std::string_view IP, int32_t Port);
    // Connects to a numeric IPv4 address, blocking until connected or failed. False (nothing
    // changes) while connected; false with "连接失败" and the reason in the error log on failure.
    bool Connect(std::string_view ip, int32_t port);
    // Frames the payload and queues it; frames leave one at a time in call order. A payload whose
    // frame would not fit the 16-bit length, or a call without a connection, is logged and dropped.
    void SendData(std::span<const uint8_t> buffer);
    // Shuts the connection down in both directions and closes it; nothing without one. Frames
    // already received are still dispatched.
    void OnClose();
    // True from a successful Connect until OnClose, the peer's close or a receive error.
    bool IsConnected() const;

    // The per-frame dispatch (main thread): worker errors are written to the log, then received
    // frames are opened and raised until six were raised. A frame that fails to open (too short,
    // CRC mismatch, bad cipher, bad or oversized zlib stream) is dropped and does not count: the
    // first in a frame is logged with its reason, the rest as a count. A failing handler is
    // logged and ends this frame's dispatching; the rest waits for the next frame. Reading starts
    // again when it waited for room in the queue.
    void Update();
    // Messages dispatched in the current frame.
    int32_t ReceiveCount() const { return m_ReceiveCount; }
    // Received frames (and close notices) not yet dispatched.
    size_t PendingCount() const;
    // Bytes of the received frame bodies not yet dispatched.
    size_t PendingBytes() const;
    // True while the connection does not read because the receive queue is full.
    bool ReceivePaused() const;

    // Joinable event; the client never raises it.
    Delegate<> OnSocketNetComplete;
    // Raised from Update (in order with the frames received before it) when the peer closed the
    // connection or a receive failed; a new Connect works from then on. Not raised by OnClose.
    Delegate<> OnSocketClosed;

    // The frame codec, for tests and tools.
    // An outgoing frame for the payload; throws std::length_error when it would not fit.
    static std::vector<uint8_t> MakeSendData(std::span<const uint8_t> buffer);
    // Cuts whole frames off the front of the received bytes: each body (the L bytes after the
    // length field) is appended to `bodies`; an incomplete frame stays in the stream, moved to
    // its start, with the position at its end ready for the next bytes.
    static void SpitePackage(GameMemoryStream& stream, std::vector<std::vector<uint8_t>>& bodies);
    // The payload of an incoming body after its message number (flag, checksum, ciphertext);
    // throws std::runtime_error when it does not open.
    static std::vector<uint8_t> MakeReceiveData(std::span<const uint8_t> rest);

private:
    struct Shared;
    struct Connection;

    // The payload of a frame body, its message number in `number`; throws when it does not open.
    static std::vector<uint8_t> OpenFrame(std::span<const uint8_t> body, uint16_t& number);
    static void Raise(uint16_t number, const std::vector<uint8_t>& payload);
    // Starts the paused reading again when the queue has room.
    void ResumeReceiving();

    std::shared_ptr<Shared> shared_;
    std::shared_ptr<Connection> m_Server;
    int32_t m_ReceiveCount = 0;
};

}  // namespace Module
