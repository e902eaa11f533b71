#include "framework/net/NetWorkSocket.h"

#ifndef ASIO_STANDALONE
#define ASIO_STANDALONE 1
#endif
#include <asio.hpp>

#include <array>
#include <atomic>
#include <charconv>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "framework/core/GameDebug.h"
#include "framework/events/EventCenter.h"
#include "framework/net/CompressTools.h"
#include "framework/net/Crc16.h"
#include "framework/net/GameEncryption.h"
#include "framework/net/GameMemoryStream.h"

// Threads. The caller's thread (the main thread) builds frames, connects and dispatches; every
// operation on a connected socket runs on the one worker thread that runs the io_context, so
// asio never sees one socket used from two threads. The two meet only in two places: a
// connection's send queue (under its send lock) and the receive queue (under the receive lock).
// The worker never logs (the log is main-thread only): its errors travel through the receive
// queue and Update writes them.

namespace Module {
namespace {

using asio::ip::tcp;

struct Incoming {
    enum class Kind : uint8_t { Frame, Error, Closed };
    Kind kind = Kind::Frame;
    std::vector<uint8_t> body;  // Frame: the L bytes after the length field
    std::string text;           // Error: the log entry
};

}  // namespace

struct NetWorkSocket::Shared {
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread worker;

    mutable std::mutex receiveLock;
    std::deque<Incoming> m_ReceiveQueue;

    void Start() {
        if (worker.joinable()) return;
        work.emplace(io.get_executor());
        worker = std::thread([this] { io.run(); });
    }

    // Lets the worker finish what is pending (every socket is closed by then) and joins it.
    void Stop() {
        if (!worker.joinable()) return;
        work.reset();
        worker.join();
    }

    void Push(Incoming item) {
        std::lock_guard guard(receiveLock);
        m_ReceiveQueue.push_back(std::move(item));
    }
};

struct NetWorkSocket::Connection : std::enable_shared_from_this<Connection> {
    explicit Connection(std::shared_ptr<Shared> owner) : shared(std::move(owner)), socket(shared->io) {}

    std::shared_ptr<Shared> shared;
    tcp::socket socket;
    std::atomic<bool> open{false};

    // Worker thread only (one receive outstanding at a time).
    std::array<uint8_t, ReceiveBufferSize> m_ReceiveBuffer{};
    GameMemoryStream m_receiveStream;

    // Under sendLock.
    std::mutex sendLock;
    std::deque<std::vector<uint8_t>> m_SendQueue;
    bool sending = false;
    // The frame being written (worker thread only while sending).
    std::vector<uint8_t> inFlight;

    void ReceiveMsg() {
        socket.async_read_some(asio::buffer(m_ReceiveBuffer),
                               [self = shared_from_this()](const std::error_code& ec, size_t n) { self->OnReceiveMsgFinish(ec, n); });
    }

    void OnReceiveMsgFinish(const std::error_code& ec, size_t n) {
        if (!open) return;  // closed by OnClose: nothing more is read
        if (ec || n == 0) {
            const bool peerClosed = !ec || ec == asio::error::eof;
            MarkClosed(peerClosed ? std::string() : "NetWorkSocket: receive failed: " + ec.message());
            return;
        }
        try {
            m_receiveStream.Write(std::span<const uint8_t>(m_ReceiveBuffer.data(), n));
            std::vector<std::vector<uint8_t>> bodies;
            SpitePackage(m_receiveStream, bodies);
            if (!bodies.empty()) {
                std::lock_guard guard(shared->receiveLock);
                for (auto& body : bodies) shared->m_ReceiveQueue.push_back({Incoming::Kind::Frame, std::move(body), {}});
            }
        } catch (const std::exception& e) {
            MarkClosed(std::string("NetWorkSocket: receive failed: ") + e.what());
            return;
        }
        ReceiveMsg();
    }

    // Takes the next queued frame and writes it whole; one write in flight at a time.
    void OnCheckSendQueue() {
        {
            std::lock_guard guard(sendLock);
            if (m_SendQueue.empty() || !open) {
                sending = false;
                if (!open) m_SendQueue.clear();
                return;
            }
            inFlight = std::move(m_SendQueue.front());
            m_SendQueue.pop_front();
        }
        Send();
    }

