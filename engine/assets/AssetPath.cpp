/*
 * Checks and rewrites asset paths as text, without touching the disk. Normalize yields a relative
 * path with forward slashes or nothing; Confine and BundlePath build on its result, while Stem
 * works on the raw string.
 */
#include "engine/assets/AssetPath.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {

std::optional<std::string> AssetPath::Normalize(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
    std::string unified(path);
    for (char& c : unified)
        if (c == '\\') c = '/';
    if (unified.front() == '/') return std::nullopt;                       // absolute
    if (unified.size() >= 2 && unified[1] == ':') return std::nullopt;      // drive letter
    std::vector<std::string_view> parts;
    // The parts are views into unified, which must stay unchanged until they are joined below.
    std::string_view rest(unified);
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        // Skipping empty and "." parts turns "a//b/./c/" into "a/b/c".
        if (part.empty() || part == ".") continue;
        // Refused even where it would stay inside, as in "a/../b".
        if (part == "..") return std::nullopt;
        parts.push_back(part);
    }
    // Input such as "./" has no parts left and names nothing.
    if (parts.empty()) return std::nullopt;
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty()) out += '/';
        out += part;
    }
    return out;
}

std::optional<std::string> AssetPath::NormalizeOrLog(std::string_view path, std::string_view what) {
    auto normal = Normalize(path);
    if (!normal) Log::Error(std::string(what) + ": refused path '" + std::string(path) + "'");
    return normal;
}

std::optional<std::filesystem::path> AssetPath::Confine(const std::filesystem::path& root, std::string_view path,
                                                        std::string_view what) {
    auto normal = NormalizeOrLog(path, what);
    if (!normal) return std::nullopt;
    // The right side must be relative here: joining an absolute path would replace root instead of
    // extending it.
    return root / std::filesystem::path(*normal);
}

std::optional<std::string> AssetPath::BundlePath(std::string_view address) {
    auto normal = Normalize(address);
    if (!normal) return std::nullopt;
    const std::string_view prefix = kBundlePrefix;
    // The size test demands at least one character after the prefix, so the returned path is never
    // empty.
    if (normal->size() <= prefix.size() || normal->compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    return normal->substr(prefix.size());
}

std::string AssetPath::Stem(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    // Only the last suffix goes, so "a.tar.gz" gives "a.tar"; a name whose only dot comes first,
    // like ".cfg", is kept whole.
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

}  // namespace engine
