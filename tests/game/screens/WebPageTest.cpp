// The screens' web addresses: only https to a host of the allow list of the content settings
// opens; anything else is refused and nothing reaches the browser.
#include "game/screens/WebPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "framework/core/ContentSettings.h"

namespace Game {
namespace {

// Checks which addresses the screens may open, first through the yes or no answer of IsAllowed and
// then through OpenInBrowser, whose effect is read from the list of opened addresses that
// Application records. The settings, that list and the environment variable are global to the
// process, so each test starts from the repository's settings file and clears all three
// afterwards.
class WebPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Module::ContentSettings::SetFile(std::filesystem::path(TOMB_SOURCE_DIR) / "content" / "settings.json");
        engine::Application::ResetOpenedURLs();
    }
    void TearDown() override {
        unsetenv(Module::ContentSettings::EnvironmentName(WebPage::UserAgreementSetting).c_str());
        Module::ContentSettings::Reset();
        engine::Application::ResetOpenedURLs();
    }
};

TEST_F(WebPageTest, OnlyHttpsToAnAllowedHostIsAllowed) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // Letter case, an explicit port 443 and a query right after the host do not matter. The host
    // must match as a whole, so neither a longer name that begins with it nor a path that contains
    // it passes. Another port, a user part, a space, a backslash or an empty host is refused as
    // well.
    for (const Case c : {Case{"https://www.example.com/tombgame/more", true}, Case{"HTTPS://WWW.EXAMPLE.COM/x", true},
                         Case{"https://www.example.com:443/x", true}, Case{"https://www.example.com?q=1", true},
                         Case{"http://www.example.com/x", false}, Case{"https://www.example.com:8443/x", false},
                         Case{"https://user@www.example.com/x", false}, Case{"https://www.example.com.evil.test/x", false},
                         Case{"https://evil.test/www.example.com", false}, Case{"https://www.example.com/a b", false},
                         Case{"https://www.example.com\\@evil.test/", false}, Case{"javascript:alert(1)", false},
                         Case{"https:///x", false}, Case{"", false}})
        EXPECT_EQ(WebPage::IsAllowed(c.url), c.allowed) << c.url;
}

TEST_F(WebPageTest, TheAgreementOpensItsSettingsAddressAndARefusedOneOpensNothing) {
    WebPage::OpenInBrowser(WebPage::UserAgreementSetting);
    ASSERT_EQ(engine::Application::openedURLs().size(), 1u);
    EXPECT_EQ(engine::Application::openedURLs()[0], "https://www.example.com/tombgame/agreement");
    // The variable takes precedence over the file's value for this setting. It names an allowed
    // host but plain http, so the scheme alone causes the refusal.
    setenv(Module::ContentSettings::EnvironmentName(WebPage::UserAgreementSetting).c_str(), "http://www.example.com/agreement", 1);
    // The settings are dropped and loaded again so that the next lookup sees the variable.
    Module::ContentSettings::Reset();
    Module::ContentSettings::SetFile(std::filesystem::path(TOMB_SOURCE_DIR) / "content" / "settings.json");
    WebPage::OpenInBrowser(WebPage::UserAgreementSetting);
    // The list was not cleared in between, so a size of 1 is the first address alone.
    EXPECT_EQ(engine::Application::openedURLs().size(), 1u);
}

}  // namespace
}  // namespace Game
