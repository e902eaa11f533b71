#pragma once
// The MQTT library's connection object: one broker address, one connection at a time (MQTT 3.1,
// clean session, no automatic reconnection), publishing, and the library's two notifications.
// Backed by the Paho MQTT C asynchronous client. Nothing here blocks: a connection attempt is
// started and its outcome polled once per frame.
//
// Threads: every operation belongs to the main thread. The notifications (a message was
// received; an established connection was closed) run on the library's own thread: the handlers
// set for them may only touch state that is safe to share (atomics, data under a lock), and must
// not log (the log is main-thread only). SetHandlers and ClearHandlers wait for a notification
// that is running to end, so once they return the old handlers are never called again.
//
// Each attempt makes a new library handle, because the client id is fixed per handle. A handle
// that is done with is kept for a short grace period before the library frees it (its callbacks
// may still be unwinding on the library's thread); Reap() frees the ones whose time has come.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Module {

class MqttClient {
public:
    using MessageHandler = std::function<void(std::string topic, std::vector<uint8_t> payload)>;
    using ClosedHandler = std::function<void()>;

    // A client for host:port; TLS when `encrypted` (TLS 1.2, the server's certificate and host
    // name checked against `trustStore`, a PEM file, or the system's store when it is empty).
    // Throws std::invalid_argument for an empty host or a port outside 1..65535.
    MqttClient(std::string host, int32_t port, bool encrypted, std::string trustStore = {});
    ~MqttClient();
    MqttClient(const MqttClient&) = delete;
    MqttClient& operator=(const MqttClient&) = delete;

    // The library's connection time-out (whole seconds, rounded up, at least 1).
    void SetConnectTimeout(int32_t milliseconds);
    // Starts connecting with this client id and credentials (an empty user name or password is
    // not sent). An attempt still under way, or a connection, is dropped first.
    void BeginConnect(const std::string& clientId, const std::string& userName, const std::string& password);
    // True while the attempt begun last has not ended.
    bool ConnectPending() const;
    // Why the attempt begun last failed, once it has ended; none while pending or on success.
    std::optional<std::string> ConnectError() const;
    // The library reports an established connection.
    bool IsConnected() const;

    // Hands the payload to the library for sending; false with the reason when it refuses.
    bool Publish(const std::string& topic, std::string_view payload, int32_t qos, bool retain, std::string* error = nullptr);
    // Sends the disconnection; the connection ends shortly after, on the library's thread.
    void Disconnect();

    void SetHandlers(MessageHandler onMessage, ClosedHandler onClosed);
    void ClearHandlers();

    // "tcp://host:port" or "ssl://host:port".
    const std::string& uri() const { return uri_; }

    // Frees the library handles whose grace period has passed (all of them with `all`).
    static void Reap(bool all = false);

    struct Handlers;
    struct Link;

private:
    void Retire();

    std::string uri_;
    bool encrypted_;
    std::string trustStore_;
    int32_t timeoutSeconds_ = 30;
    std::shared_ptr<Handlers> handlers_;
    std::unique_ptr<Link> link_;
};

}  // namespace Module
