#pragma once
// The framework's static number, text and hash helpers.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace Module {

class Tools {
public:
    // Splits seconds into whole days, hours, minutes and seconds (each truncated toward zero);
    // parts above the size of `t` stay 0.
    static void Float2Time(float t, int32_t& d, int32_t& h, int32_t& m, int32_t& s);
    // The same without days: at a day or more, the hours are those of the day.
    static void Float2Time(float t, int32_t& h, int32_t& m, int32_t& s);
    // (id / 10^(pos - offset)) mod 10^offset in 64 bits; the table type of an id is
    // SpiteID(id, 5, 2). Agrees with SqlServiceBase::SpiteID for every field.
    static int32_t SpiteID(int32_t id, int32_t pos, int32_t offset);
    // 10^count for count > 0 (saturating at the int64 maximum past 10^18), else 1.
    static int64_t Pow(int32_t count);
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

    // ---- geometry (ToolsGeometry.cpp) ----
    // The point where the line through `point` along `direct` meets the plane (no test for a
    // direction parallel to the plane: non-finite values).
    static engine::Vector3 GetIntersectWithLineAndPlane(engine::Vector3 point, engine::Vector3 direct, engine::Vector3 planeNormal,
                                                        engine::Vector3 planePoint);
    // `count` samples of the quadratic Bezier curve (t = 0, 1/count, ...) then pos3; only pos3 for
    // a count of 0 or less.
    static std::vector<engine::Vector3> GetBezierPath(engine::Vector3 pos0, engine::Vector3 pos1, engine::Vector3 pos3, int32_t count);
    // The four view corners at `distance` in front of a camera placed at `camera` with that
    // vertical field of view (degrees) and aspect: top left, top right, bottom left, bottom right.
    static std::array<engine::Vector3, 4> GetCorners(const engine::Transform& camera, float fieldOfView, float aspect, float distance);
    // (s, s, s), s = clamp01((height * 1920) / (width * 1080)): the shrink of UI made for 1920 x 1080.
    static engine::Vector3 GetScreenScale(int32_t width, int32_t height);
    // ContainPoint of the box centred at the position of `boundsPoint` plus bounds.center, turned by
    // its rotation.
    static bool ContainRotateBounds(const engine::Bounds& bounds, const engine::Transform& boundsPoint, engine::Vector3 point);

    // ---- files (ToolsFiles.cpp) ----
    // Writes `data` as the whole file: a temporary file beside it, renamed over it. False (logged
    // "写入文件异常：" + reason) when that fails; the old file then stays as it was.
    static bool WriteFile(const std::filesystem::path& path, std::string_view data);
    // The whole text; none, logged "文件不存在：" + path when missing, "读取文件异常：" + reason else.
    static std::optional<std::string> ReadFie(const std::filesystem::path& path);
    // Calls `e` num times.
    template <class F>
    static void ProfilerTest(int32_t num, F&& e) {
        for (int32_t i = 0; i < num; ++i) e();
    }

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
