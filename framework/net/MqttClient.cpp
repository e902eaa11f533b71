/*
 * Runs an MQTT connection on the Paho asynchronous C library. BeginConnect gives each attempt its
 * own Link, whose address is the context of the library's callbacks; they record the outcome in
 * its atomic state, which the owner polls through ConnectPending and ConnectError. Messages and
 * lost connections reach the owner through the shared Handlers, on the library's thread. A Link
 * that is replaced, or whose client is destroyed, moves to a static list and is freed by a later
 * Reap.
 */
#include "framework/net/MqttClient.h"

#include <MQTTAsync.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace Module {

// The handlers, shared by the client and its library handles (a retired handle may still
// deliver a notification while the client is gone: it then finds no handler).
struct MqttClient::Handlers {
    // Held while a handler runs, so SetHandlers waits for a running one to return. A handler must
    // not call SetHandlers or ClearHandlers on its own client, as this mutex is not recursive.
    std::mutex mutex;
    MessageHandler onMessage;
    ClosedHandler onClosed;
};

// One library handle and the outcome of its connection attempt.
struct MqttClient::Link {
    enum : int { kPending, kConnected, kFailed };

    MQTTAsync handle = nullptr;
    std::shared_ptr<Handlers> handlers;
    std::atomic<int> state{kPending};
    std::atomic<bool> retired{false};  // notifications of a retired handle are dropped
    mutable std::mutex errorMutex;
    std::string error;
    std::chrono::steady_clock::time_point retiredAt;

    Link() = default;
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link() {
        // The handle is null when creation failed, and then there is nothing to destroy.
        if (handle != nullptr) MQTTAsync_destroy(&handle);
    }

    void Fail(std::string text) {
        {
            std::lock_guard lock(errorMutex);
            error = std::move(text);
        }
        // Stored after the text, so a reader that sees kFailed finds the error already written.
        state.store(kFailed);
    }
};

namespace {

// How long a handle that is done with is kept before the library frees it.
constexpr auto kGracePeriod = std::chrono::seconds(1);

// Shared by all clients and not locked, so clients have to be created, connected and destroyed on
// one thread.
std::vector<std::unique_ptr<MqttClient::Link>>& Graveyard() {
    static std::vector<std::unique_ptr<MqttClient::Link>> links;
    return links;
}

// Positive codes are the broker's answers to a connection attempt; zero and negative ones go to
// the library for their text.
std::string RefusalText(int code) {
    switch (code) {
        case 1: return "Connection refused: unacceptable protocol version";
        case 2: return "Connection refused: identifier rejected";
        case 3: return "Connection refused: server unavailable";
        case 4: return "Connection refused: bad user name or password";
        case 5: return "Connection refused: not authorized";
        default: break;
    }
    if (code > 0) return "Connection refused: code " + std::to_string(code);
    const char* text = MQTTAsync_strerror(code);
    return text != nullptr ? std::string(text) : "MQTT error " + std::to_string(code);
}

// The library's callbacks, on its own thread. Context: the Link.
void OnConnectSuccess(void* context, MQTTAsync_successData* /*data*/) {
    static_cast<MqttClient::Link*>(context)->state.store(MqttClient::Link::kConnected);
}

void OnConnectFailure(void* context, MQTTAsync_failureData* data) {
    auto* link = static_cast<MqttClient::Link*>(context);
    std::string text;
    if (data == nullptr) {
        text = "Connection failed";
    } else if (data->message != nullptr && data->code <= 0) {
        text = data->message;
    } else {
        // A positive code comes here even with a message present: 5 becomes "Connection refused:
        // not authorized".
        text = RefusalText(data->code);
    }
    link->Fail(std::move(text));
}

void OnConnectionLost(void* context, char* /*cause*/) {
    auto* link = static_cast<MqttClient::Link*>(context);
    if (link->retired.load()) return;
    std::lock_guard lock(link->handlers->mutex);
    if (link->handlers->onClosed) link->handlers->onClosed();
}

int OnMessageArrived(void* context, char* topicName, int topicLen, MQTTAsync_message* message) {
    auto* link = static_cast<MqttClient::Link*>(context);
    // The library passes length 0 for a topic that is an ordinary null-terminated string.
    std::string topic = topicLen > 0 ? std::string(topicName, static_cast<size_t>(topicLen)) : std::string(topicName);
    const auto* bytes = static_cast<const uint8_t*>(message->payload);
    std::vector<uint8_t> payload(bytes, bytes + (message->payloadlen > 0 ? message->payloadlen : 0));
    // Topic and payload are copied by now. Both originals are freed before the retired check, so a
    // dropped message does not leak.
    MQTTAsync_freeMessage(&message);
    MQTTAsync_free(topicName);
    if (link->retired.load()) return 1;
    std::lock_guard lock(link->handlers->mutex);
    if (link->handlers->onMessage) link->handlers->onMessage(std::move(topic), std::move(payload));
    // 1 tells the library that the message was taken; 0 would make it deliver the message again.
    return 1;
}

}  // namespace

