#pragma once
// MqttServiceClient: the one connection of the game to its request/response services.
//
// A request is published (QoS 2, no retain) on its own topic, the service's topic + "/" + a
// sequence number; the server answers on that topic over the same connection and the answer goes
// to the request's callback. Unanswered requests are published again every `timeRetry` seconds
// of real time while connected. The client connects when something is queued (after
// `connectionDelay` ms of real time), and disconnects when nothing is pending. The server may
// also push messages on topics that have push callbacks. On a failed connection, a disconnection
// or a lost connection every pending request and every push callback is answered once with a
// fixed JSON error text and dropped (see the texts below).
//
// It is a component: the first one created becomes Instance(); a later one destroys its object.
// Its per-frame pass is Update(), which the engine runs once per frame as the component's
// per-frame hook; a host may call it too, a second call in the same frame does nothing. The
// pass drains what the library received, publishes what is due, and disconnects when idle.
//
// Threads: every operation and every callback runs on the main thread. The library's thread
// only appends received messages to a list under a lock (swapped and drained by the pass) and
// sets the connection flags (atomics); what it would log is logged by the pass.
//
// Logs carry topics and payload lengths, never payloads, user names or passwords.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "framework/core/Delegate.h"
#include "framework/net/MqttClient.h"

namespace Module {

// A push callback: takes the message text, answers true to end its registration. Identity as
// Delegate entries have it: Bind(obj, &T::Method) and plain functions compare equal to
// themselves; a lambda gets a new identity when it is wrapped.
class PushCallback {
public:
    using Function = std::function<bool(const std::string&)>;

    PushCallback() = default;
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, PushCallback> && std::is_invocable_r_v<bool, std::decay_t<F>&, const std::string&>)
    PushCallback(F&& f) : key_(MakeKey(f)), fn_(std::forward<F>(f)) {}
    template <class T, class M>
    PushCallback(const MethodBinding<T, M>& binding)
        : key_(binding), fn_([obj = binding.obj, method = binding.method](const std::string& text) {
              return static_cast<bool>(std::invoke(method, obj, text));
          }) {}

    explicit operator bool() const { return static_cast<bool>(fn_); }
    const CallbackKey& Key() const { return key_; }
    bool operator()(const std::string& text) const { return fn_(text); }

private:
    using Plain = bool (*)(const std::string&);
    // A plain function is its own identity; anything else gets a fresh token.
    template <class F>
    static CallbackKey MakeKey(const F& f) {
        if constexpr (std::is_same_v<std::decay_t<F>, Plain>) return CallbackKey(static_cast<Plain>(f));
        return CallbackKey::NewToken();
    }

    CallbackKey key_;
    Function fn_;
};

// A received message: the topic and the payload bytes.
struct MqttMessage {
    std::string topic;
    std::vector<uint8_t> payload;
};

// One pending request.
struct TopicInfo {
    std::string TopicID;                           // the full request topic
    std::string Data;                              // the payload
    std::function<void(const std::string&)> CB;    // takes the answer text; may be empty
    bool IsSend = false;                           // published at least once
    bool NeedConnect = false;                      // kept with the request, not read
    float timeResend = 0;                          // real time when the next publication is due
    float timeRetry = 0;                           // the resend interval in seconds

    // timeResend = t + timeRetry.
    void SetTime(float t) { timeResend = t + timeRetry; }
};

// One push callback.
struct SubTopicInfo {
    std::string TopicID;
    PushCallback CB;
    bool NeedRemove = false;
};

// A broker description the client does not use.
struct BrokerSettings {
    std::string host = "127.0.0.1";
    int32_t port = 1883;
    bool encrypted = false;
    std::vector<std::string> alternateAddress;
};

class MqttServiceClient : public engine::Behaviour {
public:
    using AnswerCallback = std::function<void(const std::string&)>;

    // The texts the client gives when a request cannot be answered.
    static constexpr const char* kFailedRequestText = R"({"Error": "1", "result":{"msg":"1"}})";
    static constexpr const char* kErrorText = R"({"Error": "1"})";

