#pragma once
// Placeholder of a service manager: holds a client, no operations.
#include "engine/core/Ref.h"
#include "framework/net/MqttServiceClient.h"

namespace Module {

class ServerManage {
public:
    engine::Ref<MqttServiceClient> mClient;
};

}  // namespace Module
