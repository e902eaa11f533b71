#include "framework/core/ObjectKey.h"

#include <string>
#include <unordered_map>

namespace Module {
namespace {
// Object ids carry a generation in their upper 32 bits that starts at 1 and stays far below
// 2^31, so keys with the top bit set never meet an object id.
constexpr uint64_t kTokenBit = uint64_t{1} << 63;

uint64_t NextToken() {
    static uint64_t next = 0;
    return kTokenBit | ++next;
}

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
}  // namespace

ObjectKey ObjectKey::NewToken() { return FromId(NextToken()); }

ObjectKey ObjectKey::FromText(std::string_view text) {
    static std::unordered_map<std::string, uint64_t, TextHash, std::equal_to<>> keys;
    auto it = keys.find(text);
    if (it == keys.end()) it = keys.emplace(std::string(text), NextToken()).first;
    return FromId(it->second);
}

}  // namespace Module
