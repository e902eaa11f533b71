#pragma once
// The framework's static number, text and hash helpers.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Module {

class Tools {
public:
    // Splits seconds into whole days, hours, minutes and seconds (each truncated toward zero);
    // parts above the size of `t` stay 0.
    static void Float2Time(float t, int32_t& d, int32_t& h, int32_t& m, int32_t& s);
    // The same without days: at a day or more, the hours are those of the day.
    static void Float2Time(float t, int32_t& h, int32_t& m, int32_t& s);
    // (id / 10^(pos - offset)) mod 10^offset; the table type of an id is SpiteID(id, 5, 2).
    static int32_t SpiteID(int32_t id, int32_t pos, int32_t offset);
    // 10^count for count > 0 (wrapping past 32 bits), else 1.
    static int32_t Pow(int32_t count);
    // 2^index for 0 <= index <= 30; 0 otherwise.
    static int32_t Get2Power(int32_t index);
    // weight[index] / sum of the weights; 0 for an empty array, an index outside it or a zero sum.
    static float GetPercent(int32_t index, std::span<const float> weight);
    static float GetPercent(int32_t index, std::span<const int32_t> weight);
    // Two lower-case hex digits per byte.
    static std::string ToHash(std::span<const uint8_t> data);
    // MD5 of the file's bytes as 32 lower-case hex digits; throws std::runtime_error when the file
    // cannot be read.
    static std::string GetFileMD5(const std::filesystem::path& path);
    static std::string GetFileMD5(std::span<const uint8_t> buffer);
    // True when the text holds a code point in U+4E00..U+9FA5 (after UTF-8 decoding).
    static bool HasChinese(std::string_view str);
    // True for a non-blank text of ASCII digits only.
    static bool IsNumber(std::string_view str);

    // [added, kept, removed] going from `current` to `next`.
    template <class T>
    static std::array<std::vector<T>, 3> CompareList(const std::vector<T>& current, const std::vector<T>& next) {
        std::vector<T> added(next), kept, removed;
        for (const auto& c : current) {
            if (std::find(next.begin(), next.end(), c) != next.end()) kept.push_back(c);
            else removed.push_back(c);
        }
        for (const auto& k : kept)
            if (auto it = std::find(added.begin(), added.end(), k); it != added.end()) added.erase(it);
        return {std::move(added), std::move(kept), std::move(removed)};
    }

    // result[i] = array[(i - offect) mod length], with a non-negative modulus; empty stays empty.
    template <class T>
    static std::vector<T> OffectArray(const std::vector<T>& array, int32_t offect) {
        const auto n = static_cast<int64_t>(array.size());
        std::vector<T> out;
        out.reserve(array.size());
        for (int64_t i = 0; i < n; ++i) out.push_back(array[static_cast<size_t>((((i - offect) % n) + n) % n)]);
        return out;
    }
};

}  // namespace Module
