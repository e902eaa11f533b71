/*
 * Maps asset folder types to fixed path texts and fetches the database passphrase from the content
 * settings on each call.
 */
#include "framework/core/ConstKey.h"

#include "framework/core/ContentSettings.h"

namespace Module {

std::string ConstKey::SqlPassword() { return ContentSettings::GetText("SqlPassword").value_or(""); }

std::string_view ConstKey::GetFolder(AssetFolderType type) {
    switch (type) {
        case AssetFolderType::Scenes: return "Scenes";
        case AssetFolderType::Config: return "Config";
        case AssetFolderType::UI: return "UI";
        // The texts are not uniform: this one is a pattern with a {0} slot, DB ends in a slash and
        // WordsCheck names a file, so they can't all be joined to a path alike.
        case AssetFolderType::Effect: return "Effect/Prefabs/{0}.prefab";
        case AssetFolderType::DB: return "DbData/";
        case AssetFolderType::Bundle: return "Bundles";
        case AssetFolderType::Altas: return "Altas";
        case AssetFolderType::WordsCheck: return "chinese_dictionary.txt";
        case AssetFolderType::Analytics: return "Config/Analytics";
        case AssetFolderType::Material: return "Mat";
        case AssetFolderType::Video: return "Video";
    }
    return {};
}

}  // namespace Module
