/*
 * Checks the single platform record, which is zero or empty until Init fills it from fixed
 * defaults, the device info, a player ID source and the content settings. These sources are shared
 * static state, so TearDown resets them after each test.
 */
#include "framework/net/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Device.h"
#include "framework/core/ContentSettings.h"

namespace Module::SDK {
namespace {

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { ContentSettings::SetFile(std::filesystem::path(TOMB_SOURCE_DIR) / "content" / "settings.json"); }
    void TearDown() override {
        Platform::Reset();
        ContentSettings::Reset();
        engine::Device::Reset();
        // The variable outlives a test within the process and would otherwise override the server
        // address in later ones.
        unsetenv(ContentSettings::EnvironmentName("ServerIp").c_str());
    }
};

TEST_F(PlatformTest, TheRecordIsOneAndEmptyUntilInit) {
    Platform& p = Platform::Instance();
    EXPECT_EQ(&p, &Platform::Instance());
    EXPECT_EQ(p.GameID, 0);
    EXPECT_EQ(p.ChannelID, 0);
    EXPECT_FALSE(p.Model);
    EXPECT_FALSE(p.UserID);
    EXPECT_FALSE(p.Server_Ip);
}

TEST_F(PlatformTest, InitFillsTheDefaultsTheVersionThePlayerIdAndTheServerSettings) {
    engine::DeviceInfo device;
    device.appVersion = "2.3.4";
    engine::Device::Set(device);
    Platform::SetUserIdSource([] { return std::optional<std::string>("0123456789abcdef0123456789abcdef"); });
    // The environment wins over settings.json for this one setting.
    setenv(ContentSettings::EnvironmentName("ServerIp").c_str(), "10.0.0.7", 1);
    auto process = std::make_shared<AsyncLoadProcess>();
    process->SetIsDone(true);
    Platform& p = Platform::Instance();
    // Init returns the very process it was given, still marked as done.
    EXPECT_EQ(p.Init(process), process);
    EXPECT_TRUE(process->IsDone());
    EXPECT_EQ(p.Model, "huawei p30");
    EXPECT_EQ(p.Os, "android");
    EXPECT_EQ(p.OsVersion, "10");
    EXPECT_EQ(p.Region, "CN");
    EXPECT_EQ(p.Imei, "Imei");
    EXPECT_EQ(p.Manufacturer, "Iphone");
    EXPECT_EQ(p.GameID, 103);
    EXPECT_EQ(p.ChannelID, 3);
    EXPECT_EQ(p.Version, "2.3.4");
    EXPECT_EQ(p.UserID, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(p.Server_Ip, "10.0.0.7");
    EXPECT_EQ(p.Server_Port, "8080");
    EXPECT_EQ(p.CDN_Url, ContentSettings::GetText("CdnUrl"));
    // Ends the test on an empty optional, which the next line must not dereference.
    ASSERT_TRUE(p.CDN_Url);
    EXPECT_EQ(p.CDN_Url->back(), '/');
}

}  // namespace
}  // namespace Module::SDK
