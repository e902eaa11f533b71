#pragma once
// The app's folders: the persistent data folder (the player's files) and the packaged data
// folder (files shipped with the app, such as the databases), plus the content root of assets.
#include <filesystem>
#include <string>

namespace engine {

class Paths {
public:
    // The mode of every folder and file of the player's data: only the owner may read them.
    static constexpr unsigned PrivateFolderMode = 0700;
    static constexpr unsigned PrivateFileMode = 0600;

    static const std::filesystem::path& PersistentData();
    static const std::filesystem::path& PackagedData();
    static const std::filesystem::path& Content();
    static void SetPersistentData(std::filesystem::path dir);
    static void SetPackagedData(std::filesystem::path dir);
    static void SetContent(std::filesystem::path dir);

    // Creates `dir` and its missing parents, each new one with PrivateFolderMode (folders that
    // exist keep their mode). True when `dir` is a folder afterwards; else `error` (when given)
    // says why.
    static bool CreatePrivateFolders(const std::filesystem::path& dir, std::string* error = nullptr);
};

}  // namespace engine
