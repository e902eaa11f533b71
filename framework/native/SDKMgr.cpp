/*
 * Creates the single hub on demand and, at start-up, attaches the message receivers and builds the
 * bridges. Receivers look their bridge up through GetInstance for each message, so bridges can be
 * swapped without touching them. Log stays silent until InitALLSDK has read the debug flag.
 */
#include "framework/native/SDKMgr.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/native/NativeMessages.h"
#include "framework/core/GameDebug.h"
#include "framework/native/AdSDKAndroid.h"
#include "framework/native/AnalyticsSDKAndroid.h"
#include "framework/native/AntiaddictionSDKAndroid.h"
#include "framework/native/CommonAndroid.h"
#include "framework/native/OneSignalBase.h"
#include "framework/native/PaySDKAndroid.h"
#include "framework/native/UACommunication.h"

namespace Module::SDK {
namespace {

template <class T>
void AddIfMissing(engine::SceneObject& object) {
    if (!object.GetComponent<T>()) object.AddComponent<T>();
}

void SetUpReceiverObject() {
    engine::World* world = engine::World::Current();
    // Only the receivers are given up here; InitALLSDK still goes on to create and initialise the
    // bridges.
    if (!world) {
        GameDebug::LogError("SDKMgr.InitALLSDK: no world; native messages have no receiver");
        return;
    }
    engine::SceneObject* object = world->Find(SDKMgr::ReceiverObjectName);
    if (!object) {
        object = world->CreateObject(std::string(SDKMgr::ReceiverObjectName));
        world->DontDestroyOnLoad(object);
    }
    // Runs for a found object too, which may lack some receivers; a repeated set-up adds no second
    // one.
    AddIfMissing<AdUACommunication>(*object);
    AddIfMissing<PayUACommunication>(*object);
    AddIfMissing<InputUACommunication>(*object);
    AddIfMissing<AntiaddictionUACommunication>(*object);
    AddIfMissing<engine::NativeMessagePump>(*object);
}

}  // namespace

std::unique_ptr<SDKMgr>& SDKMgr::Slot() {
    // Holding a pointer rather than the hub itself is what lets Reset destroy it. A reference
    // obtained from GetInstance earlier dangles after that.
    static std::unique_ptr<SDKMgr> instance;
    return instance;
}

SDKMgr& SDKMgr::GetInstance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new SDKMgr());
    return *slot;
}

void SDKMgr::Reset() { Slot().reset(); }

void SDKMgr::InitALLSDK() {
    engine::Log::Info("SDKMgr SDK InitALLSDK");
    SetUpReceiverObject();

    // All six are assigned before any is initialised, so an initialiser can reach the other
    // bridges through the hub. A second run replaces them, dropping the callbacks held by the old
    // ones.
    ad_ = std::make_shared<AdSDKAndroid>();
    pay_ = std::make_shared<PaySDKAndroid>();
    analytics_ = std::make_shared<AnalyticsSDKAndroid>();
    common_ = std::make_shared<CommonAndroid>();
    oneSignal_ = std::make_shared<OneSignalAndroid>();
    antiaddiction_ = std::make_shared<AntiaddictionSDKAndroid>();

    ad_->InitAdSDK();
    pay_->InitPaySDK();
    analytics_->InitAnalytics();
    common_->InitCommon();
    oneSignal_->InitOneSignal();
    antiaddiction_->Init();

    // Has to follow InitCommon, which fetches the Java object that IsSDKLog calls.
    isDebug_ = common_->IsSDKLog();
    engine::Log::Info(std::string("Orvane ---  isDebug = ") + (isDebug_ ? "True" : "False"));
}

void SDKMgr::Log(std::string_view ss) const {
    if (isDebug_) engine::Log::Info("Orvane --- SDK --- : " + std::string(ss));
}

}  // namespace Module::SDK
