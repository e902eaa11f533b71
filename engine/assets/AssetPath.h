#pragma once
// Asset addresses and the paths built from them. Every path that comes from data or a caller
// passes through here: it is normalised ('\' becomes '/', "." and empty parts are dropped) and
// confined to its root (absolute paths, drive letters, ".." and NUL characters are refused).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetPath {
public:
    // The address prefix of the bundle folder: "Assets/Bundles/".
    static constexpr std::string_view kBundlePrefix = "Assets/Bundles/";

    // The normalised relative form of `path` ("a/b/c"), or none when it is empty, absolute or
    // climbs out of its root. Nothing is logged.
    static std::optional<std::string> Normalize(std::string_view path);
    // Normalize, logging "<what>: refused path '<path>'" when it is refused.
    static std::optional<std::string> NormalizeOrLog(std::string_view path, std::string_view what);
    // root / Normalize(path): a path that cannot leave root; none (logged) when refused.
    static std::optional<std::filesystem::path> Confine(const std::filesystem::path& root, std::string_view path,
                                                        std::string_view what);
    // The bundle path of an address: "Assets/Bundles/UI/A.prefab" gives "UI/A.prefab"; none when
    // the address is not below the bundle folder (or is refused by Normalize).
    static std::optional<std::string> BundlePath(std::string_view address);
    // The file name without its folder and its last suffix: "Scenes/Battle.scene" gives "Battle".
    static std::string Stem(std::string_view path);
};

}  // namespace engine
