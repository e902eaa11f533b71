#pragma once
// Folders of a benchmark program run from the build tree: its own folder (the packaged databases
// sit in <bin>/../packaged), the repository's content settings and asset bundles (found by
// walking up from the program), and a fresh temporary folder.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/Assets.h"
#include "framework/core/ContentSettings.h"

namespace BenchFolders {

inline std::filesystem::path ProgramFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

// Reads the content settings of the repository the program was built from.
inline void UseRepositorySettings() {
    for (std::filesystem::path dir = ProgramFolder(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "content" / "settings.json")) {
            Module::ContentSettings::SetFile(dir / "content" / "settings.json");
            return;
        }
    }
}

// Makes the repository's asset bundles the asset roots (found by walking up from the program).
inline void UseRepositoryBundles() {
    for (std::filesystem::path dir = ProgramFolder(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (std::filesystem::exists(dir / "content" / "Bundles")) {
            engine::Assets::SetRoots({dir / "content" / "Bundles"});
            return;
        }
}

// A new empty folder below the system's temporary folder; aborts when none can be made.
inline std::filesystem::path MakeTemporaryFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

}  // namespace BenchFolders