MqttClient::MqttClient(std::string host, int32_t port, bool encrypted, std::string trustStore)
    : encrypted_(encrypted), trustStore_(std::move(trustStore)), handlers_(std::make_shared<Handlers>()) {
    if (host.empty()) throw std::invalid_argument("no broker address");
    if (port < 1 || port > 65535) throw std::invalid_argument("broker port " + std::to_string(port) + " is out of range");
    uri_ = (encrypted ? "ssl://" : "tcp://") + host + ":" + std::to_string(port);
}

MqttClient::~MqttClient() {
    // Cleared first, so that nothing arriving during the disconnect calls into an owner that is
    // going away.
    ClearHandlers();
    if (IsConnected()) Disconnect();
    Retire();
}

void MqttClient::SetConnectTimeout(int32_t milliseconds) {
    // Rounds up to whole seconds, at least 1: 1500 ms gives 2499 / 1000 = 2. The 64-bit sum keeps
    // values near the int32 limit from overflowing.
    const int32_t seconds = milliseconds <= 0 ? 1 : static_cast<int32_t>((static_cast<int64_t>(milliseconds) + 999) / 1000);
    timeoutSeconds_ = seconds < 1 ? 1 : seconds;
}

void MqttClient::BeginConnect(const std::string& clientId, const std::string& userName, const std::string& password) {
    if (IsConnected()) Disconnect();
    Retire();
    Reap();
    link_ = std::make_unique<Link>();
    link_->handlers = handlers_;
    // Moving the unique_ptr to the retired list later does not move the Link, so this pointer
    // stays valid as callback context.
    Link* link = link_.get();

    int rc = MQTTAsync_create(&link->handle, uri_.c_str(), clientId.c_str(), MQTTCLIENT_PERSISTENCE_NONE, nullptr);
    if (rc != MQTTASYNC_SUCCESS) {
        // Null makes IsConnected, Publish, Disconnect and the destructor skip this link.
        link->handle = nullptr;
        link->Fail(RefusalText(rc));
        return;
    }
    rc = MQTTAsync_setCallbacks(link->handle, link, &OnConnectionLost, &OnMessageArrived, nullptr);
    if (rc != MQTTASYNC_SUCCESS) {
        link->Fail(RefusalText(rc));
        return;
    }

    MQTTAsync_connectOptions options = MQTTAsync_connectOptions_initializer;
    options.keepAliveInterval = 60;
    options.cleansession = 1;
    options.MQTTVersion = MQTTVERSION_3_1;
    options.connectTimeout = timeoutSeconds_;
    // A lost connection stays down until BeginConnect is called again.
    options.automaticReconnect = 0;
    options.username = userName.empty() ? nullptr : userName.c_str();
    options.password = password.empty() ? nullptr : password.c_str();
    options.onSuccess = &OnConnectSuccess;
    options.onFailure = &OnConnectFailure;
    options.context = link;
    // Declared outside the if because options.ssl points to it until MQTTAsync_connect returns.
    MQTTAsync_SSLOptions tls = MQTTAsync_SSLOptions_initializer;
    if (encrypted_) {
        tls.sslVersion = MQTT_SSL_VERSION_TLS_1_2;
        tls.enableServerCertAuth = 1;
        tls.verify = 1;  // the certificate must match the host name
        tls.trustStore = trustStore_.empty() ? nullptr : trustStore_.c_str();
        options.ssl = &tls;
    }
    rc = MQTTAsync_connect(link->handle, &options);
    // Success here only means that the attempt has started; the callbacks report how it ends.
    if (rc != MQTTASYNC_SUCCESS) link->Fail(RefusalText(rc));
}

