#pragma once
// Reading the level graph's node fields from their JSON: enumerations by exact member name,
// texts, lists of texts. Each reader leaves the value as it is when the key is absent and
// fails (false, error set) when the value is there but does not fit.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/core/EnumNames.h"

namespace Game::GraphFields {

// The member with exactly this name (case counts); none otherwise.
template <class E>
std::optional<E> ExactMember(std::string_view name) {
    for (const auto& m : EnumMembers(E{}))
        if (m.name == name) return m.value;
    return std::nullopt;
}

bool ReadText(const engine::Json& object, const char* key, std::string& out, std::string& error);
bool ReadTexts(const engine::Json& object, const char* key, std::vector<std::string>& out, std::string& error);
bool ReadBool(const engine::Json& object, const char* key, bool& out, std::string& error);
bool ReadInt(const engine::Json& object, const char* key, int32_t& out, std::string& error);
bool ReadFloat(const engine::Json& object, const char* key, float& out, std::string& error);

template <class E>
bool ReadMember(const engine::Json& object, const char* key, E& out, std::string& error) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    const std::optional<E> member = found->is_string() ? ExactMember<E>(found->get<std::string>()) : std::nullopt;
    if (!member) {
        error = std::string(key) + " is no member name";
        return false;
    }
    out = *member;
    return true;
}

}  // namespace Game::GraphFields