    void Send() {
        asio::async_write(socket, asio::buffer(inFlight),
                          [self = shared_from_this()](const std::error_code& ec, size_t n) { self->OnSend(ec, n); });
    }

    // A failed write starts no further frame; the next SendData starts the queue again.
    void OnSend(const std::error_code& ec, size_t) {
        if (ec) {
            if (open) shared->Push({Incoming::Kind::Error, {}, "NetWorkSocket: send failed: " + ec.message()});
            std::lock_guard guard(sendLock);
            sending = false;
            return;
        }
        OnCheckSendQueue();
    }

    // Worker thread: the peer closed or a receive failed. Tells the game once.
    void MarkClosed(std::string error) {
        if (!open.exchange(false)) return;
        {
            std::lock_guard guard(shared->receiveLock);
            if (!error.empty()) shared->m_ReceiveQueue.push_back({Incoming::Kind::Error, {}, std::move(error)});
            shared->m_ReceiveQueue.push_back({Incoming::Kind::Closed, {}, {}});
        }
        Close();
    }

    // Worker thread.
    void Close() {
        std::error_code ignored;
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        std::lock_guard guard(sendLock);
        m_SendQueue.clear();
    }
};

NetWorkSocket::NetWorkSocket() : shared_(std::make_shared<Shared>()) {}

NetWorkSocket::~NetWorkSocket() {
    OnClose();
    shared_->Stop();
    m_Server.reset();
}

AsyncLoadProcess NetWorkSocket::Init(std::string_view IP, int32_t Port) {
    AsyncLoadProcess process;
    Connect(IP, Port);
    process.SetComplete();
    return process;
}

bool NetWorkSocket::Connect(std::string_view ip, int32_t port) {
    if (IsConnected()) return false;
    try {
        std::error_code ec;
        const asio::ip::address_v4 address = asio::ip::make_address_v4(std::string(ip), ec);
        if (ec) throw std::invalid_argument("not a numeric IPv4 address: " + ec.message());
        if (port < 0 || port > 65535) throw std::out_of_range("port out of range");
        shared_->Start();
        m_Server = std::make_shared<Connection>(shared_);
        m_Server->socket.open(tcp::v4());
        m_Server->socket.connect(tcp::endpoint(address, static_cast<uint16_t>(port)));
        m_Server->open = true;
        asio::post(shared_->io, [conn = m_Server] { conn->ReceiveMsg(); });
        return true;
    } catch (const std::exception& e) {
        m_Server.reset();
        GameDebug::LogError(std::string("连接失败") + e.what());
        return false;
    }
}

void NetWorkSocket::SendData(std::span<const uint8_t> buffer) {
    std::vector<uint8_t> frame;
    try {
        frame = MakeSendData(buffer);
    } catch (const std::exception& e) {
        GameDebug::LogError(std::string("NetWorkSocket: frame refused: ") + e.what());
        return;
    }
    if (!IsConnected()) {
        GameDebug::LogError("NetWorkSocket: not connected, frame dropped");
        return;
    }
    const std::shared_ptr<Connection> conn = m_Server;
    bool start = false;
    {
        std::lock_guard guard(conn->sendLock);
        conn->m_SendQueue.push_back(std::move(frame));
        start = !conn->sending;
        conn->sending = true;
    }
    if (start) asio::post(shared_->io, [conn] { conn->OnCheckSendQueue(); });
}

void NetWorkSocket::OnClose() {
    if (!IsConnected()) return;
    m_Server->open = false;
    asio::post(shared_->io, [conn = m_Server] { conn->Close(); });
}

bool NetWorkSocket::IsConnected() const { return m_Server && m_Server->open; }

size_t NetWorkSocket::PendingCount() const {
    std::lock_guard guard(shared_->receiveLock);
    return shared_->m_ReceiveQueue.size();
}

void NetWorkSocket::Update() {
    m_ReceiveCount = 0;
    while (m_ReceiveCount < MaxDispatchPerFrame) {
        Incoming item;
        {
            std::lock_guard guard(shared_->receiveLock);
            if (shared_->m_ReceiveQueue.empty()) return;
            item = std::move(shared_->m_ReceiveQueue.front());
            shared_->m_ReceiveQueue.pop_front();
        }
        switch (item.kind) {
            case Incoming::Kind::Error:
                GameDebug::LogError(item.text);
                break;
            case Incoming::Kind::Closed:
                if (!engine::Guarded("NetWorkSocket.OnSocketClosed", [&] { OnSocketClosed.Invoke(); })) return;
                break;
            case Incoming::Kind::Frame:
                ++m_ReceiveCount;
                if (!engine::Guarded("NetWorkSocket", [&] { DispatchFrame(item.body); })) return;
                break;
        }
    }
}

void NetWorkSocket::DispatchFrame(const std::vector<uint8_t>& body) {
    if (body.size() < 5) throw std::runtime_error("incoming frame too short (" + std::to_string(body.size()) + " bytes), dropped");
    const auto number = static_cast<uint16_t>(body[0] | body[1] << 8);
    const std::vector<uint8_t> payload = MakeReceiveData(std::span(body).subspan(2));
    char id[8];
    const auto end = std::to_chars(id, id + sizeof id, number).ptr;
    EventCenter::Dispatch<uint16_t, std::vector<uint8_t>>(std::string_view(id, static_cast<size_t>(end - id)), number, payload);
}

std::vector<uint8_t> NetWorkSocket::MakeSendData(std::span<const uint8_t> buffer) {
    const bool compressed = buffer.size() > CompressAbove;
    const std::vector<uint8_t> cipher =
        compressed ? GameEncryption::AESEncryptionByte(CompressTools::ZlibCompress(buffer, CompressLevel)) : GameEncryption::AESEncryptionByte(buffer);
    if (cipher.size() + 3 > MaxFrameLength)
        throw std::length_error("payload too large for one frame (" + std::to_string(cipher.size()) + " enciphered bytes, at most " +
                                std::to_string(MaxFrameLength - 3) + ")");
    GameMemoryStream frame;
    frame.WriteUshort(static_cast<uint16_t>(cipher.size() + 3));
    frame.WriteByte(compressed ? 1 : 0);
    frame.WriteUshort(Crc16::CalculateCrc16(cipher));
    frame.Write(cipher);
    return frame.ToArray();
}

void NetWorkSocket::SpitePackage(GameMemoryStream& stream, std::vector<std::vector<uint8_t>>& bodies) {
    const std::span<const uint8_t> data = stream.Data();
    size_t offset = 0;
    while (data.size() - offset >= 2) {
        const size_t length = static_cast<size_t>(data[offset] | data[offset + 1] << 8);
        if (data.size() - offset - 2 < length) break;
        bodies.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(offset + 2), data.begin() + static_cast<std::ptrdiff_t>(offset + 2 + length));
        offset += 2 + length;
    }
    if (offset == 0) {
        stream.SetPosition(stream.Length());
        return;
    }
    const std::vector<uint8_t> rest(data.begin() + static_cast<std::ptrdiff_t>(offset), data.end());
    stream.SetLength(0);
    stream.SetPosition(0);
    stream.Write(rest);
}

std::vector<uint8_t> NetWorkSocket::MakeReceiveData(std::span<const uint8_t> rest) {
    if (rest.size() < 3) throw std::runtime_error("incoming frame too short, dropped");
    const uint8_t flag = rest[0];
    const auto checksum = static_cast<uint16_t>(rest[1] | rest[2] << 8);
    const std::span<const uint8_t> cipher = rest.subspan(3);
    if (Crc16::CalculateCrc16(cipher) != checksum) throw std::runtime_error("incoming frame checksum mismatch, dropped");
    std::vector<uint8_t> plain = GameEncryption::AESDecryptionByte(cipher);
    if (flag == 1) plain = CompressTools::ZlibDecompress(plain, MaxInflatedPayload);
    return plain;
}

}  // namespace Module
