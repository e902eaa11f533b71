#pragma once
// Typed access to the preference store (engine::Prefs) with defaults for missing keys.
// Text forms: booleans "True"/"False"; date-times the stored form "yyyy-MM-dd HH:mm:ss";
// string lists joined with ',' (items must not hold ','); pairs joined with a caller's separator.
// Nothing is cached: every getter reads the store.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "framework/core/DateTime.h"

namespace Module {

class LocalFileMgr {
public:
    static void SetString(std::string_view key, std::string_view value);
    // The stored text; none when missing.
    static std::optional<std::string> GetString(std::string_view key);
    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key) { return GetInt(key, 0); }
    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    static void SetFloat(std::string_view key, float value);
    // The stored float; a missing key logs "本地不存在{0}的值" and gives 0.
    static float GetFloat(std::string_view key);
    static void SetBool(std::string_view key, bool value);
    // False when missing; else the text read as a boolean word (any letter case).
    static bool GetBool(std::string_view key);
    static void SetDateTime(std::string_view key, DateTime value);
    // Missing or unreadable: DateTime::MinValue.
    static DateTime GetDateTime(std::string_view key);
    // Stores the empty text, a marker tested with ContainKey.
    static void Record(std::string_view key);
    static bool ContainKey(std::string_view id);
    // True when the key existed.
    static bool RemoveKey(std::string_view key);
    static void RemoveAllKey();
    // The stored text split at ','; a missing key logs "本地不存在{0}的值" and gives none.
    static std::optional<std::vector<std::string>> GetStringArray(std::string_view key);
    // Appends "," + value to the stored text, or stores value when the key is missing.
    static void AddStringArray(std::string_view key, std::string_view value);
    // Removes item `index`; a missing key or an index outside the list changes nothing.
    static void RemoveStringArrayAtIndex(std::string_view key, int32_t index);
    // The first two parts of the stored text split at `spite`; missing or unreadable parts 0.
    static glm::vec2 GetVector2(std::string_view key, char spite);
    static void SetVector2(std::string_view key, glm::vec2 value1, std::string_view spite0);
    static glm::ivec2 GetVector2Int(std::string_view key, char spite);
    static void SetVector2Int(std::string_view key, glm::ivec2 value1, char spite0);
    // The whole file as bytes / as Base64 text; none (logged) when it cannot be read.
    static std::optional<std::vector<uint8_t>> GetBuffer(const std::filesystem::path& path);
    static std::optional<std::string> PicToBase64(const std::filesystem::path& url);
};

}  // namespace Module
