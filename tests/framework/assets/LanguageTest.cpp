/*
 * Checks how a text id becomes text in the current language, and how a text leads back to its id.
 * LoadTable starts the load through Language::Init and steps one frame; the tests then query the
 * static Language state. The language comes from a stored choice or else from the channel, so both
 * must be in place before the table is loaded.
 */
#include "framework/assets/Language.h"

#include <gtest/gtest.h>

#include "AssetWorld.h"
#include "engine/core/Log.h"
#include "framework/core/LocalFileMgr.h"

namespace Module {
namespace {

using Testing::AssetWorld;
using LanguageTest = AssetWorld;

// Init only queues the load, and the process turns done in the next frame. Call this only while no
// table is loaded: otherwise Init completes at once and the first expectation fails.
void LoadTable(AssetWorld& t) {
    auto process = std::make_shared<AsyncLoadProcess>();
    Language::Init(process);
    EXPECT_FALSE(process->IsDone());
    t.Frames(1);
    EXPECT_TRUE(process->IsDone());
}

TEST_F(LanguageTest, ChannelDefaultAndPlaceholders) {
    LoadTable(*this);
    struct Case {
        ChannelType channel;
        const char* id;
        LabelFlag flag;
        std::string expected;
    };
    // googlePlay leads to English and TapTap to Chinese. An id without text gives the placeholder
    // with the id appended, while an empty id gives the placeholder alone.
    const Case cases[] = {
        {ChannelType::googlePlay, "1096", LabelFlag::None, "Start Game"},
        {ChannelType::googlePlay, "1096", LabelFlag::AllUper, "START GAME"},
        {ChannelType::googlePlay, "1096", LabelFlag::AllLower, "start game"},
        {ChannelType::TapTap, "1096", LabelFlag::None, "开始游戏"},
        {ChannelType::TapTap, "2001", LabelFlag::None, "文本缺失 ID:2001"},
        {ChannelType::TapTap, "9999", LabelFlag::None, "文本缺失 ID:9999"},
        {ChannelType::TapTap, "", LabelFlag::None, "文本缺失"},
    };
    for (const Case& c : cases) {
        Language::Reset();
        // Prefs are cleared as well, since a stored language would win over the channel of this
        // case.
        engine::Prefs::Reset();
        Channel::SetChannel(c.channel);
        LoadTable(*this);
        EXPECT_EQ(Language::GetContent(c.id, c.flag), c.expected) << c.id;
    }
}

TEST_F(LanguageTest, AStoredChoiceWinsOverTheChannel) {
    Channel::SetChannel(ChannelType::TapTap);
    // The same key that ChangeLanguage writes further down.
    LocalFileMgr::SetInt("LanguageSetting", Language::English);
    LoadTable(*this);
    EXPECT_EQ(Language::currentLanguage(), Language::English);
    EXPECT_EQ(Language::GetContent("1002"), "Continue");
    std::vector<int32_t> heard;
    Language::AddLanguageChanged([&](int32_t lang) { heard.push_back(lang); });
    Language::ChangeLanguage(Language::Chinese);
    // Chinese has the value 6. Listeners hear it once, the same number is stored, and the next
    // lookup uses the new language without another frame.
    EXPECT_EQ(heard, (std::vector<int32_t>{6}));
    EXPECT_EQ(LocalFileMgr::GetInt("LanguageSetting"), 6);
    EXPECT_EQ(Language::GetContent("1002"), "继续");
}

TEST_F(LanguageTest, LookupsBeforeTheTableArriveAndInitAfterwards) {
    // The lookup does not wait: it returns the placeholder even though the table has a text for
    // 1096.
    EXPECT_EQ(Language::GetContent("1096"), "文本缺失 ID:1096");  // starts the load
    Frames(1);
    EXPECT_TRUE(Language::isLoaded());
    auto process = std::make_shared<AsyncLoadProcess>();
    Language::Init(process);
    EXPECT_TRUE(process->IsDone());  // at once
}

TEST_F(LanguageTest, GetIdInFileOrder) {
    LoadTable(*this);
    EXPECT_EQ(Language::GetID("Pistol", Language::English), "1009");
    EXPECT_EQ(Language::GetID("手枪", Language::Chinese), "1009");
    // An unknown text gives nullopt, not an empty id.
    EXPECT_EQ(Language::GetID("Nothing", Language::English), std::nullopt);
    EXPECT_EQ(Language::info().front().first, "1001");
}

TEST_F(LanguageTest, AnUnreadableTableIsLoggedAndEmpty) {
    // The registered text takes the place of the repository's table. LoadTable still expects the
    // process to finish, so a bad table must not hold up loading.
    engine::Assets::RegisterText("Assets/Bundles/Config/lang.txt", "plain, not scrambled");
    engine::LogCapture log;
    LoadTable(*this);
    EXPECT_TRUE(Language::info().empty());
    EXPECT_TRUE(log.HasError("Language: the table Config/lang.txt cannot be read"));
}

}  // namespace
}  // namespace Module
