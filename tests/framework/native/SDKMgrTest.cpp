/*
 * Checks that InitALLSDK fills the hub with the Android bridges and hangs the native receivers and
 * the message pump on the scene object "UACommunication". The headless native side records the
 * calls made to it and supplies the answers. Tests that look at the start-up calls or log lines
 * run InitALLSDK themselves, because the fixture's InitSdk clears the call record afterwards.
 */
#include "framework/native/SDKMgr.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "NativeFixture.h"
#include "engine/core/Log.h"
#include "engine/native/JavaBridge.h"
#include "framework/native/AdSDKAndroid.h"
#include "framework/native/AnalyticsSDKAndroid.h"
#include "framework/native/AntiaddictionSDKAndroid.h"
#include "framework/native/CommonAndroid.h"
#include "framework/native/OneSignalBase.h"
#include "framework/native/PaySDKAndroid.h"
#include "framework/native/UACommunication.h"

namespace Module::SDK {
namespace {

using Testing::NativeFixture;
using SDKMgrTest = NativeFixture;

// Names the components in the order they were attached, so a test can compare both the set and the
// order with one list. typeid on the dereferenced pointer gives the exact dynamic type, so a class
// derived from a listed one would come out as "other". The expected lists begin with "other" for
// the component that the object has from its creation.
std::vector<std::string> ComponentTypes(const engine::SceneObject& object) {
    std::vector<std::string> out;
    for (const auto& c : object.components()) {
        const auto& t = typeid(*c);
        if (t == typeid(AdUACommunication)) out.push_back("Ad");
        else if (t == typeid(PayUACommunication)) out.push_back("Pay");
        else if (t == typeid(InputUACommunication)) out.push_back("Input");
        else if (t == typeid(AntiaddictionUACommunication)) out.push_back("Antiaddiction");
        else if (t == typeid(engine::NativeMessagePump)) out.push_back("Pump");
        else out.push_back("other");
    }
    return out;
}

TEST_F(SDKMgrTest, TheHubIsOneAndEmptyUntilInitALLSDK) {
    SDKMgr& hub = SDKMgr::GetInstance();
    EXPECT_EQ(&hub, &SDKMgr::GetInstance());
    EXPECT_FALSE(hub.MyAdSDK());
    EXPECT_FALSE(hub.MyPaySDK());
    EXPECT_FALSE(hub.MyAnalyticsSDK());
    EXPECT_FALSE(hub.MyCommon());
    EXPECT_FALSE(hub.MyOneSignal());
    EXPECT_FALSE(hub.MyAntiaddictionSDKBase());
    EXPECT_FALSE(hub.isDebug());
}

TEST_F(SDKMgrTest, InitALLSDKCreatesTheAndroidBridgesAndInitialisesThemInOrder) {
    SDKMgr& hub = SDKMgr::GetInstance();
    hub.InitALLSDK();
    // Only the ad, analytics and common bridges speak to the native side during start-up. The list
    // is compared in order, so moving one initialisation before another fails here.
    EXPECT_EQ(engine::NativeSide::CallNames(),
              (std::vector<std::string>{"AdManager.InitAd", "AnalyticsManager.InitAnalytics", "CommonManager.IsSDKLog"}));
    EXPECT_NE(dynamic_cast<AdSDKAndroid*>(hub.MyAdSDK().get()), nullptr);
    EXPECT_NE(dynamic_cast<PaySDKAndroid*>(hub.MyPaySDK().get()), nullptr);
    EXPECT_NE(dynamic_cast<AnalyticsSDKAndroid*>(hub.MyAnalyticsSDK().get()), nullptr);
    EXPECT_NE(dynamic_cast<CommonAndroid*>(hub.MyCommon().get()), nullptr);
    EXPECT_NE(dynamic_cast<OneSignalAndroid*>(hub.MyOneSignal().get()), nullptr);
    auto* antiaddiction = dynamic_cast<AntiaddictionSDKAndroid*>(hub.MyAntiaddictionSDKBase().get());
    // ASSERT rather than EXPECT, because the pointer is dereferenced next.
    ASSERT_NE(antiaddiction, nullptr);
    EXPECT_EQ(antiaddiction->jo.ClassName(), "halvren.antiaddiction.AntiaddictionManager");

    engine::SceneObject* receiver = world.Find("UACommunication");
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(ComponentTypes(*receiver), (std::vector<std::string>{"other", "Ad", "Pay", "Input", "Antiaddiction", "Pump"}));
}

TEST_F(SDKMgrTest, AnExistingReceiverObjectGetsOnlyTheMissingReceivers) {
    engine::SceneObject* existing = world.CreateObject("UACommunication");
    // The pay receiver is attached beforehand, so it keeps its place ahead of Ad in the list
    // below, and no second one is added.
    existing->AddComponent<PayUACommunication>();
    SDKMgr::GetInstance().InitALLSDK();
    EXPECT_EQ(world.Find("UACommunication"), existing);
    EXPECT_EQ(ComponentTypes(*existing), (std::vector<std::string>{"other", "Pay", "Ad", "Input", "Antiaddiction", "Pump"}));
    SDKMgr::GetInstance().InitALLSDK();  // run again: nothing is duplicated
    // Six is the object's first component, the four receivers and the pump.
    EXPECT_EQ(existing->components().size(), 6u);
}

TEST_F(SDKMgrTest, TheCreatedReceiverObjectOutlivesSceneChanges) {
    SDKMgr::GetInstance().InitALLSDK();
    // A Single load replaces the current scene, which the receiver object must survive, or native
    // messages would no longer find it. The frame after it also gives a removal that waits for a
    // frame the chance to show.
    world.LoadScene("Battle", engine::LoadSceneMode::Single);
    world.Step(0.1f);
    EXPECT_NE(world.Find("UACommunication"), nullptr);
}

TEST_F(SDKMgrTest, TheLogSwitchComesFromTheNativeManager) {
    {
        // The inner block ends this capture before the second one starts, so each sees the lines
        // of its own InitALLSDK run.
        engine::LogCapture log;
        SDKMgr::GetInstance().InitALLSDK();
        SDKMgr::GetInstance().Log("hidden");
        // "hidden" is missing because Log writes nothing while the switch is off. The two start-up
        // lines are written whatever the switch says.
        EXPECT_EQ(log.Infos(), (std::vector<std::string>{"SDKMgr SDK InitALLSDK", "Orvane ---  isDebug = False"}));
    }
    // The switch is read from the native side during InitALLSDK, so the answer must be set before
    // the next run.
    engine::NativeSide::Answers().sdkLog = true;
    engine::LogCapture log;
    SDKMgr::GetInstance().InitALLSDK();
    SDKMgr::GetInstance().Log("shown");
    EXPECT_TRUE(SDKMgr::GetInstance().isDebug());
    EXPECT_EQ(log.Infos(), (std::vector<std::string>{"SDKMgr SDK InitALLSDK", "Orvane ---  isDebug = True",
                                                     "Orvane --- SDK --- : shown"}));
}

TEST_F(SDKMgrTest, WithoutTheNativeManagersTheFailureReachesTheCaller) {
    // Undoes the Install of SetUp, so that the bridges find no native managers. InitALLSDK lets
    // the exception through instead of leaving a half-filled hub unnoticed.
    engine::NativeSide::Reset();
    EXPECT_THROW(SDKMgr::GetInstance().InitALLSDK(), engine::JavaException);
}

TEST_F(SDKMgrTest, ThePushNotificationBridgeAcceptsEveryCall) {
    InitSdk();
    auto push = SDKMgr::GetInstance().MyOneSignal();
    push->InitOneSignal();
    push->PostNotification("en", "message", "title", 3600);
    push->CancelNotification();
    // InitSdk has cleared the start-up calls, so an empty record means that the three push calls
    // above sent nothing to the native side.
    EXPECT_TRUE(engine::NativeSide::Calls().empty());
}

}  // namespace
}  // namespace Module::SDK