bool MqttClient::ConnectPending() const { return link_ && link_->state.load() == Link::kPending; }

std::optional<std::string> MqttClient::ConnectError() const {
    // No text while the attempt is pending, after it succeeded, or before the first BeginConnect.
    if (!link_ || link_->state.load() != Link::kFailed) return std::nullopt;
    std::lock_guard lock(link_->errorMutex);
    return link_->error;
}

bool MqttClient::IsConnected() const {
    return link_ && link_->handle != nullptr && MQTTAsync_isConnected(link_->handle) != 0;
}

bool MqttClient::Publish(const std::string& topic, std::string_view payload, int32_t qos, bool retain, std::string* error) {
    if (!link_ || link_->handle == nullptr) {
        if (error) *error = "not connected";
        return false;
    }
    MQTTAsync_message message = MQTTAsync_message_initializer;
    message.payload = const_cast<char*>(payload.data());  // the library copies it
    message.payloadlen = static_cast<int>(payload.size());
    message.qos = qos;
    message.retained = retain ? 1 : 0;
    MQTTAsync_responseOptions response = MQTTAsync_responseOptions_initializer;
    const int rc = MQTTAsync_sendMessage(link_->handle, topic.c_str(), &message, &response);
    // The message has been accepted for sending, which does not yet mean that the broker has
    // received it.
    if (rc == MQTTASYNC_SUCCESS) return true;
    if (error) *error = RefusalText(rc);
    return false;
}

void MqttClient::Disconnect() {
    if (!link_ || link_->handle == nullptr) return;
    MQTTAsync_disconnectOptions options = MQTTAsync_disconnectOptions_initializer;
    options.timeout = 1000;
    // Returns before the disconnect is complete, so the handle has to outlive this call; Retire
    // and the grace period provide for that.
    MQTTAsync_disconnect(link_->handle, &options);
}

void MqttClient::SetHandlers(MessageHandler onMessage, ClosedHandler onClosed) {
    std::lock_guard lock(handlers_->mutex);
    handlers_->onMessage = std::move(onMessage);
    handlers_->onClosed = std::move(onClosed);
}

void MqttClient::ClearHandlers() { SetHandlers(nullptr, nullptr); }

void MqttClient::Retire() {
    if (!link_) return;
    // Set before the link leaves the client, so later callbacks for it are dropped while a new
    // link shares the same handlers.
    link_->retired.store(true);
    link_->retiredAt = std::chrono::steady_clock::now();
    Graveyard().push_back(std::move(link_));
}

void MqttClient::Reap(bool all) {
    auto& links = Graveyard();
    const auto now = std::chrono::steady_clock::now();
    // A link retired at 10.0 s is kept at 10.9 s and freed by a call at 11.0 s or later; `all`
    // ignores the age. No timer runs this, so links stay until the next call.
    std::erase_if(links, [&](const std::unique_ptr<Link>& link) { return all || now - link->retiredAt >= kGracePeriod; });
}

}  // namespace Module
