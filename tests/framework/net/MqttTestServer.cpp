/*
 * Accepts MQTT clients on a loopback port and answers their packets from one poll loop. Bytes from
 * a socket collect in the session's buffer, Run cuts whole packets out of it, and Handle decodes
 * them and writes the replies. Test threads reach the loop through flags guarded by mutex_ and a
 * byte in the wake pipe, and they read copies of what it recorded. While the loop runs, only its
 * thread adds, closes or removes sessions, so it can use one without holding mutex_.
 */
#include "MqttTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <set>
#include <stdexcept>

namespace Module::Testing {
namespace {

// Encodes a packet's remaining length, seven bits a byte with the low group first; the top bit
// says that another byte follows. 321 is 2 * 128 + 65, so it becomes 0xC1 0x02. The do-while gives
// zero one byte too, which a packet without a body needs.
std::string Length(size_t n) {
    std::string out;
    do {
        uint8_t byte = n % 128;
        n /= 128;
        if (n > 0) byte |= 0x80;
        out.push_back(static_cast<char>(byte));
    } while (n > 0);
    return out;
}

std::string Packet(uint8_t header, const std::string& body) { return std::string(1, static_cast<char>(header)) + Length(body.size()) + body; }

std::string U16(uint16_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)}; }

std::string Text(const std::string& s) { return U16(static_cast<uint16_t>(s.size())) + s; }

// Reads a 16-bit value or a length-prefixed text at `at`, moving it on; false past the end.
bool ReadU16(const std::string& b, size_t& at, uint16_t& v) {
    if (at + 2 > b.size()) return false;
    v = static_cast<uint16_t>((static_cast<uint8_t>(b[at]) << 8) | static_cast<uint8_t>(b[at + 1]));
    at += 2;
    return true;
}
bool ReadText(const std::string& b, size_t& at, std::string& s) {
    uint16_t n = 0;
    if (!ReadU16(b, at, n) || at + n > b.size()) return false;
    s = b.substr(at, n);
    at += n;
    return true;
}

}  // namespace

struct MqttTestServer::Session {
    int fd = -1;
    std::string buffer;
    std::set<uint16_t> inboundQos2;  // ids received at QoS 2 and not yet released
    // Keeps two packets from mixing when Send on a test thread meets a reply from the server
    // thread. Send takes it while holding mutex_, so code that holds it must not lock mutex_.
    std::mutex writeMutex;
};

MqttTestServer::MqttTestServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 8) != 0)
        throw std::runtime_error("test server: cannot listen");
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    if (::pipe2(wakeFds_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("test server: no pipe");
    // Started last, because Run uses the listening socket and the pipe at once.
    thread_ = std::thread([this] { Run(); });
}

MqttTestServer::~MqttTestServer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    (void)!::write(wakeFds_[1], "x", 1);
    // Joined before the descriptors are closed, as the loop may still be polling them; afterwards
    // sessions_ needs no lock.
    thread_.join();
    for (auto& s : sessions_) ::close(s->fd);
    ::close(listenFd_);
    ::close(wakeFds_[0]);
    ::close(wakeFds_[1]);
}

