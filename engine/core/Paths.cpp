#include "engine/core/Paths.h"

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

}  // namespace engine
