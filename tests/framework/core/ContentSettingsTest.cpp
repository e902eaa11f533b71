/*
 * Checks how ContentSettings finds its file, lets the environment override it and reports bad
 * content. GetText returns one setting and logs why it could not, while Check judges the file as a
 * whole and hands the cause back in a string. The chosen file and the environment variables are
 * shared by the whole process, so both fixtures work in a temporary folder and reset the settings
 * afterwards. Messages may name a setting but must not show its value.
 */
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

// Leaves the settings path at its default and moves the content folder instead, so the tests cover
// how the path is derived.
class ContentSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = folder.emplace("tombsettings").path();
        engine::Paths::SetContent(root);
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a test reads it.
        std::ofstream(root / "settings.json") << R"({"Alpha": "first-value", "Number": 5})";
    }
    void TearDown() override {
        // The variable would otherwise outlive the test and hide the file's "Alpha" from later
        // ones.
        unsetenv(ContentSettings::EnvironmentName("Alpha").c_str());
        ContentSettings::Reset();
        engine::Paths::SetContent("content");
        // The folder is released last, once neither the settings nor the content root point into
        // it.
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
    // The last argument, 1, lets setenv replace a variable that exists already.
    setenv(ContentSettings::EnvironmentName("Alpha").c_str(), "from-env", 1);
    EXPECT_EQ(ContentSettings::EnvironmentName("Alpha"), "TOMB_SETTING_Alpha");
    EXPECT_EQ(ContentSettings::GetText("Alpha"), "from-env");
}

TEST_F(ContentSettingsTest, MissingOrNonTextValuesAreLoggedWithoutValues) {
    engine::LogCapture log;
    EXPECT_EQ(ContentSettings::GetText("Missing"), std::nullopt);
    // The file holds the JSON number 5; it is refused, not turned into the text "5".
    EXPECT_EQ(ContentSettings::GetText("Number"), std::nullopt);
    EXPECT_TRUE(log.HasError("\"Missing\" is not set"));
    EXPECT_TRUE(log.HasError("\"Number\" is not a text"));
    // Looks through every captured entry, because a value could slip into any message and not just
    // the two expected ones.
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("first-value"), std::string::npos);
}

TEST_F(ContentSettingsTest, AnotherFileAndAMissingFile) {
    std::ofstream(root / "other.json") << R"({"Alpha": "other"})";
    ContentSettings::SetFile(root / "other.json");
    EXPECT_EQ(ContentSettings::GetText("Alpha"), "other");
    ContentSettings::SetFile(root / "absent.json");
    // Capturing starts after SetFile, so the error found below comes from GetText: that call is
    // where the absent file is noticed. The "other" read earlier is not returned either.
    engine::LogCapture log;
    EXPECT_EQ(ContentSettings::GetText("Alpha"), std::nullopt);
    EXPECT_TRUE(log.HasError("cannot read"));
}

}  // namespace
}  // namespace Module

namespace Module {
namespace {

// One row of the Check table. An empty cause means that Check must succeed; otherwise the cause is
// a piece of the expected error.
struct CheckCase {
    const char* name;
    const char* file;  // null: no file
    const char* cause;
};

// Names the file through SetFile and does not create it, so that a row can leave it out.
class ContentSettingsCheckTest : public ::testing::TestWithParam<CheckCase> {
protected:
    void SetUp() override {
        root = folder.emplace("tombsettings").path();
        ContentSettings::SetFile(root / "settings.json");
    }
    void TearDown() override {
        ContentSettings::Reset();
        folder.reset();
    }
    std::optional<tomb::testing::TempFolder> folder;
    std::filesystem::path root;
};

TEST_P(ContentSettingsCheckTest, NamesTheCauseAndNeverAValue) {
    // A null file and an empty one are different cases: the first leaves nothing at the path, the
    // second creates a file of zero bytes.
    if (GetParam().file != nullptr) std::ofstream(root / "settings.json") << GetParam().file;
    engine::LogCapture log;
    std::string error;
    const bool sound = std::string_view(GetParam().cause).empty();
    EXPECT_EQ(ContentSettings::Check(&error), sound) << error;
    if (!sound) {
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(error.rfind("the content settings are unusable: ", 0), 0u) << error;
        EXPECT_NE(error.find(GetParam().cause), std::string::npos) << error;
        // The table uses this word as the value of its settings, so finding it here would mean
        // that a value leaked into the message.
        EXPECT_EQ(error.find("secret"), std::string::npos) << error;
    }
    // Check speaks only through its result and the error string; unlike GetText it logs nothing.
    EXPECT_TRUE(log.Entries().empty());
}

// Each row breaks one thing, so the cause is unambiguous. A file of blanks counts as empty, not as
// malformed, and a setting that is absent gets another cause than one set to "". The row names
// become test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Files, ContentSettingsCheckTest,
    ::testing::Values(
        CheckCase{"Sound", R"({"SqlPassword": "secret", "SaveKeySuffix": "secret", "DeviceSalt": "secret"})", ""},
        CheckCase{"Missing", nullptr, "there is no file"}, CheckCase{"Empty", "", "is empty"},
        CheckCase{"Blank", "  \n", "is empty"}, CheckCase{"Malformed", R"({"SqlPassword": "secret")", "is not valid JSON"},
        CheckCase{"NotAnObject", R"(["secret"])", "is not a JSON object"},
        CheckCase{"NonText", R"({"SqlPassword": 5, "SaveKeySuffix": "secret", "DeviceSalt": "secret"})",
                  "the setting \"SqlPassword\" in"},
        CheckCase{"RequiredMissing", R"({"SqlPassword": "secret", "DeviceSalt": "secret"})",
                  "the setting \"SaveKeySuffix\" is not set"},
        CheckCase{"RequiredEmpty", R"({"SqlPassword": "", "SaveKeySuffix": "secret", "DeviceSalt": "secret"})",
                  "the setting \"SqlPassword\" is empty"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(ContentSettingsCheckTest, AFolderAtThePathIsNamed) {
    // Something exists at the path but can't be read as a file, which must not be reported as a
    // missing file.
    std::filesystem::create_directories(root / "settings.json");
    std::string error;
    EXPECT_FALSE(ContentSettings::Check(&error));
    EXPECT_NE(error.find("is not a readable file"), std::string::npos) << error;
}

TEST_F(ContentSettingsCheckTest, TheEnvironmentMayProvideARequiredSettingButNotEmptyIt) {
    // SaveKeySuffix is left out, so Check can pass only if it also looks at the environment.
    std::ofstream(root / "settings.json") << R"({"SqlPassword": "secret", "DeviceSalt": "secret"})";
    const std::string variable = ContentSettings::EnvironmentName(ContentSettings::SaveKeySuffix);
    setenv(variable.c_str(), "fromenv", 1);
    std::string error;
    EXPECT_TRUE(ContentSettings::Check(&error)) << error;
    // A variable set to "" still overrides the good value in the file and fails the check; it is
    // not treated as unset.
    setenv(ContentSettings::EnvironmentName(ContentSettings::SqlPassword).c_str(), "", 1);
    EXPECT_FALSE(ContentSettings::Check(&error));
    EXPECT_NE(error.find("\"SqlPassword\" is empty"), std::string::npos) << error;
    // The fixture's TearDown does not touch the environment. EXPECT checks don't end the test, so
    // these lines run even after one has failed.
    unsetenv(variable.c_str());
    unsetenv(ContentSettings::EnvironmentName(ContentSettings::SqlPassword).c_str());
}

}  // namespace
}  // namespace Module