void MqttTestServer::SetHandler(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

void MqttTestServer::Write(Session& session, const std::string& bytes) {
    std::lock_guard lock(session.writeMutex);
    size_t done = 0;
    while (done < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed peer into an error instead of a SIGPIPE, which would end the test process.
        const ssize_t n = ::send(session.fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

void MqttTestServer::Send(const std::string& topic, const std::string& payload, int qos) {
    // Held through the writes so that Run cannot close or remove a session meanwhile.
    // Subscriptions are not remembered, so a client gets the message whatever it subscribed to.
    std::lock_guard lock(mutex_);
    for (auto& session : sessions_) {
        std::string body = Text(topic);
        // A packet id is present only at QoS 1 and 2. The QoS goes into bits 1 and 2 of the
        // header: QoS 1 gives 0x32, QoS 2 gives 0x34.
        if (qos > 0) body += U16(nextId_++);
        body += payload;
        Write(*session, Packet(static_cast<uint8_t>(0x30 | (qos << 1)), body));
    }
}

void MqttTestServer::DropConnections() {
    {
        std::lock_guard lock(mutex_);
        // Only a request: Run closes the sockets on its own thread, so OpenConnections() may still
        // count them just after this returns.
        dropRequested_ = true;
    }
    (void)!::write(wakeFds_[1], "x", 1);
}

std::vector<MqttTestServer::Publication> MqttTestServer::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

int MqttTestServer::CountOn(const std::string& topic) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& p : received_) n += p.topic == topic ? 1 : 0;
    return n;
}

std::vector<MqttTestServer::ConnectRecord> MqttTestServer::Connects() const {
    std::lock_guard lock(mutex_);
    return connects_;
}

int MqttTestServer::Disconnects() const {
    std::lock_guard lock(mutex_);
    return disconnects_;
}

int MqttTestServer::OpenConnections() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(sessions_.size());
}

void MqttTestServer::Run() {
    for (;;) {
        // Slots 0 and 1 are the listener and the wake pipe; sessions start at 2. A client accepted
        // below is first polled in the next round.
        std::vector<pollfd> fds{{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
            if (dropRequested_) {
                dropRequested_ = false;
                for (auto& s : sessions_) ::close(s->fd);
                sessions_.clear();
            }
            for (auto& s : sessions_) fds.push_back({s->fd, POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), 200) < 0) continue;
        if (fds[1].revents & POLLIN) {
            char drain[16];
            // The pipe does not block, so reading stops once it is empty. A byte left in it would
            // make the next poll return at once.
            while (::read(wakeFds_[0], drain, sizeof drain) > 0) {
            }
        }
        if (fds[0].revents & POLLIN) {
            const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                auto session = std::make_unique<Session>();
                session->fd = fd;
                std::lock_guard lock(mutex_);
                sessions_.push_back(std::move(session));
            }
        }
        for (size_t i = 2; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Session* session = nullptr;
            {
                // The pointer stays valid after the lock is released: the unique_ptr keeps the
                // session in place when the vector grows, and only this thread removes sessions.
                std::lock_guard lock(mutex_);
                for (auto& s : sessions_)
                    if (s->fd == fds[i].fd) session = s.get();
            }
            if (session == nullptr) continue;
            char chunk[4096];
            const ssize_t n = ::recv(session->fd, chunk, sizeof chunk, 0);
            bool closed = n <= 0;
            if (!closed) session->buffer.append(chunk, static_cast<size_t>(n));
            // Complete packets: header byte, remaining length, body.
            while (!closed && session->buffer.size() >= 2) {
                size_t length = 0, at = 1, shift = 0;
                bool complete = false;
                // The length takes at most four bytes, at positions 1 to 4. For 0xC1 0x02 this
                // adds 65 and 2 << 7, giving 321, and leaves `at` at 3, where the body begins.
                while (at < session->buffer.size() && at < 5) {
                    const uint8_t byte = static_cast<uint8_t>(session->buffer[at++]);
                    length |= static_cast<size_t>(byte & 0x7F) << shift;
                    shift += 7;
                    if (!(byte & 0x80)) {
                        complete = true;
                        break;
                    }
                }
                if (!complete || session->buffer.size() < at + length) break;
                const uint8_t header = static_cast<uint8_t>(session->buffer[0]);
                const std::string body = session->buffer.substr(at, length);
                session->buffer.erase(0, at + length);
                // DISCONNECT gets no reply. Only this packet counts in disconnects_; a dropped or
                // broken connection does not.
                if ((header >> 4) == 14) {
                    std::lock_guard lock(mutex_);
                    ++disconnects_;
                    closed = true;
                    break;
                }
                Handle(*session, header, body);
            }
            if (closed) {
                std::lock_guard lock(mutex_);
                ::close(session->fd);
                std::erase_if(sessions_, [&](const auto& s) { return s.get() == session; });
            }
        }
    }
}

void MqttTestServer::Handle(Session& session, uint8_t header, const std::string& body) {
    const int type = header >> 4;
    size_t at = 0;
    switch (type) {
        case 1: {  // CONNECT
            ConnectRecord record;
            uint16_t keepAlive = 0;
            ReadText(body, at, record.protocol);
            const uint8_t level = at < body.size() ? static_cast<uint8_t>(body[at++]) : 0;
            const uint8_t flags = at < body.size() ? static_cast<uint8_t>(body[at++]) : 0;
            record.level = level;
            ReadU16(body, at, keepAlive);
            ReadText(body, at, record.clientId);
            std::string ignored;
            // The will topic and message stand before the user name and password, so they must be
            // read although they are not kept.
            if (flags & 0x04) {
                ReadText(body, at, ignored);
                ReadText(body, at, ignored);
            }
            if (flags & 0x80) ReadText(body, at, record.userName);
            if (flags & 0x40) ReadText(body, at, record.password);
            {
                // Recorded before the CONNACK goes out, so a client that has its answer finds its
                // record in Connects().
                std::lock_guard lock(mutex_);
                connects_.push_back(record);
            }
            Write(session, Packet(0x20, std::string{0, 0}));
            break;
        }
        case 3: {  // PUBLISH
            Publication p;
            p.qos = (header >> 1) & 3;
            p.retain = header & 1;
            uint16_t id = 0;
            ReadText(body, at, p.topic);
            if (p.qos > 0) ReadU16(body, at, id);
            p.payload = body.substr(at);
            bool fresh = true;
            if (p.qos == 1) Write(session, Packet(0x40, U16(id)));
            if (p.qos == 2) {
                // A resent QoS 2 publication has an id that is still in the set: it gets its
                // PUBREC again but is neither recorded nor handed on. PUBREL frees the id for a
                // new message.
                fresh = session.inboundQos2.insert(id).second;
                Write(session, Packet(0x50, U16(id)));
            }
            if (!fresh) break;
            Handler handler;
            {
                std::lock_guard lock(mutex_);
                received_.push_back(p);
                // Copied so that it runs without mutex_, which is not recursive: a handler that
                // answers with Send would otherwise deadlock.
                handler = handler_;
            }
            if (handler) handler(*this, p);
            break;
        }
        case 5: {  // PUBREC of our QoS 2 publication
            uint16_t id = 0;
            ReadU16(body, at, id);
            Write(session, Packet(0x62, U16(id)));
            break;
        }
        case 6: {  // PUBREL
            uint16_t id = 0;
            ReadU16(body, at, id);
            session.inboundQos2.erase(id);
            Write(session, Packet(0x70, U16(id)));
            break;
        }
        case 8: {  // SUBSCRIBE
            uint16_t id = 0;
            ReadU16(body, at, id);
            // Each topic is followed by one byte with the QoS asked for, and that byte is granted
            // as it stands.
            std::string granted;
            std::string topic;
            while (ReadText(body, at, topic) && at < body.size()) granted.push_back(body[at++]);
            Write(session, Packet(0x90, U16(id) + granted));
            break;
        }
        case 12:  // PINGREQ
            Write(session, Packet(0xD0, std::string()));
            break;
        default:  // PUBACK, PUBCOMP and anything else need no answer
            break;
    }
}

}  // namespace Module::Testing
