#pragma once
// Whole-file writes that a crash or power cut cannot tear: the data goes to a temporary file
// beside the target (target + ".tmp"), is flushed to disk, and is renamed over the target; the
// folder is flushed last. At any moment the target holds either the old or the new content.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    using BeforeRename = std::function<void(const std::filesystem::path& temporary)>;

    // The temporary file used for `file`.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& file);

    // Writes `data` to `file` (creating its folder). False when a step failed: `error` (when
    // given) then says which step and why, the temporary file is removed and `file` is untouched.
    // `beforeRename` (fault injection for tests) runs after the flush, before the rename.
    static bool Write(const std::filesystem::path& file, std::string_view data, std::string* error = nullptr,
                      const BeforeRename& beforeRename = {});
};

}  // namespace engine