    // Settings (content settings "MqttBrokerAddress", "MqttBrokerPort", "MqttEncrypted",
    // "MqttTrustStore", "MqttUserName", "MqttPassword", read at construction; the scene or a
    // test may change them before the first connection).
    std::string brokerAddress;          // empty: the platform's server address
    int32_t brokerPort = 3563;
    bool isEncrypted = false;           // TLS 1.2 with the certificate and host name checked
    std::string trustStore;             // PEM file of trusted certificates; empty: the system's
    int32_t connectionDelay = 500;      // ms of real time before an attempt starts
    int32_t timeoutOnConnection = 30000;  // ms, the library's connection time-out
    bool autoConnect = false;           // no effect
    std::string mqttUserName;
    std::string mqttPassword;

    // Raised after a successful connection and on every failure.
    Delegate<> ConnectionSucceeded;
    Delegate<> ConnectionFailed;

    MqttServiceClient();
    ~MqttServiceClient() override;

    // The first client created, while it lives; null otherwise.
    static MqttServiceClient* Instance();

    // The device's network reachability test (true when none is set).
    static void SetReachabilityTest(std::function<bool()> test);

    // Virtual operations, in the system's slot order.
    virtual void Connect();
    virtual void Disconnect();
    // Queues a request on topicId + "/" + MsgId(); connects when not connected.
    virtual void Public(std::string topicId, std::string data, AnswerCallback cb, float retryTime, bool needConnect);
protected:
    virtual void OnConnecting();
    virtual void OnConnected();
    // Raises ConnectionFailed and fails every waiting request; it leaves the attempt-under-way
    // mark to the attempt itself ("No Net" may come while one runs).
    virtual void OnConnectionFailed(const std::string& errorMessage);
public:
    // Registers a push callback for `topic`; the same callback twice is refused (logged).
    virtual void SubscribeTopics(std::string topic, PushCallback cb);
protected:
    virtual void PublicTopics();
public:
    // Does nothing: the server delivers pushed topics on the connection by itself.
    virtual void UnsubscribeTopics();
protected:
    void OnApplicationQuit() override;
    void Awake() override;
    void Start() override {}
    virtual void DecodeMessage(const std::string& topic, const std::vector<uint8_t>& payload);
    virtual void OnDisconnected();
    virtual void OnConnectionLost();
public:
    // The per-frame pass (see the top of this file).
    void Update() override;
protected:
    virtual void ProcessMqttEvents();
    void OnDestroy() override;

public:
    // A client exists, it is connected, and no attempt is under way.
    bool IsConnected() const;
    // The next sequence number (from 0); each call takes one.
    int32_t MsgId() { return msgId++; }

    // Read-only views for callers and tests.
    const std::vector<TopicInfo>& PendingTopics() const { return mTopics; }
    const std::vector<std::pair<std::string, std::vector<SubTopicInfo>>>& SubTopics() const { return mSubTopics; }
    bool isConnecting() const { return mIsConnecting; }
    bool HasClient() const { return client != nullptr; }

private:
    engine::Routine DoConnect();
    engine::Routine DoDisconnect(bool onlyWhenIdle);
    void CloseConnection();
    void AttachHandlers();
    // Answers every pending request and push callback with the texts, then drops them.
    void AnswerAll(const char* requestText, const char* pushText);
    void DrainBack();
    bool Reachable() const;

    int32_t msgId = 0;
    bool mIsConnecting = false;
    bool disconnecting_ = false;
    int32_t lastPassFrame_ = -1;
    std::string clientId_;

    std::mutex queueMutex_;  // guards the front list pointer, both lists' swap, and closedNotes_
    std::vector<MqttMessage> messageQueue1;
    std::vector<MqttMessage> messageQueue2;
    std::vector<MqttMessage>* frontMessageQueue = &messageQueue1;
    std::vector<MqttMessage>* backMessageQueue = &messageQueue2;
    std::vector<std::pair<bool, bool>> closedNotes_;  // (connected, closed) seen by the library thread

    std::atomic<bool> mqttClientConnected{false};
    std::atomic<bool> mqttClientConnectionClosed{false};

    std::vector<TopicInfo> mTopics;  // in the order they were queued
    std::vector<std::pair<std::string, std::vector<SubTopicInfo>>> mSubTopics;

    // Last, so that it goes first: its destruction detaches the handlers that use the lists.
    std::unique_ptr<MqttClient> client;
};

}  // namespace Module
