#pragma once
// The framework's shared constants: separators of saved strings, event IDs of the window
// manager, preference and database names, and the asset folders.
#include <cstdint>
#include <string>
#include <string_view>

namespace Module {

enum class AssetFolderType : int32_t {
    Scenes = 0,
    Config = 1,
    UI = 2,
    Effect = 3,
    DB = 4,
    Bundle = 5,
    Altas = 6,
    WordsCheck = 7,
    Analytics = 8,
    Material = 9,
    Video = 10,
};

class ConstKey {
public:
    static constexpr char Spite0 = '_';
    static constexpr char Spite1 = '|';
    static constexpr char Spite2 = '^';
    static constexpr std::string_view Cheng = "×";
    static constexpr std::string_view OpenUI = "Event_OpenUI";
    static constexpr std::string_view CloseUI = "Event_CloseUI";
    static constexpr std::string_view UIOpenStart = "UIOpenStart";
    static constexpr std::string_view UIOpenComplete = "UIOpenComplete";
    static constexpr std::string_view UICloseStart = "UICloseStart";
    static constexpr std::string_view Back = "Back";
    static constexpr std::string_view languageLocalKey = "LanguageSetting";
    static constexpr std::string_view Config_data = "Config.db";
    static constexpr std::string_view Player_data = "Data.db";
    // The database passphrase: the content setting "SqlPassword" (empty when unset, logged).
    static std::string SqlPassword();

    // The folder text of an asset folder type; the empty text for any other value.
    static std::string_view GetFolder(AssetFolderType type);
};

}  // namespace Module
