/*
 * Holds three process-wide folder paths, each a relative name until its setter replaces it, and
 * creates private folder chains from the outermost missing parent inwards.
 */
#include "engine/core/Paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

struct Folders {
    std::filesystem::path persistent = "persistent";
    std::filesystem::path packaged = "packaged";
    std::filesystem::path content = "content";
};

Folders& State() {
    static Folders folders;
    return folders;
}

}  // namespace

const std::filesystem::path& Paths::PersistentData() { return State().persistent; }
const std::filesystem::path& Paths::PackagedData() { return State().packaged; }
const std::filesystem::path& Paths::Content() { return State().content; }
void Paths::SetPersistentData(std::filesystem::path dir) { State().persistent = std::move(dir); }
void Paths::SetPackagedData(std::filesystem::path dir) { State().packaged = std::move(dir); }
void Paths::SetContent(std::filesystem::path dir) { State().content = std::move(dir); }

bool Paths::CreatePrivateFolders(const std::filesystem::path& dir, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return true;
    const std::filesystem::path parent = dir.parent_path();
    // A bare relative name has an empty parent and a root is its own parent, so both end the
    // recursion. For "a/b/c" with only "a" present, "a/b" is made before "a/b/c".
    if (!parent.empty() && parent != dir && !CreatePrivateFolders(parent, error)) return false;
    // EEXIST passes because something else may have created the entry since the first check; the
    // check below then tells a folder from a file.
    if (::mkdir(dir.c_str(), PrivateFolderMode) != 0 && errno != EEXIST) {
        if (error != nullptr) *error = "cannot create the folder " + dir.string() + ": " + std::strerror(errno);
        return false;
    }
    if (!std::filesystem::is_directory(dir, ec)) {
        if (error != nullptr) *error = dir.string() + " is not a folder";
        return false;
    }
    return true;
}

}  // namespace engine
