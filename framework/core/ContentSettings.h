#pragma once
// The settings of the content: fixed texts such as passphrases and keys, kept in one JSON object
// file ("settings.json" in the content folder) and overridable one by one by the environment
// variable "TOMB_SETTING_" + key. Values are never logged.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Module {

class ContentSettings {
public:
    // Settings read by the framework.
    static constexpr std::string_view SqlPassword = "SqlPassword";      // the databases' passphrase
    static constexpr std::string_view SaveKeySuffix = "SaveKeySuffix";  // 9 letters after the player id in the save key
    static constexpr std::string_view DeviceSalt = "DeviceSalt";        // 6 digits after the device and app ids

    // The text setting `key`: the environment override when set, else the file's value; none
    // (with an error logged that names the key only) when neither has it.
    static std::optional<std::string> GetText(std::string_view key);

    // The settings every start needs: the three above.
    static constexpr std::string_view Required[] = {SqlPassword, SaveKeySuffix, DeviceSalt};

    // Checks the settings before a start uses them: the file can be read, holds a JSON object
    // whose values are all texts, and every Required setting is set (by the file or the
    // environment) and not empty. False when not, with `error` naming the cause in one line
    // (never a value); nothing is logged.
    static bool Check(std::string* error);

    // The settings file: engine::Paths::Content() / "settings.json" unless SetFile chose another.
    static std::filesystem::path FilePath();
    // Reads settings from `file` from now on (tools, tests).
    static void SetFile(std::filesystem::path file);
    // Forgets the file read and the chosen file; the next GetText reads again.
    static void Reset();

    // The environment variable that overrides `key`.
    static std::string EnvironmentName(std::string_view key);
};

}  // namespace Module
