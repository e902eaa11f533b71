#include "framework/core/ContentSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace Module {
namespace {

class ContentSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = folder.emplace("tombsettings").path();
        engine::Paths::SetContent(root);
        std::ofstream(root / "settings.json") << R"({"Alpha": "first-value", "Number": 5})";
    }
    void TearDown() override {
        unsetenv(ContentSettings::EnvironmentName("Alpha").c_str());
        ContentSettings::Reset();
        engine::Paths::SetContent("content");
        folder.reset();
    }
    std::optional<tomb::testing::TempFolder> folder;
    std::filesystem::path root;
};

TEST_F(ContentSettingsTest, ReadsTheContentFolderFile) {
    EXPECT_EQ(ContentSettings::FilePath(), root / "settings.json");
    EXPECT_EQ(ContentSettings::GetText("Alpha"), "first-value");
}

TEST_F(ContentSettingsTest, EnvironmentOverridesTheFile) {
    setenv(ContentSettings::EnvironmentName("Alpha").c_str(), "from-env", 1);
    EXPECT_EQ(ContentSettings::EnvironmentName("Alpha"), "TOMB_SETTING_Alpha");
    EXPECT_EQ(ContentSettings::GetText("Alpha"), "from-env");
}

TEST_F(ContentSettingsTest, MissingOrNonTextValuesAreLoggedWithoutValues) {
    engine::LogCapture log;
    EXPECT_EQ(ContentSettings::GetText("Missing"), std::nullopt);
    EXPECT_EQ(ContentSettings::GetText("Number"), std::nullopt);
    EXPECT_TRUE(log.HasError("\"Missing\" is not set"));
    EXPECT_TRUE(log.HasError("\"Number\" is not a text"));
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("first-value"), std::string::npos);
}

TEST_F(ContentSettingsTest, AnotherFileAndAMissingFile) {
    std::ofstream(root / "other.json") << R"({"Alpha": "other"})";
    ContentSettings::SetFile(root / "other.json");
    EXPECT_EQ(ContentSettings::GetText("Alpha"), "other");
    ContentSettings::SetFile(root / "absent.json");
    engine::LogCapture log;
    EXPECT_EQ(ContentSettings::GetText("Alpha"), std::nullopt);
    EXPECT_TRUE(log.HasError("cannot read"));
}

}  // namespace
}  // namespace Module
