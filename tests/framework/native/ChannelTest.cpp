/*
 * Checks the build's channel, a static value that is read both as a China or not choice and as a
 * bit mask. The fixture puts googlePlay back after each test because other tests share the value.
 */
#include "framework/native/Channel.h"

#include <gtest/gtest.h>

namespace Module {
namespace {

class ChannelTest : public ::testing::Test {
protected:
    void TearDown() override { Channel::SetChannel(ChannelType::googlePlay); }
};

TEST_F(ChannelTest, IsChinaUnlessGooglePlayOrAppStore) {
    struct Case {
        ChannelType channel;
        bool china;
    };
    // Only the two exact values are outside China; AppStoreCN counts as China despite its similar
    // name.
    const Case cases[] = {
        {ChannelType::googlePlay, false}, {ChannelType::AppStore, false},      {ChannelType::AppStoreCN, true},
        {ChannelType::_4399, true},       {ChannelType::TapTap, true},         {ChannelType::TikTok, true},
        {ChannelType::Vivo, true},        {ChannelType::Oppo, true},           {ChannelType::_7723, true},
        {ChannelType::haoyoukuaibao, true},
    };
    for (const Case& c : cases) {
        Channel::SetChannel(c.channel);
        EXPECT_EQ(Channel::isChina(), c.china) << static_cast<int32_t>(c.channel);
    }
}

TEST_F(ChannelTest, HasChannelTestsTheMaskAgainstTheBuildsChannel) {
    Channel::SetChannel(ChannelType::TapTap);
    EXPECT_TRUE(Channel::HasChannel(ChannelType::TapTap));
    EXPECT_TRUE(Channel::HasChannel(ChannelType::Vivo | ChannelType::TapTap));
    // One shared bit is enough for a match, and this mask has none in common with TapTap.
    EXPECT_FALSE(Channel::HasChannel(ChannelType::Vivo | ChannelType::Oppo));
    EXPECT_TRUE(Channel::HasChannel(AllChannels));
    // -1 has all bits set and so matches whatever the channel is; 0 has none and matches nothing.
    EXPECT_TRUE(Channel::HasChannel(static_cast<ChannelType>(-1)));
    EXPECT_FALSE(Channel::HasChannel(static_cast<ChannelType>(0)));
}

TEST_F(ChannelTest, TheFlagValuesAreFixed) {
    // Masks join channels by OR, so each needs its own bit: 1 is bit 0, 128 is bit 7 and 512 is
    // bit 9.
    EXPECT_EQ(static_cast<int32_t>(ChannelType::googlePlay), 1);
    EXPECT_EQ(static_cast<int32_t>(ChannelType::Oppo), 128);
    EXPECT_EQ(static_cast<int32_t>(ChannelType::haoyoukuaibao), 512);
}

}  // namespace
}  // namespace Module
