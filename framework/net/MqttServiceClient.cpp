/*
 * Keeps requests and push registrations in two lists and serves them over a single broker
 * connection. Public and SubscribeTopics add to the lists and call Connect, whose coroutine brings
 * the connection up over several frames. Update then does the traffic: it takes over what the
 * library's thread left behind, matches messages to entries by topic, publishes what is due and
 * starts a disconnection when both lists are empty. The two threads share just the message lists
 * and closed notes, under queueMutex_, and two atomic flags. A failed, lost or ended connection
 * leads to AnswerAll, which gives waiting callbacks an error text.
 */
#include "framework/net/MqttServiceClient.h"

#include <algorithm>
#include <exception>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "framework/core/ContentSettings.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/core/StringFormat.h"
#include "framework/net/ServicePlatform.h"

namespace Module {
namespace {

engine::Ref<MqttServiceClient>& InstanceSlot() {
    static engine::Ref<MqttServiceClient> instance;
    return instance;
}

// An empty function means that no test is set, which Reachable() takes as reachable.
std::function<bool()>& ReachabilitySlot() {
    static std::function<bool()> test;
    return test;
}

// Warnings go to the information channel.
void LogWarning(std::string_view text) { engine::Log::Info(text); }

// A missing setting reads as empty text, so callers cannot tell it from one that is set but empty.
std::string Setting(std::string_view key) { return ContentSettings::GetText(key).value_or(std::string()); }

// A fresh GUID in its usual text form (random, version 4).
std::string NewGuid() {
    // The generator is kept between calls and has no lock, so this must stay on one thread.
    static std::mt19937_64 engine{std::random_device{}()};
    uint64_t hi = engine();
    uint64_t lo = engine();
    // Replaces bits 12 to 15 with 4, the version digit: a hi ending in abcd ends in 4bcd, which
    // becomes the third group.
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    // Forces the top two bits to 10, the variant mark, so the fourth group starts with 8, 9, a or
    // b.
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    // Writes the lowest `nibbles` hex digits, highest first. Bits above them are masked away, so
    // put(hi >> 16, 4) prints the middle digits without the eight already written.
    auto put = [&](uint64_t v, int nibbles) {
        for (int i = nibbles - 1; i >= 0; --i) out.push_back(kHex[(v >> (i * 4)) & 0xF]);
    };
    put(hi >> 32, 8);
    out.push_back('-');
    put(hi >> 16, 4);
    out.push_back('-');
    put(hi, 4);
    out.push_back('-');
    put(lo >> 48, 4);
    out.push_back('-');
    put(lo, 12);
    return out;
}

}  // namespace

MqttServiceClient::MqttServiceClient() {
    brokerAddress = Setting("MqttBrokerAddress");
    // An absent port leaves the default from the class in place instead of converting empty text.
    if (const std::string port = Setting("MqttBrokerPort"); !port.empty()) brokerPort = ExtendUtil::ToInt(port);
    isEncrypted = ExtendUtil::ToBool(Setting("MqttEncrypted"));
    trustStore = Setting("MqttTrustStore");
    mqttUserName = Setting("MqttUserName");
    mqttPassword = Setting("MqttPassword");
}

MqttServiceClient::~MqttServiceClient() { client.reset(); }

MqttServiceClient* MqttServiceClient::Instance() { return InstanceSlot().Get(); }

void MqttServiceClient::SetReachabilityTest(std::function<bool()> test) { ReachabilitySlot() = std::move(test); }

bool MqttServiceClient::Reachable() const {
    const auto& test = ReachabilitySlot();
    return !test || test();
}

// DoConnect keeps mIsConnecting set for a moment after the library reports success, so this turns
// true later than client->IsConnected() does. Publishing and the idle check both wait for it.
bool MqttServiceClient::IsConnected() const { return client && client->IsConnected() && !mIsConnecting; }

// ---- Requests and push callbacks ----

void MqttServiceClient::Public(std::string topicId, std::string data, AnswerCallback cb, float retryTime, bool needConnect) {
    engine::Log::Info(StringFormat::Format("{0}][retry={1}]", topicId, retryTime));
    TopicInfo info;
    // The number makes the topic unique within this client, so an answer finds exactly its own
    // request: "a/b" with sequence number 7 becomes "a/b/7".
    info.TopicID = topicId + "/" + std::to_string(MsgId());
    info.Data = std::move(data);
    info.CB = std::move(cb);
    info.NeedConnect = needConnect;
    info.timeRetry = retryTime;
    info.SetTime(engine::Time::realtimeSinceStartup());
    // Must be queued before Connect(): without a network that call fails at once and answers the
    // whole list, this request included. The callback can therefore run before Public returns.
    mTopics.push_back(std::move(info));
    if (!client || !client->IsConnected() || mIsConnecting) Connect();
}

void MqttServiceClient::SubscribeTopics(std::string topic, PushCallback cb) {
    auto it = std::find_if(mSubTopics.begin(), mSubTopics.end(), [&](const auto& entry) { return entry.first == topic; });
    if (it != mSubTopics.end()) {
        for (const SubTopicInfo& sub : it->second) {
            // Compares identities, not behaviour, so two separately wrapped copies of the same
            // lambda both get registered.
            if (sub.CB.Key() == cb.Key()) {
                GameDebug::LogErrorFormat("Already Sub Topic[{0}][{1}]", topic, "Func<string, bool>");
                return;
            }
        }
    } else {
        mSubTopics.emplace_back(topic, std::vector<SubTopicInfo>{});
        // Appending may have moved the elements, so the iterator is taken again.
        it = std::prev(mSubTopics.end());
    }
    it->second.push_back(SubTopicInfo{topic, std::move(cb), false});
    if (!client || !client->IsConnected() || mIsConnecting) Connect();
}

void MqttServiceClient::UnsubscribeTopics() {}

// ---- Connection ----

void MqttServiceClient::Connect() {
    // Tested before the attempt mark, so a request queued while an attempt runs is also answered
    // at once when the network is gone.
    if (!Reachable()) {
        // Fails the waiting requests; an attempt already under way goes on and ends by itself,
        // so a later request joins it: one attempt at a time.
        OnConnectionFailed("No Net");
        return;
    }
    if (mIsConnecting) return;
    // A connected client needs no attempt (marking one would leave it under way for good).
    if (client && client->IsConnected()) return;
    // Set before the routine starts, because the routine waits first; further calls in that time
    // return above instead of starting a second attempt.
    mIsConnecting = true;
    StartRoutine(DoConnect());
}

// One connection attempt, spread over frames. Other code runs during each wait and may drop the
// client through CloseConnection, so `client` is tested again before it is used after a wait.
// Every way out must clear mIsConnecting, or Connect() would return early from then on.
engine::Routine MqttServiceClient::DoConnect() {
    LogWarning("DoConnect");
    co_await engine::WaitForSecondsRealtime(static_cast<float>(connectionDelay) / 1000.0f);
    co_await engine::EndOfFrame();

    // The fallback is stored in the field, so later attempts reuse it without reading the platform
    // again.
    if (brokerAddress.empty()) brokerAddress = ServicePlatform::Read().Server_Ip;
    engine::Log::Info("brokerAddress: " + brokerAddress + ":" + std::to_string(brokerPort));
    // A client left from a lost connection is reused, with the address and TLS settings it was
    // made with; changes to those fields count only when a new one is made.
    if (!client) {
        try {
            client = std::make_unique<MqttClient>(brokerAddress, brokerPort, isEncrypted, trustStore);
        } catch (const std::exception& e) {
            client.reset();
            GameDebug::LogErrorFormat("CONNECTION FAILED! {0}", std::string(e.what()));
            // Cleared before the failure is reported, so that a callback which queues a new
            // request can start a new attempt.
            mIsConnecting = false;
            OnConnectionFailed(e.what());
            co_return;
        }
    }
    OnConnecting();
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    if (!client) {
        mIsConnecting = false;
        co_return;
    }

    client->SetConnectTimeout(timeoutOnConnection);
    clientId_ = NewGuid();
    client->BeginConnect(clientId_, mqttUserName, mqttPassword);
    while (client && client->ConnectPending()) co_await engine::EndOfFrame();
    if (!client) {
        mIsConnecting = false;
        co_return;
    }
    if (std::optional<std::string> error = client->ConnectError()) {
        // The error text is a copy, so it outlives the client dropped here. The next attempt
        // builds a new client from the current settings.
        client.reset();
        GameDebug::LogErrorFormat("Failed to connect to {0}:{1}:\n{2}", brokerAddress, brokerPort, *error);
        mIsConnecting = false;
        OnConnectionFailed(*error);
        co_return;
    }
    co_await engine::EndOfFrame();

    if (client && client->IsConnected()) {
        AttachHandlers();
        mqttClientConnected.store(true);
        OnConnected();
    } else {
        mIsConnecting = false;
        OnConnectionFailed("CONNECTION FAILED!");
    }
    // After a success mIsConnecting is still true here, so for another 0.2 s IsConnected() answers
    // false and nothing is published.
    co_await engine::WaitForSecondsRealtime(0.2f);
    mIsConnecting = false;
    co_await engine::EndOfFrame();
}

void MqttServiceClient::AttachHandlers() {
    // Both handlers capture `this`, so ClearHandlers() has to run before this object or its lists
    // go away.
    client->SetHandlers(
        [this](std::string topic, std::vector<uint8_t> payload) {
            // The lock covers the pointer as well as the list, since the pass swaps front and back
            // under the same mutex.
            std::lock_guard lock(queueMutex_);
            frontMessageQueue->push_back(MqttMessage{std::move(topic), std::move(payload)});
        },
        [this] {
            const bool connected = mqttClientConnected.load();
            const bool closed = mqttClientConnectionClosed.load();
            {
                std::lock_guard lock(queueMutex_);
                closedNotes_.emplace_back(connected, closed);
            }
            // Only a connection still marked as connected counts as lost. CloseConnection clears
            // that mark first, so a deliberate disconnection stores false here. A loss the pass
            // has not handled yet is left standing.
            if (!closed) mqttClientConnectionClosed.store(connected);
            mqttClientConnected.store(false);
        });
}

void MqttServiceClient::OnConnecting() {
    engine::Log::Info(StringFormat::Format("Connecting to broker on {0}:{1}...\n", brokerAddress, brokerPort));
}

void MqttServiceClient::OnConnected() {
    LogWarning(StringFormat::Format("Connected to {0}:{1}...\n", brokerAddress, brokerPort));
    ConnectionSucceeded.Invoke();
}

void MqttServiceClient::OnConnectionFailed(const std::string& /*errorMessage*/) {
    LogWarning("Connection failed.");
    // Listeners run before the lists are emptied: they still see the pending requests, and one
    // queued by a listener may be failed along with the rest.
    engine::Guarded("MqttServiceClient.ConnectionFailed", [this] { ConnectionFailed.Invoke(); });
    AnswerAll(kFailedRequestText, kErrorText);
}

void MqttServiceClient::Disconnect() {
    if (!client || disconnecting_) return;
    disconnecting_ = true;
    StartRoutine(DoDisconnect(false));
}

engine::Routine MqttServiceClient::DoDisconnect(bool onlyWhenIdle) {
    // Closing waits for the end of the frame, so a callback running inside the pass can ask for a
    // disconnection without losing the client under it.
    co_await engine::EndOfFrame();
    // Cleared before the idle test, so that giving up here lets a later pass try again.
    disconnecting_ = false;
    // The automatic disconnection leaves a connection alone that got work during the frame.
    if (onlyWhenIdle && (!mTopics.empty() || !mSubTopics.empty())) co_return;
    CloseConnection();
    OnDisconnected();
}

void MqttServiceClient::CloseConnection() {
    // Must come before client->Disconnect(): the closed handler reads this flag, and a true value
    // would make the next pass report a lost connection.
    mqttClientConnected.store(false);
    if (client) {
        if (client->IsConnected()) {
            UnsubscribeTopics();
            client->Disconnect();
        }
        // Waits for a running notification to end, after which no handler touches the lists and
        // the client can go.
        client->ClearHandlers();
        client.reset();
    }
}

void MqttServiceClient::OnDisconnected() {
    engine::Log::Info("Disconnected.");
    AnswerAll(kErrorText, kErrorText);
}

void MqttServiceClient::OnConnectionLost() {
    LogWarning("CONNECTION LOST!");
    AnswerAll(kErrorText, kErrorText);
}

void MqttServiceClient::AnswerAll(const char* requestText, const char* pushText) {
    // Taken out first: a callback may queue new requests, which stay pending.
    std::vector<TopicInfo> topics = std::move(mTopics);
    std::vector<std::pair<std::string, std::vector<SubTopicInfo>>> subTopics = std::move(mSubTopics);
    mTopics.clear();
    mSubTopics.clear();
    const std::string request(requestText);
    const std::string push(pushText);
    for (const TopicInfo& info : topics) {
        if (info.CB) engine::Guarded("MqttServiceClient callback", [&] { info.CB(request); });
    }
    for (const auto& entry : subTopics) {
        for (const SubTopicInfo& sub : entry.second) {
            // The returned bool is ignored because the registration is already gone.
            if (sub.CB) engine::Guarded("MqttServiceClient push callback", [&] { (void)sub.CB(push); });
        }
    }
}

// ---- The per-frame pass ----

void MqttServiceClient::Update() {
    const int32_t frame = engine::Time::frameCount();
    // lastPassFrame_ starts at -1, so frame 0 still gets its pass.
    if (frame == lastPassFrame_) return;
    lastPassFrame_ = frame;
    MqttClient::Reap();

    // Received answers are handled before publishing, so a request answered this frame is not sent
    // again, and the idle test below sees both lists up to date.
    ProcessMqttEvents();
    PublicTopics();
    if (IsConnected() && mSubTopics.empty() && mTopics.empty() && !disconnecting_) {
        engine::Log::Info("No topic left; disconnecting");
        disconnecting_ = true;
        StartRoutine(DoDisconnect(true));
    }
}

void MqttServiceClient::ProcessMqttEvents() {
    // Two swaps visit both lists. If A is waiting, the first round drains A; a message B that
    // arrives meanwhile lands in the other list and the second round drains it.
    for (int pass = 0; pass < 2; ++pass) {
        {
            std::lock_guard lock(queueMutex_);
            // Only the pointers change hands, so the library's thread is held up briefly and
            // callbacks run without the lock.
            std::swap(frontMessageQueue, backMessageQueue);
        }
        DrainBack();
    }
    std::vector<std::pair<bool, bool>> notes;
    {
        std::lock_guard lock(queueMutex_);
        notes.swap(closedNotes_);
    }
    for (const auto& [connected, closed] : notes) GameDebug::LogErrorFormat("OnMqttConnectionClosed:{0}={1}", connected, closed);
    // Reads and clears the flag in one step, so a loss is handled once. It comes after the
    // draining, so answers that arrived before the loss reach their callbacks instead of the error
    // text.
    if (mqttClientConnectionClosed.exchange(false)) OnConnectionLost();
}

void MqttServiceClient::DrainBack() {
    // The library thread appends to the other list only, so this one is ours until the next swap.
    std::vector<MqttMessage> messages = std::move(*backMessageQueue);
    backMessageQueue->clear();
    for (const MqttMessage& message : messages) {
        engine::Log::Info(StringFormat::Format("OnMqttMessageReceived [topic:{0}]", message.topic));
        engine::Guarded("MqttServiceClient.DecodeMessage", [&] { DecodeMessage(message.topic, message.payload); });
    }
}

void MqttServiceClient::PublicTopics() {
    if (!IsConnected()) return;
    const float now = engine::Time::realtimeSinceStartup();
    for (TopicInfo& info : mTopics) {
        // A new request goes out at once; a sent one waits until its time has passed. Sent at 10 s
        // with a retry of 5 s, it is skipped at 15 s exactly and published on the first pass after
        // that.
        if (info.IsSend && !(info.timeResend < now)) continue;
        // Marked even if the library then refuses the message, so a refusal is tried again after
        // timeRetry and not on every frame.
        info.IsSend = true;
        info.SetTime(now);
        engine::Log::Info(StringFormat::Format("Send Topic:{0} [{1} bytes]", info.TopicID, info.Data.size()));
        std::string error;
        if (!client->Publish(info.TopicID, info.Data, 2, false, &error))
            GameDebug::LogErrorFormat("Publish on topic {0} failed: {1}", info.TopicID, error);
    }
}

void MqttServiceClient::DecodeMessage(const std::string& topic, const std::vector<uint8_t>& payload) {
    const std::string text(payload.begin(), payload.end());
    engine::Log::Info(StringFormat::Format("Message DecodeMessage on topic: {0}:{1} bytes", topic, text.size()));

    auto pending = std::find_if(mTopics.begin(), mTopics.end(), [&](const TopicInfo& info) { return info.TopicID == topic; });
    if (pending != mTopics.end()) {
        // Taken out and erased before the call, because the callback may queue requests and so
        // move the elements of mTopics. A second answer on the same topic finds no entry here.
        AnswerCallback cb = std::move(pending->CB);
        mTopics.erase(pending);
        if (cb) cb(text);
    }

    // Runs also when a request was answered above: one message can serve both lists.
    auto subs = std::find_if(mSubTopics.begin(), mSubTopics.end(), [&](const auto& entry) { return entry.first == topic; });
    if (subs == mSubTopics.end()) return;
    // Called over a copy: a callback may register or answer more.
    std::vector<SubTopicInfo> callbacks = subs->second;
    std::vector<CallbackKey> ended;
    for (SubTopicInfo& sub : callbacks) {
        sub.NeedRemove = sub.CB && sub.CB(text);
        if (sub.NeedRemove) ended.push_back(sub.CB.Key());
    }
    if (ended.empty()) return;
    // Looked up again because the callbacks may have added or removed topics, which invalidates
    // the earlier iterator.
    subs = std::find_if(mSubTopics.begin(), mSubTopics.end(), [&](const auto& entry) { return entry.first == topic; });
    if (subs == mSubTopics.end()) return;
    // Removes by identity, since positions may have shifted during the calls; other callbacks
    // registered meanwhile stay.
    std::erase_if(subs->second, [&](const SubTopicInfo& sub) {
        return std::find(ended.begin(), ended.end(), sub.CB.Key()) != ended.end();
    });
    // An empty entry left behind would keep mSubTopics non-empty and so prevent the idle
    // disconnection.
    if (subs->second.empty()) mSubTopics.erase(subs);
}

// ---- Life cycle ----

void MqttServiceClient::Awake() {
    // The first component keeps the slot; a later one destroys its own object and leaves the slot
    // alone.
    if (MqttServiceClient* first = Instance(); first != nullptr && first != this) {
        world().Destroy(gameObject());
        return;
    }
    InstanceSlot() = engine::Ref<MqttServiceClient>(this);
}

// Closes at once instead of waiting for the end of the frame, and skips OnDisconnected(), so no
// pending callback is answered here.
void MqttServiceClient::OnApplicationQuit() { CloseConnection(); }

void MqttServiceClient::OnDestroy() {
    mqttClientConnected.store(false);
    if (client) {
        client->ClearHandlers();
        client.reset();
    }
}

}  // namespace Module
