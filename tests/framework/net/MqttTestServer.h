#pragma once
// A small MQTT 3.1 server on 127.0.0.1 that plays the game server's part: it accepts
// connections (CONNECT/CONNACK), takes publications at any QoS (PUBREC/PUBREL/PUBCOMP for
// QoS 2), answers SUBSCRIBE, PINGREQ and DISCONNECT, and lets the test answer or push messages
// on the connection. It runs on a thread of its own; everything it records is read under a lock.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Module::Testing {

class MqttTestServer {
public:
    struct Publication {
        std::string topic;
        std::string payload;
        int qos = 0;
        bool retain = false;
    };
    struct ConnectRecord {
        std::string protocol;
        int level = 0;
        std::string clientId;
        std::string userName;
        std::string password;
    };
    // Called on the server's thread for each new publication (a QoS 2 duplicate is not new).
    using Handler = std::function<void(MqttTestServer& server, const Publication& publication)>;

    MqttTestServer();
    ~MqttTestServer();
    MqttTestServer(const MqttTestServer&) = delete;
    MqttTestServer& operator=(const MqttTestServer&) = delete;

    uint16_t port() const { return port_; }
    void SetHandler(Handler handler);
    // Sends a publication to every connected client (from any thread).
    void Send(const std::string& topic, const std::string& payload, int qos = 0);
    // Closes every connection without a word.
    void DropConnections();

    std::vector<Publication> Received() const;
    int CountOn(const std::string& topic) const;
    std::vector<ConnectRecord> Connects() const;
    int Disconnects() const;
    int OpenConnections() const;

private:
    struct Session;
    void Run();
    void Handle(Session& session, uint8_t header, const std::string& body);
    void Write(Session& session, const std::string& bytes);

    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};
    uint16_t port_ = 0;
    bool stop_ = false;
    mutable std::mutex mutex_;
    Handler handler_;
    std::vector<std::unique_ptr<Session>> sessions_;
    std::vector<Publication> received_;
    std::vector<ConnectRecord> connects_;
    int disconnects_ = 0;
    bool dropRequested_ = false;
    uint16_t nextId_ = 1;
    std::thread thread_;
};

}  // namespace Module::Testing
