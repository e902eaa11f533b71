/*
 * Checks how the channel set through Channel::SetChannel decides what isChina, isIOS and
 * HasChannel answer. The current channel is static state, so a test sets it first and asks
 * afterwards. The fixture puts googlePlay back after each test, which keeps one test's choice from
 * reaching the next. Channels act as bit flags, so several joined with | form a mask.
 */
#include "framework/core/Channel.h"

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
    const Case cases[] = {
        {ChannelType::googlePlay, false}, {ChannelType::AppStore, false},      {ChannelType::AppStoreCN, true},
        {ChannelType::_4399, true},       {ChannelType::TapTap, true},         {ChannelType::TikTok, true},
        {ChannelType::Vivo, true},        {ChannelType::Oppo, true},           {ChannelType::_7723, true},
        {ChannelType::haoyoukuaibao, true},
    };
    for (const Case& c : cases) {
        Channel::SetChannel(c.channel);
        // The number in the message tells which row of the table failed.
        EXPECT_EQ(Channel::isChina(), c.china) << static_cast<int32_t>(c.channel);
    }
}

TEST_F(ChannelTest, HasChannelTestsTheMaskAgainstTheBuildsChannel) {
    Channel::SetChannel(ChannelType::TapTap);
    EXPECT_TRUE(Channel::HasChannel(ChannelType::TapTap));
    EXPECT_TRUE(Channel::HasChannel(ChannelType::Vivo | ChannelType::TapTap));
    EXPECT_FALSE(Channel::HasChannel(ChannelType::Vivo | ChannelType::Oppo));
    EXPECT_TRUE(Channel::HasChannel(AllChannels));
    // Minus one has every bit set and so matches the current channel, while zero has no bit and
    // matches none.
    EXPECT_TRUE(Channel::HasChannel(static_cast<ChannelType>(-1)));
    EXPECT_FALSE(Channel::HasChannel(static_cast<ChannelType>(0)));
}

// These are single bits: 128 is 1 << 7 and 512 is 1 << 9. A changed value could overlap another
// flag in a mask.
TEST_F(ChannelTest, TheFlagValuesAreFixed) {
    EXPECT_EQ(static_cast<int32_t>(ChannelType::googlePlay), 1);
    EXPECT_EQ(static_cast<int32_t>(ChannelType::Oppo), 128);
    EXPECT_EQ(static_cast<int32_t>(ChannelType::haoyoukuaibao), 512);
}

TEST_F(ChannelTest, IsIOSOnlyOnTheTwoStoreChannels) {
    const struct {
        ChannelType channel;
        bool ios;
    } cases[] = {{ChannelType::AppStore, true}, {ChannelType::AppStoreCN, true}, {ChannelType::googlePlay, false},
                 {ChannelType::TapTap, false}, {ChannelType::Vivo, false}};
    for (const auto& c : cases) {
        Channel::SetChannel(c.channel);
        EXPECT_EQ(Channel::isIOS(), c.ios) << Channel::Name(c.channel);
    }
}

TEST_F(ChannelTest, AVivoBuildMatchesAMaskWithVivoAndAnOppoBuildDoesNot) {
    Channel::SetChannel(ChannelType::Vivo);
    EXPECT_TRUE(Channel::HasChannel(ChannelType::googlePlay | ChannelType::Vivo));
    Channel::SetChannel(ChannelType::Oppo);
    // The mask is the same as before; only the build's channel changed, and Oppo's bit is not in
    // it.
    EXPECT_FALSE(Channel::HasChannel(ChannelType::googlePlay | ChannelType::Vivo));
}

TEST_F(ChannelTest, NamesAreTheMemberNames) {
    EXPECT_EQ(Channel::Name(ChannelType::_4399), "_4399");
    EXPECT_EQ(Channel::Name(ChannelType::haoyoukuaibao), "haoyoukuaibao");
    EXPECT_EQ(Channel::Name(ChannelType::googlePlay), "googlePlay");
}

}  // namespace
}  // namespace Module
