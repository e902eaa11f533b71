#pragma once
// Service<T>: the base of the request/response services over the MQTT service client.
//
// A service names its topics (ServiceName + "/" + handler), adds the common parameters of every
// request ("game", "channel", "version", "user_id", read through ServicePlatform), sends the
// request through MqttServiceClient::Instance() with the topic's resend interval (10 s unless
// TopicRetryTime says otherwise) and gives the answer to its callback parsed as JSON. An answer
// that is not JSON is logged and never reaches the callback. Member order is kept
// (nlohmann::ordered_json). Main thread only.
//
// Without a client (none created, or it was destroyed) a request is answered at once with the
// client's network-failure text, as when the server cannot be reached.
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/core/Singleton.h"

namespace Module {

using ServiceJson = nlohmann::ordered_json;
// A parameter map (the members keep the order they were added in).
using ServiceParamMap = nlohmann::ordered_map<std::string, ServiceJson>;

class ServiceBase {
public:
    using JsonCallback = std::function<void(const ServiceJson&)>;
    using PushJsonCallback = std::function<bool(const ServiceJson&)>;

    static constexpr const char* KEY_ERROR = "Error";
    static constexpr const char* KEY_Result = "Result";
    static constexpr const char* ErrNetworkFailed = "1";
    static constexpr float DefaultRetryTime = 10.0f;

    virtual ~ServiceBase() = default;

    // The first part of every topic of the service.
    const std::string ServiceName;
    // Resend intervals in seconds by full topic; topics not in it use DefaultRetryTime.
    std::map<std::string, float> TopicRetryTime;

    // ServiceName + "/" + topic.
    std::string GetTopic(const std::string& topic) const { return ServiceName + "/" + topic; }

    // `param` (a new object when it is null) with the four common members set, replacing members
    // of the same name. A value that is neither null nor an object throws std::invalid_argument.
    static ServiceJson AddCommonParam(ServiceJson param);
    // The map with the four common keys added; a map that already holds one of them throws
    // std::invalid_argument (it must not be passed).
    static ServiceParamMap AddCommonParam(ServiceParamMap param);

    // Sends the empty text.
    void StartTopic(const std::string& topic, JsonCallback callBack);
    // Sends `param` written as JSON (the empty text when it is null).
    void StartTopic(const std::string& topic, const ServiceJson& param, JsonCallback callBack);
    void StartTopic(const std::string& topic, const ServiceParamMap& param, JsonCallback callBack);
    // Sends the text as it is; the one the others use.
    void StartTopic(const std::string& topic, const std::string& param, JsonCallback callBack);
    void StartTopic(const std::string& topic, const char* param, JsonCallback callBack) {
        StartTopic(topic, std::string(param != nullptr ? param : ""), std::move(callBack));
    }

    // Registers a push callback for GetTopic(topic); each pushed text is parsed as JSON and
    // given to `cb`, whose true ends the registration. Without `cb` only an error is logged.
    void SubTopic(const std::string& topic, PushJsonCallback cb);

    // The "Error" member of an answer as text: empty when missing or null.
    static std::string ErrorOf(const ServiceJson& answer);
    // The "Result" member of an answer, or null when there is none.
    static const ServiceJson* ResultOf(const ServiceJson& answer);

protected:
    explicit ServiceBase(std::string serviceName) : ServiceName(std::move(serviceName)) {}
};

// T is the concrete service; Instance() is created on first use with T's parameterless
// constructor (T befriends Singleton<T>).
template <class T>
class Service : public ServiceBase, public Singleton<T> {
protected:
    explicit Service(std::string serviceName) : ServiceBase(std::move(serviceName)) {}
};

}  // namespace Module
