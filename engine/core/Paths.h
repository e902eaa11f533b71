#pragma once
// The app's folders: the persistent data folder (the player's files) and the packaged data
// folder (files shipped with the app, such as the databases), plus the content root of assets.
#include <filesystem>

namespace engine {

class Paths {
public:
    static const std::filesystem::path& PersistentData();
    static const std::filesystem::path& PackagedData();
    static const std::filesystem::path& Content();
    static void SetPersistentData(std::filesystem::path dir);
    static void SetPackagedData(std::filesystem::path dir);
    static void SetContent(std::filesystem::path dir);
};

}  // namespace engine
