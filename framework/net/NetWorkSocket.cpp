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
    // Under receiveLock: the frames in the queue and the bytes of their bodies.
    size_t queuedFrames = 0;
    size_t queuedBytes = 0;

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
        PushLocked(std::move(item));
    }

    // Under receiveLock.
    void PushLocked(Incoming item) {
        if (item.kind == Incoming::Kind::Frame) {
            ++queuedFrames;
            queuedBytes += item.body.size();
        }
        m_ReceiveQueue.push_back(std::move(item));
    }

    // Under receiveLock: the first item, or none.
    std::optional<Incoming> PopLocked() {
        if (m_ReceiveQueue.empty()) return std::nullopt;
        Incoming item = std::move(m_ReceiveQueue.front());
        m_ReceiveQueue.pop_front();
        if (item.kind == Incoming::Kind::Frame) {
            --queuedFrames;
            queuedBytes -= item.body.size();
        }
        return item;
    }

    // Under receiveLock: whether the queue stays within its caps whatever the next read brings.
    // One read of n bytes completes at most the waiting frame and n / 2 more (each at least its
    // length field), and adds at most the waiting frame's body and n bytes.
    bool HasRoomForARead() const {
        return queuedFrames + ReceiveBufferSize / 2 + 1 <= MaxQueuedFrames && queuedBytes + MaxFrameLength + ReceiveBufferSize <= MaxQueuedBytes;
    }
};

struct NetWorkSocket::Connection : std::enable_shared_from_this<Connection> {
    explicit Connection(std::shared_ptr<Shared> owner) : shared(std::move(owner)), socket(shared->io) {}

    std::shared_ptr<Shared> shared;
    tcp::socket socket;
    std::atomic<bool> open{false};
    // Under shared->receiveLock: no read is outstanding because the receive queue is full; the
    // main thread's dispatch starts the next read once there is room again.
    bool readPaused = false;

    // Worker thread only (one receive outstanding at a time).
    std::array<uint8_t, ReceiveBufferSize> m_ReceiveBuffer{};
    GameMemoryStream m_receiveStream;

    // Under sendLock.
    std::mutex sendLock;
    std::deque<std::vector<uint8_t>> m_SendQueue;
    bool sending = false;
    // The frame being written (worker thread only while sending).
    std::vector<uint8_t> inFlight;

    // Worker thread: the next read, or a pause while the queue has no room for what it may bring.
    void ReceiveNext() {
        {
            std::lock_guard guard(shared->receiveLock);
            if (!shared->HasRoomForARead()) {
                readPaused = true;
                return;
            }
        }
        ReceiveMsg();
    }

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
                for (auto& body : bodies) shared->PushLocked({Incoming::Kind::Frame, std::move(body), {}});
            }
        } catch (const std::exception& e) {
            MarkClosed(std::string("NetWorkSocket: receive failed: ") + e.what());
            return;
        }
        ReceiveNext();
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
            if (!error.empty()) shared->PushLocked({Incoming::Kind::Error, {}, std::move(error)});
            shared->PushLocked({Incoming::Kind::Closed, {}, {}});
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
        asio::post(shared_->io, [conn = m_Server] { conn->ReceiveNext(); });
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

size_t NetWorkSocket::PendingBytes() const {
    std::lock_guard guard(shared_->receiveLock);
    return shared_->queuedBytes;
}

bool NetWorkSocket::ReceivePaused() const {
    std::lock_guard guard(shared_->receiveLock);
    return m_Server && m_Server->readPaused;
}

void NetWorkSocket::Update() {
    m_ReceiveCount = 0;
    size_t dropped = 0;
    bool stop = false;
    while (!stop && m_ReceiveCount < MaxDispatchPerFrame) {
        std::optional<Incoming> item;
        {
            std::lock_guard guard(shared_->receiveLock);
            item = shared_->PopLocked();
        }
        if (!item) break;
        switch (item->kind) {
            case Incoming::Kind::Error:
                GameDebug::LogError(item->text);
                break;
            case Incoming::Kind::Closed:
                stop = !engine::Guarded("NetWorkSocket.OnSocketClosed", [&] { OnSocketClosed.Invoke(); });
                break;
            case Incoming::Kind::Frame: {
                uint16_t number = 0;
                std::vector<uint8_t> payload;
                try {
                    payload = OpenFrame(item->body, number);
                } catch (const std::exception& e) {
                    // Dropped; the frames behind it are still dispatched in this frame.
                    if (dropped++ == 0) GameDebug::LogError(std::string("NetWorkSocket: ") + e.what());
                    break;
                }
                ++m_ReceiveCount;
                stop = !engine::Guarded("NetWorkSocket", [&] { Raise(number, payload); });
                break;
            }
        }
    }
    if (dropped > 1) GameDebug::LogError("NetWorkSocket: " + std::to_string(dropped - 1) + " more incoming frames dropped in this frame");
    ResumeReceiving();
}

void NetWorkSocket::ResumeReceiving() {
    std::shared_ptr<Connection> conn;
    {
        std::lock_guard guard(shared_->receiveLock);
        if (!m_Server || !m_Server->readPaused || !shared_->HasRoomForARead()) return;
        m_Server->readPaused = false;
        conn = m_Server;
    }
    asio::post(shared_->io, [conn] {
        if (conn->open) conn->ReceiveMsg();
    });
}

std::vector<uint8_t> NetWorkSocket::OpenFrame(std::span<const uint8_t> body, uint16_t& number) {
    if (body.size() < 5) throw std::runtime_error("incoming frame too short (" + std::to_string(body.size()) + " bytes), dropped");
    number = static_cast<uint16_t>(body[0] | body[1] << 8);
    return MakeReceiveData(body.subspan(2));
}

void NetWorkSocket::Raise(uint16_t number, const std::vector<uint8_t>& payload) {
    char id[8];
    const auto end = std::to_chars(id, id + sizeof id, number).ptr;
    EventCenter::Dispatch<uint16_t, std::vector<uint8_t>>(std::string_view(id, static_cast<size_t>(end - id)), number, payload);
}

}  // namespace Module
