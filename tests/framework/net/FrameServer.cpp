/*
 * Plays the server's end of the TCP protocol with plain sockets. Accept has to succeed before the
 * sending and receiving calls have a connection to work on. Payloads are compressed first if at
 * all, then encrypted, and the CRC covers the ciphertext. The two directions differ: ServerFrame
 * puts a message number after the length, while the client frames that ReadClientFrames takes
 * apart have none.
 */
#include "FrameServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "framework/net/CompressTools.h"
#include "framework/net/Crc16.h"
#include "framework/net/GameEncryption.h"
#include "framework/net/GameMemoryStream.h"

namespace Module::test {
namespace {

// Never negative, because poll takes a negative timeout as "wait forever". At 0 it looks once and
// returns.
int MillisLeft(std::chrono::steady_clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

bool WaitReadable(int fd, int millis) {
    pollfd p{fd, POLLIN, 0};
    // poll also reports 1 for a hang-up or an error, so a closed client is noticed at once by the
    // recv that follows and not only at the deadline.
    return ::poll(&p, 1, millis) == 1;
}

}  // namespace

FrameServer::FrameServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listen_ < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname reads back below. Test processes
    // running side by side therefore do not compete for one number.
    addr.sin_port = 0;
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 4) != 0)
        throw std::runtime_error("bind/listen failed");
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
}

FrameServer::~FrameServer() {
    CloseClient();
    StopListening();
}

bool FrameServer::Accept() {
    // The old connection goes even when no new one arrives, so after a false there is no client.
    CloseClient();
    if (listen_ < 0 || !WaitReadable(listen_, static_cast<int>(std::chrono::milliseconds(Deadline).count()))) return false;
    client_ = ::accept(listen_, nullptr, nullptr);
    if (client_ < 0) return false;
    const int one = 1;
    ::setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // A client that stops reading makes Send give up at the deadline instead of hanging.
    const timeval deadline{static_cast<time_t>(Deadline.count()), 0};
    ::setsockopt(client_, SOL_SOCKET, SO_SNDTIMEO, &deadline, sizeof deadline);
    return true;
}

bool FrameServer::Send(std::span<const uint8_t> bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, so the loop goes on from what was sent.
        // MSG_NOSIGNAL turns a closed peer into an error result; without it SIGPIPE could end the
        // test process. The send timeout holds for one call, so a slow reader that keeps taking
        // bytes can stretch the total.
        const ssize_t n = ::send(client_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

std::optional<Bytes> FrameServer::Receive(size_t n) {
    // One end time covers the whole read, so bytes that trickle in do not extend it. With n of 0
    // the loop is skipped and an empty result comes back at once.
    const auto end = std::chrono::steady_clock::now() + Deadline;
    Bytes out(n);
    size_t got = 0;
    while (got < n) {
        if (!WaitReadable(client_, MillisLeft(end))) return std::nullopt;
        const ssize_t r = ::recv(client_, out.data() + got, n - got, 0);
        if (r <= 0) return std::nullopt;
        got += static_cast<size_t>(r);
    }
    return out;
}

Bytes FrameServer::ReceiveFrames(size_t count) {
    Bytes out;
    for (size_t i = 0; i < count; ++i) {
        const auto head = Receive(2);
        if (!head) break;
        // The length is little-endian and does not count its own two bytes: 0x13 0x00 asks for 19
        // more, the flag, the CRC and 16 bytes of ciphertext. A header whose body does not arrive
        // is left out of the result.
        const auto body = Receive(static_cast<size_t>((*head)[0] | (*head)[1] << 8));
        if (!body) break;
        out.insert(out.end(), head->begin(), head->end());
        out.insert(out.end(), body->begin(), body->end());
    }
    return out;
}

Bytes FrameServer::ReceiveUntilQuiet(std::chrono::milliseconds quiet) {
    const auto end = std::chrono::steady_clock::now() + Deadline;
    Bytes out;
    uint8_t chunk[4096];
    // The quiet time starts anew with each chunk, while the end time bounds a client that never
    // stops sending.
    while (MillisLeft(end) > 0 && WaitReadable(client_, static_cast<int>(quiet.count()))) {
        const ssize_t r = ::recv(client_, chunk, sizeof chunk, 0);
        if (r <= 0) break;
        out.insert(out.end(), chunk, chunk + r);
    }
    return out;
}

void FrameServer::CloseClient() {
    if (client_ >= 0) ::close(client_);
    // The -1 makes a second call harmless. Otherwise it could close an unrelated descriptor that
    // has been given the same number.
    client_ = -1;
}

void FrameServer::StopListening() {
    if (listen_ >= 0) ::close(listen_);
    listen_ = -1;
}

Bytes ServerFrame(uint16_t number, std::span<const uint8_t> payload, bool compress) {
    const Bytes cipher = GameEncryption::AESEncryptionByte(compress ? CompressTools::ZlibCompress(payload, 6) : Bytes(payload.begin(), payload.end()));
    GameMemoryStream s;
    // The 5 is the number (2), the flag (1) and the CRC (2). A 20-byte uncompressed payload
    // becomes 32 bytes of ciphertext, so the field says 37 and the frame takes 39 bytes.
    s.WriteUshort(static_cast<uint16_t>(cipher.size() + 5));
    s.WriteUshort(number);
    s.WriteByte(compress ? 1 : 0);
    s.WriteUshort(Crc16::CalculateCrc16(cipher));
    s.Write(cipher);
    return s.ToArray();
}

std::vector<Bytes> ReadClientFrames(std::span<const uint8_t> bytes) {
    std::vector<Bytes> payloads;
    GameMemoryStream s(bytes);
    while (s.Position() < s.Length()) {
        const uint16_t length = s.ReadUshort();
        const int32_t flag = s.ReadByte();
        const uint16_t crc = s.ReadUshort();
        // The 3 is the flag and the CRC. The check must come before the buffer is made, since
        // length - 3u would wrap to a huge size for a length below 3. After a bad length the next
        // frame cannot be found, so the reading ends here.
        if (length < 3 || s.Position() + (length - 3) > s.Length()) {
            ADD_FAILURE() << "frame " << payloads.size() << " has a bad length " << length;
            return payloads;
        }
        Bytes cipher(length - 3u);
        s.Read(cipher);
        EXPECT_EQ(Crc16::CalculateCrc16(cipher), crc) << "frame " << payloads.size();
        Bytes plain = GameEncryption::AESDecryptionByte(cipher);
        if (flag == 1) plain = CompressTools::ZlibDecompress(plain, 1 << 20);
        // The client is expected to compress payloads of more than 200 bytes: 200 go out with flag
        // 0, 201 with flag 1. The size compared is the one after unpacking.
        EXPECT_EQ(flag, plain.size() > 200 ? 1 : 0) << "frame " << payloads.size();
        payloads.push_back(std::move(plain));
    }
    return payloads;
}

bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + Deadline;
    // The condition is tested before the clock, so a step that finishes the job late still counts,
    // and nothing is stepped if it already holds. The short sleep leaves time for the socket
    // traffic between steps.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace Module::test
