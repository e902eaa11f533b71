#pragma once
// A world with the headless native side installed and the bridges set up by InitALLSDK; every
// static state of the native bridge is reset afterwards.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/native/NativeSide.h"
#include "framework/core/Channel.h"
#include "framework/events/EventCenter.h"
#include "framework/native/Analytics.h"
#include "framework/native/SDKMgr.h"
#include "framework/net/Platform.h"
#include "framework/shell/AntiaddictionGate.h"

namespace Module::Testing {

class NativeFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::NativeSide::Install(); }

    void TearDown() override {
        SDK::SDKMgr::Reset();
        SDK::Platform::Reset();
        Analytics::Reset();
        AntiaddictionGate::Reset();
        Channel::SetChannel(ChannelType::googlePlay);
        EventCenter::Reset();
        engine::NativeSide::Reset();
        engine::Application::ResetQuit();
    }

    // InitALLSDK, then one frame so that the message pump has started.
    void InitSdk() {
        SDK::SDKMgr::GetInstance().InitALLSDK();
        world.Step(0.1f);
        engine::NativeSide::ClearCalls();
    }

    // Delivers what the native side sent.
    void Frame() { world.Step(0.1f); }

    engine::World world;
};

}  // namespace Module::Testing
