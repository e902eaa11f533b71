/*
 * Carries requests and push registrations between the services and the MQTT client as JSON text.
 * The StartTopic overloads turn their parameters into text and end in the string one, which builds
 * the full topic, wraps the callback in a parser and picks the resend interval. Pushed messages
 * pass through the same parser. Service callbacks then take an answer apart with ErrorOf and
 * ResultOf.
 */
#include "framework/net/Service.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "framework/core/GameDebug.h"
#include "framework/core/StringFormat.h"
#include "framework/net/MqttServiceClient.h"
#include "framework/net/ServicePlatform.h"

namespace Module {
namespace {

// The map form of AddCommonParam refuses these keys. The list must match the emplace calls there:
// emplace leaves an existing entry untouched, so a key missing here would silently keep the
// caller's value.
constexpr const char* kCommonKeys[] = {"game", "channel", "version", "user_id"};

// Parses an answer; failures are logged with the topic and the length, never the text.
bool ParseAnswer(const std::string& fullTopic, const std::string& text, ServiceJson& out) {
    // Malformed text, the empty text included, makes parse throw. Catching it here turns it into a
    // false return, so the exception does not travel up into the client that delivered the text.
    try {
        out = ServiceJson::parse(text);
        return true;
    } catch (const ServiceJson::parse_error& e) {
        GameDebug::LogErrorFormat("Convert Server topic[{0}] Return Data[{1} bytes] Error", fullTopic, text.size());
        GameDebug::LogErrorFormat("JSON parse error {0} at byte {1}", e.id, static_cast<uint64_t>(e.byte));
        return false;
    }
}

}  // namespace

ServiceJson ServiceBase::AddCommonParam(ServiceJson param) {
    if (param.is_null()) param = ServiceJson::object();
    if (!param.is_object()) throw std::invalid_argument("AddCommonParam: the parameters are not a JSON object");
    const ServicePlatformInfo platform = ServicePlatform::Read();
    param["game"] = platform.GameID;
    param["channel"] = platform.ChannelID;
    param["version"] = platform.Version;
    param["user_id"] = platform.UserID;
    return param;
}

ServiceParamMap ServiceBase::AddCommonParam(ServiceParamMap param) {
    for (const char* key : kCommonKeys) {
        if (param.find(key) != param.end())
            throw std::invalid_argument(std::string("AddCommonParam: the parameters already hold \"") + key + "\"");
    }
    const ServicePlatformInfo platform = ServicePlatform::Read();
    param.emplace("game", platform.GameID);
    param.emplace("channel", platform.ChannelID);
    param.emplace("version", platform.Version);
    param.emplace("user_id", platform.UserID);
    return param;
}

void ServiceBase::StartTopic(const std::string& topic, JsonCallback callBack) {
    StartTopic(topic, std::string(), std::move(callBack));
}

void ServiceBase::StartTopic(const std::string& topic, const ServiceJson& param, JsonCallback callBack) {
    // Dumping a null value would send the four characters null, so it is mapped to the empty text
    // first.
    StartTopic(topic, param.is_null() ? std::string() : param.dump(), std::move(callBack));
}

void ServiceBase::StartTopic(const std::string& topic, const ServiceParamMap& param, JsonCallback callBack) {
    // Starting from an object makes an empty map go out as {} and not as null.
    ServiceJson json = ServiceJson::object();
    for (const auto& [key, value] : param) json[key] = value;
    StartTopic(topic, json.dump(), std::move(callBack));
}

void ServiceBase::StartTopic(const std::string& topic, const std::string& param, JsonCallback callBack) {
    engine::Log::Info("StartTopic:" + std::to_string(param.size()));
    const std::string fullTopic = GetTopic(topic);
    engine::Log::Info("Start Topic:" + fullTopic);

    MqttServiceClient::AnswerCallback wrapper;
    if (callBack) {
        // The wrapper holds copies of the topic and the callback and no pointer to the service, so
        // it stays usable however late the answer comes.
        wrapper = [fullTopic, callBack = std::move(callBack)](const std::string& text) {
            engine::Log::Info(StringFormat::Format("Topic [{0}] ReturnStart[{1} bytes]", fullTopic, text.size()));
            ServiceJson answer;
            if (ParseAnswer(fullTopic, text, answer)) callBack(answer);
        };
    }
    // The lookup goes by full topic: RechargePellan2/HD_CheckPayPellan finds its entry of 120 s,
    // while a topic without an entry gets 10 s.
    const auto retry = TopicRetryTime.find(fullTopic);
    const float interval = retry != TopicRetryTime.end() ? retry->second : DefaultRetryTime;

    MqttServiceClient* client = MqttServiceClient::Instance();
    if (client == nullptr) {
        GameDebug::LogErrorFormat("Start Topic {0}: no MQTT service client", fullTopic);
        // The failure text takes the same path as a real answer, so callBack can run before
        // StartTopic returns; callers need their own state ready before the call.
        if (wrapper) wrapper(MqttServiceClient::kErrorText);
        return;
    }
    client->Public(fullTopic, param, std::move(wrapper), interval, false);
}

void ServiceBase::SubTopic(const std::string& topic, PushJsonCallback cb) {
    engine::Log::Info("Service SubTopic:" + topic);
    if (!cb) {
        GameDebug::LogError("Service SubTopic but no Cb");
        return;
    }
    const std::string fullTopic = GetTopic(topic);
    MqttServiceClient* client = MqttServiceClient::Instance();
    if (client == nullptr) {
        GameDebug::LogErrorFormat("Service SubTopic {0}: no MQTT service client", fullTopic);
        return;
    }
    client->SubscribeTopics(fullTopic, PushCallback([fullTopic, cb = std::move(cb)](const std::string& text) {
        ServiceJson pushed;
        // False keeps the registration, so one unreadable message does not end it; for readable
        // ones the result of cb decides.
        if (!ParseAnswer(fullTopic, text, pushed)) return false;
        return cb(pushed);
    }));
}

std::string ServiceBase::ErrorOf(const ServiceJson& answer) {
    if (!answer.is_object()) return {};
    const auto it = answer.find(KEY_ERROR);
    if (it == answer.end() || it->is_null()) return {};
    // An error that is not a string is written out as JSON, so the number 1 also becomes "1" and
    // equals ErrNetworkFailed.
    return it->is_string() ? it->get<std::string>() : it->dump();
}

const ServiceJson* ServiceBase::ResultOf(const ServiceJson& answer) {
    if (!answer.is_object()) return nullptr;
    const auto it = answer.find(KEY_Result);
    if (it == answer.end() || it->is_null()) return nullptr;
    // The pointer leads into answer itself. In a StartTopic callback that object is gone once the
    // callback returns, so anything needed later must be copied.
    return &*it;
}

}  // namespace Module
