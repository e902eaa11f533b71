#pragma once
// Whole-file writes that a crash or power cut cannot tear: the data goes to a temporary file
// beside the target, is flushed to disk, and is renamed over the target; the folder is flushed
// last. At any moment the target holds either the old or the new content.
//
// The temporary file has a name of its own for every write (target + ".tmp-" + six random
// characters), is created exclusively with mode 0600 and never through a link planted at its
// name, so two writers never share one. Files that are unusable are moved aside with
// MoveAside under a name that no other file has had in that folder.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AtomicFile {
public:
    using BeforeRename = std::function<void(const std::filesystem::path& temporary)>;

    // The text between a target's name and the random part of its temporary files.
    static constexpr std::string_view TemporaryInfix = ".tmp-";

    // Writes `data` to `file` (creating its folder, mode 0700). False when a step failed: `error`
    // (when given) then says which step, which file and why, the temporary file is removed and
    // `file` is untouched. `beforeRename` (fault injection for tests) runs after the flush,
    // before the rename.
    static bool Write(const std::filesystem::path& file, std::string_view data, std::string* error = nullptr,
                      const BeforeRename& beforeRename = {});

    // Temporary files of `file` left by interrupted writes (and the older fixed name file +
    // ".tmp"), in name order.
    static std::vector<std::filesystem::path> Leftovers(const std::filesystem::path& file);
    // Deletes every leftover temporary file of `file`; true when none is left.
    static bool RemoveLeftovers(const std::filesystem::path& file);

    // Renames `file` to file + "." + tag + "-" + the UTC time "yyyyMMdd-HHmmss", with "-2",
    // "-3"... added when that name is taken; it never replaces an existing file. The new path,
    // or none when the rename failed (`error` then says why).
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view tag,
                                                          std::string* error = nullptr);
    // The files moved aside from `file` under `tag` (every tag when empty), in name order.
    static std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& file, std::string_view tag = {});
};

}  // namespace engine
