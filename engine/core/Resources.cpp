/*
 * Keeps type-erased objects in one process-wide table keyed by path, where a second Put on a path
 * replaces the first.
 */
#include "engine/core/Resources.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, std::any, std::less<>>& Table() {
    static std::map<std::string, std::any, std::less<>> table;
    return table;
}
}  // namespace

void Resources::Put(std::string_view path, std::any object) { Table()[std::string(path)] = std::move(object); }

// The pointer refers into the table and is valid only until that entry is erased; std::less<> lets
// find compare the view without building a string.
const std::any* Resources::Get(std::string_view path) {
    const auto it = Table().find(path);
    return it == Table().end() ? nullptr : &it->second;
}

void Resources::Unregister(std::string_view path) {
    const auto it = Table().find(path);
    if (it != Table().end()) Table().erase(it);
}

void Resources::Reset() { Table().clear(); }

}  // namespace engine
