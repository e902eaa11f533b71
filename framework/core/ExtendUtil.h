#pragma once
// The framework's static helpers on values, texts and lists.
//
// Conversions are the tolerant readers of the whole program: texts read from tables, saves and
// preferences become numbers, flags, dates and enumerations here, and they never fail:
//   ToInt / ToLong      null 0; a number converted (floating values rounded to nearest, ties to
//                       even; out of range 0); bool 1/0; an enumeration its number; a text parsed
//                       as "[ws][+|-]digits[ws]" (no point, exponent or group separator), else 0.
//   ToFloat / ToDouble  a text parsed as "[ws][+|-]digits[,digits...][.digits][e[+|-]digits][ws]"
//                       (',' after the first digit is ignored); failure, overflow, NaN 0.
//                       ToFloat reads bools and enumerations from their text (so true gives 0).
//   ToBool              null false; an integer true when non-zero; else the text "True"/"False"
//                       (case and surrounding blanks ignored), anything else false.
//   ToDateTime          the stored form "yyyy-MM-dd HH:mm:ss" (see DateTime::TryParse); failure
//                       DateTime::MinValue.
//   ToEnum<T>           a member name (case ignored, "A, B" ORed), or a number text; else T's zero.
// "Null" is a null `const char*`, `nullptr` or an empty std::optional<std::string>.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/ButtonConfig.h"
#include "framework/core/DateTime.h"
#include "framework/core/EnumNames.h"
#include "framework/core/TextDigits.h"
#include "framework/core/Line.h"
#include "framework/core/TextNumbers.h"

namespace Module {

// The key-to-values collection of a query text; keys compare ordinally, case ignored.
class QueryCollection {
public:
    void Add(std::string key, std::string value);
    // The values of `key` joined by ','; none when the key is absent.
    std::optional<std::string> Get(std::string_view key) const;
    size_t Count() const { return entries_.size(); }

private:
    std::vector<std::pair<std::string, std::vector<std::string>>> entries_;
};

// A type opts in to ToBuffer / ToObject by giving
//   void WriteBinary(std::vector<uint8_t>& out) const;  static std::optional<T> ReadBinary(std::span<const uint8_t>);
template <class T>
concept BinarySerializable = requires(const T& t, std::vector<uint8_t>& out, std::span<const uint8_t> in) {
    t.WriteBinary(out);
    { T::ReadBinary(in) } -> std::same_as<std::optional<T>>;
};

class ExtendUtil {
    template <class T>
    struct IsSharedPtr : std::false_type {};
    template <class U>
    struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
    template <class T>
    static constexpr bool IsText = std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::nullptr_t>;
    template <class T>
    static constexpr bool IsOptionalText = std::is_same_v<T, std::optional<std::string>>;
    template <class T>
    static constexpr bool IsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

    // The text form of a value that is read as text; none for null.
    template <class T>
    static std::optional<std::string_view> TextOf(const T& v) {
        if constexpr (std::is_pointer_v<T>) {
            if (v == nullptr) return std::nullopt;
            return std::string_view(v);
        } else if constexpr (IsOptionalText<T>) {
            if (!v) return std::nullopt;
            return std::string_view(*v);
        } else {
            return std::string_view(v);
        }
    }

    template <class I, class F>
    static I RoundToInteger(F v) {
        const double r = std::nearbyint(static_cast<double>(v));
        constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
        constexpr double hi = -static_cast<double>(std::numeric_limits<I>::min());
        return (r >= lo && r < hi) ? static_cast<I>(r) : I{0};
    }

    template <class I, class V>
    static I IntegerInRange(V v) {
        if constexpr (std::is_signed_v<V>) {
            if (static_cast<int64_t>(v) < static_cast<int64_t>(std::numeric_limits<I>::min())) return 0;
            if (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<I>::max())) return 0;
        } else if (static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<I>::max())) {
            return 0;
        }
        return static_cast<I>(v);
    }

    template <class I, class T>
    static I ToInteger(const T& obj) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) return 0;
        else if constexpr (std::is_same_v<T, bool>) return obj ? 1 : 0;
        else if constexpr (IsInteger<T>) return IntegerInRange<I>(obj);
        else if constexpr (std::is_floating_point_v<T>) return RoundToInteger<I>(obj);
        else if constexpr (std::is_enum_v<T>) return IntegerInRange<I>(static_cast<std::underlying_type_t<T>>(obj));
        else if constexpr (IsText<T> || IsOptionalText<T>) {
            const auto text = TextOf(obj);
            if (!text) return 0;
            if constexpr (sizeof(I) == 4) return TryParseInt(*text).value_or(0);
            else return TryParseLong(*text).value_or(0);
        } else if constexpr (std::is_same_v<T, DateTime>) return 0;
        else static_assert(sizeof(T) == 0, "ToInt/ToLong: unsupported argument type");
    }

public:
    // ---- parsers behind the conversions (none when the text does not parse) ----
    static std::optional<int32_t> TryParseInt(std::string_view text) { return TextNumbers::ParseInteger<int32_t>(text); }
    static std::optional<int64_t> TryParseLong(std::string_view text) { return TextNumbers::ParseInteger<int64_t>(text); }
    static std::optional<float> TryParseFloat(std::string_view text) { return TextNumbers::ParseFloating<float>(text); }
    static std::optional<double> TryParseDouble(std::string_view text) { return TextNumbers::ParseFloating<double>(text); }
    static std::optional<bool> TryParseBool(std::string_view text);

    // ---- value conversions ----
    template <class T>
    static int32_t ToInt(const T& obj) { return ToInteger<int32_t>(obj); }
    template <class T>
    static int64_t ToLong(const T& obj) { return ToInteger<int64_t>(obj); }

    template <class T>
    static double ToDouble(const T& obj) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) return 0;
        else if constexpr (std::is_same_v<T, bool>) return obj ? 1.0 : 0.0;
        else if constexpr (std::is_arithmetic_v<T>) return static_cast<double>(obj);
        else if constexpr (std::is_enum_v<T>) return static_cast<double>(EnumNumber(obj));
        else if constexpr (IsText<T> || IsOptionalText<T>) {
            const auto text = TextOf(obj);
            return text ? TryParseDouble(*text).value_or(0.0) : 0.0;
        } else if constexpr (std::is_same_v<T, DateTime>) return 0;
        else static_assert(sizeof(T) == 0, "ToDouble: unsupported argument type");
    }

    template <class T>
    static float ToFloat(const T& value) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) return 0;
        else if constexpr (std::is_same_v<T, bool>) return 0;  // "True" / "False" are no numbers
        else if constexpr (std::is_arithmetic_v<T>) return static_cast<float>(value);
        else if constexpr (std::is_enum_v<T>) return TryParseFloat(EnumToString(value)).value_or(0.0f);
        else if constexpr (IsText<T> || IsOptionalText<T>) {
            const auto text = TextOf(value);
            return text ? TryParseFloat(*text).value_or(0.0f) : 0.0f;
        } else if constexpr (std::is_same_v<T, DateTime>) return 0;
        else static_assert(sizeof(T) == 0, "ToFloat: unsupported argument type");
    }

    template <class T>
    static bool ToBool(const T& obj) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) return false;
        else if constexpr (std::is_same_v<T, bool>) return obj;
        else if constexpr (IsInteger<T>) return obj != 0;
        else if constexpr (std::is_floating_point_v<T>) return false;  // its text ("1", "0.5") is no boolean word
        else if constexpr (std::is_enum_v<T>) return TryParseBool(EnumToString(obj)).value_or(false);
        else if constexpr (IsText<T> || IsOptionalText<T>) {
            const auto text = TextOf(obj);
            return text ? TryParseBool(*text).value_or(false) : false;
        } else if constexpr (std::is_same_v<T, DateTime>) return false;
        else static_assert(sizeof(T) == 0, "ToBool: unsupported argument type");
    }

    template <class T>
    static DateTime ToDateTime(const T& obj) {
        if constexpr (std::is_same_v<T, DateTime>) return DateTime::FromTicksUnchecked(obj.Ticks() - obj.Ticks() % TimeSpan::TicksPerSecond);
        else if constexpr (IsText<T> || IsOptionalText<T>) {
            const auto text = TextOf(obj);
            return text ? DateTime::TryParse(*text).value_or(DateTime::MinValue) : DateTime::MinValue;
        } else return DateTime::MinValue;
    }

    template <class E, class T>
    static E ToEnum(const T& obj) {
        static_assert(std::is_enum_v<E>, "ToEnum: E must be an enumeration");
        if constexpr (std::is_same_v<T, E>) return obj;
        else if constexpr (std::is_same_v<T, std::underlying_type_t<E>>) return static_cast<E>(obj);
        else if constexpr (IsText<T> || IsOptionalText<T>) {
            const auto text = TextOf(obj);
            if (!text || text->empty()) return E{};
            return ParseEnum<E>(*text);
        } else return E{};
    }

    template <class T>
    static std::vector<int32_t> ToIntList(const std::vector<T>& array) {
        std::vector<int32_t> out;
        out.reserve(array.size());
        for (const auto& e : array) out.push_back(ToInt(e));
        return out;
    }
    template <class T>
    static std::vector<float> ToFloatArray(const std::vector<T>& array) {
        std::vector<float> out;
        out.reserve(array.size());
        for (const auto& e : array) out.push_back(ToFloat(e));
        return out;
    }
    // Splits at every `spite` (empty parts kept) and reads each part with ToFloat.
    static std::vector<float> ToFloatArray(std::string_view str, char spite);
    // (a, b, c, d) from up to four parts split at `spite`; missing parts 0; empty text zero.
    static glm::vec4 ToVector(std::string_view str, char spite);
    // The vector text form "(x, y, z)": first and last character dropped, split at ','.
    static glm::vec3 ToVector(std::string_view str);

    // Copy of the object (types 0 and 1; a shared row is copied, not shared); other types T{}.
    template <class T>
    static T DeepCopy(const T& obj, int32_t type) {
        if (type != 0 && type != 1) return T{};
        if constexpr (IsSharedPtr<T>::value) {
            return obj ? std::make_shared<typename T::element_type>(*obj) : nullptr;
        } else {
            return T(obj);
        }
    }
    // Bytes of an opted-in type (see BinarySerializable); there is no general object reader.
    template <BinarySerializable T>
    static std::vector<uint8_t> ToBuffer(const T& obj) {
        std::vector<uint8_t> out;
        obj.WriteBinary(out);
        return out;
    }
    template <BinarySerializable T>
    static std::optional<T> ToObject(std::span<const uint8_t> buffer) {
        if (buffer.empty()) return std::nullopt;
        return T::ReadBinary(buffer);
    }

    static bool IsNullOrEmpty(const char* str) { return str == nullptr || *str == '\0'; }
    static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
    static bool IsNullOrEmpty(const std::string& str) { return str.empty(); }
    static bool IsNullOrEmpty(const std::optional<std::string>& str) { return !str || str->empty(); }

    // ---- text formats ----
    // Formats `timeFormat` with {0} hours of the day, {1} minutes, {2} seconds of the duration.
    static std::string ToTimeShow(int32_t second, std::string_view timeFormat);
    // The same after rounding to the nearest millisecond.
    static std::string ToTimeShow(float second, std::string_view timeFormat);
    // Digits grouped by three with ',' and '-' in front of a negative value: "-100,000".
    static std::string SpiteDot(int64_t value);
    // Currency text with as many decimals as the value's general text shows ("C2" for 6.99).
    static std::string ToPrice(float value);
    static int32_t Clamp(int32_t value, int32_t from, int32_t to);
    static float Clamp(float value, float from, float to);
    // The nearer bound; halfway gives `to`.
    static float Spite(float value, float from, float to);

    // ---- query texts ----
    static QueryCollection GetQueryString(std::string_view queryString);
    // The value of `key` in the query part of the address `str`; none when absent.
    static std::optional<std::string> GetHttpArgs(std::string_view str, std::string_view key);

    // ---- date rules ----
    // True when the calendar date of `newDay` is later than that of `last` (time ignored).
    static bool IsNewDay(DateTime newDay, DateTime last);
    // True on a new day, or on the same calendar date when the hour is later.
    static bool IsNewHour(DateTime newDay, DateTime last);

    // ---- list and array helpers (equal means operator==: identity for pointers) ----
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>& lst) { return lst.empty(); }

    template <class T, class P>
        requires std::predicate<P&, const T&>
    static bool Contains(const std::vector<T>& list, P&& target) {
        return std::any_of(list.begin(), list.end(), target);
    }
    template <class T>
    static bool Contains(const std::vector<T>& list, const T& tar) {
        return std::find(list.begin(), list.end(), tar) != list.end();
    }
    template <class T, class P>
    static T Find(const std::vector<T>& obj, P&& predicate) {
        for (const auto& e : obj)
            if (predicate(e)) return e;
        return T{};
    }
    template <class T, class P>
    static std::vector<T> FindAll(const std::vector<T>& obj, P&& predicate) {
        std::vector<T> out;
        for (const auto& e : obj)
            if (predicate(e)) out.push_back(e);
        return out;
    }
    template <class T>
    static T Last(const std::vector<T>& array) { return array.empty() ? T{} : array.back(); }
    template <class T>
    static std::vector<T> Add(const std::vector<T>& obj, const std::vector<T>& tar) {
        std::vector<T> out(obj);
        out.insert(out.end(), tar.begin(), tar.end());
        return out;
    }
    template <class T>
    static std::vector<T> Copy(const std::vector<T>& obj) { return obj; }
    template <class T, class A>
    static void ForEach(const std::vector<T>& obj, A&& action) {
        for (const auto& e : obj) action(e);
    }
    template <class T, class P>
    static int32_t GetCount(const std::vector<T>& array, P&& predicate) {
        return static_cast<int32_t>(std::count_if(array.begin(), array.end(), predicate));
    }
    // `comparison(a, b)` > 0 when a is greater; on ties the earliest element wins.
    template <class T, class C>
    static T Max(const std::vector<T>& list, C&& comparison) {
        return Extreme(list, [](const T&) { return true; }, comparison, 1);
    }
    template <class T, class P, class C>
    static T Max(const std::vector<T>& list, P&& predicate, C&& comparison) { return Extreme(list, predicate, comparison, 1); }
    template <class T, class C>
    static T Min(const std::vector<T>& list, C&& comparison) {
        return Extreme(list, [](const T&) { return true; }, comparison, -1);
    }
    template <class T, class P, class C>
    static T Min(const std::vector<T>& list, P&& predicate, C&& comparison) { return Extreme(list, predicate, comparison, -1); }

    // The element after the first one equal to `value` (wrapping with `loop`, else the last).
    template <class T>
    static T Next(const std::vector<T>& array, const T& value, bool loop) {
        if (array.empty()) return T{};
        const size_t count = array.size();
        const size_t i = static_cast<size_t>(std::find(array.begin(), array.end(), value) - array.begin());
        return array[loop ? (i + 1) % count : std::min(i + 1, count - 1)];
    }
    template <class T>
    static T Previous(const std::vector<T>& array, const T& value, bool loop) {
        if (array.empty()) return T{};
        const size_t count = array.size();
        const size_t i = static_cast<size_t>(std::find(array.begin(), array.end(), value) - array.begin());
        if (loop) return array[(i + count - 1) % count];
        return array[i == 0 ? 0 : std::min(i - 1, count - 1)];
    }
    // Every element to its default; the count stays.
    template <class T>
    static void Clear(std::vector<T>& lst) { std::fill(lst.begin(), lst.end(), T{}); }
    template <class T>
    static void ClearNull(std::vector<T>& lst) {
        for (size_t i = lst.size(); i-- > 0;)
            if (lst[i] == nullptr) lst.erase(lst.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Each value remains once, at its first position.
    template <class T>
    static void ClearSame(std::vector<T>& list) {
        if (list.size() < 2) return;
        std::vector<T> kept;
        for (auto& e : list)
            if (std::find(kept.begin(), kept.end(), e) == kept.end()) kept.push_back(std::move(e));
        list = std::move(kept);
    }
    template <class T>
    static void MoveLastOrAdd(std::vector<T>& array, const T& value) {
        if (!array.empty() && array.back() == value) return;
        const auto it = std::find(array.begin(), array.end(), value);
        if (it != array.end()) array.erase(it);
        array.push_back(value);
    }
    template <class T>
    static void RemoveBack(std::vector<T>& array, const T& value) {
        for (size_t i = array.size(); i-- > 0;)
            if (array[i] == value) {
                array.erase(array.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    template <class M, class K, class V>
    static void SetOrAdd(M& dic, const K& key, V&& value) { dic.insert_or_assign(key, std::forward<V>(value)); }
    template <class T>
    static bool IsSame(const std::vector<T>& ori, const std::vector<T>& result) { return ori == result; }
    // Unstable sort with `compare(a, b)` < 0 when a goes first.
    template <class T, class C>
    static void Sort(std::vector<T>& list, C&& compare) {
        std::sort(list.begin(), list.end(), [&](const T& a, const T& b) { return compare(a, b) < 0; });
    }
    // (only in resource, in both, only in target).
    template <class T>
    static std::tuple<std::vector<T>, std::vector<T>, std::vector<T>> Comparision(const std::vector<T>& resource, const std::vector<T>& target) {
        std::vector<T> onlyResource(resource), both, onlyTarget(target);
        for (const auto& r : resource)
            for (const auto& t : target)
                if (r == t) {
                    both.push_back(r);
                    if (auto it = std::find(onlyResource.begin(), onlyResource.end(), r); it != onlyResource.end()) onlyResource.erase(it);
                    if (auto it = std::find(onlyTarget.begin(), onlyTarget.end(), t); it != onlyTarget.end()) onlyTarget.erase(it);
                }
        return {std::move(onlyResource), std::move(both), std::move(onlyTarget)};
    }

    // ---- geometry (ExtendUtilGeometry.cpp) ----
    // Distance from `point` to (tar.x, point.y, tar.z): height ignored.
    static float HorizonDistance(engine::Vector3 point, engine::Vector3 tar);
    static float Distance(engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::Distance(a, b); }
    static float Distance(engine::Vector3 v) { return v.magnitude(); }
    // Unsigned angle in degrees between the directions; 0 when either is zero.
    static float Angle(engine::Vector3 from, engine::Vector3 to) { return engine::Vector3::Angle(from, to); }
    static float Angle(engine::Vector3 v) { return engine::Vector3::Angle(v, engine::Vector3::zero()); }
    // Each component clamped between the matching components of `from` and `to`.
    static engine::Vector3 ClampVector(engine::Vector3 v, engine::Vector3 from, engine::Vector3 to);
    static engine::Vector3 Clamp(engine::Vector3 v, engine::Vector3 from, engine::Vector3 to) { return ClampVector(v, from, to); }
    static engine::Vector2 ClampVector(engine::Vector2 v, engine::Vector2 from, engine::Vector2 to);
    static engine::Vector2 Clamps(engine::Vector2 v, engine::Vector2 from, engine::Vector2 to) { return ClampVector(v, from, to); }
    static engine::Vector3 ToVector3(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }
    static engine::Vector2 ToVector2(engine::Vector3 v) { return {v.x, v.y}; }
    // The rotation of a rotation matrix by the trace formula only (a trace at or below -1 gives
    // non-finite values).
    static engine::Quaternion GetRotation(const engine::Matrix4x4& m);
    static engine::Vector3 GetPostion(const engine::Matrix4x4& m);
    // The lengths of rows 0, 1 and 2 over columns 0 to 2.
    static engine::Vector3 GetScale(const engine::Matrix4x4& m);
    // True when the point lies in the box turned by `rotation` about its centre (faces inside).
    static bool ContainPoint(const engine::Bounds& absBounds, engine::Vector3 point, engine::Quaternion rotation);
    // The rectangle's edge on side `dir` as a segment; the zero segment for another value.
    static Line GetBounds(const engine::Rect& rect, Direction2D dir);
    // The segment from..to against the edge `dir` of the rectangle (Line::IsForcus).
    static bool Intersect(const engine::Rect& rect, engine::Vector2 from, engine::Vector2 to, Direction2D dir, engine::Vector2& forcus);
    // The target projected straight down onto the player's plane lies on or in front of the player.
    static bool IsForward2Target(const engine::Transform* player, engine::Vector3 target);
    static float DistanceToTarget(const engine::Transform* player, engine::Vector3 target);

    // ---- scene objects (ExtendUtilScene.cpp) ----
    // Shows or hides the object; a missing one logs "{0} is null " and changes nothing.
    static void OnActive(engine::SceneObject* obj, bool active);
    static void OnActive(engine::Transform* obj, bool active);
    // Shown only when `active` and the build's channel is in `config.channel`; hidden otherwise.
    static void OnActive(engine::SceneObject* obj, bool active, const ButtonConfig& config);
    // The reference was set but its object is destroyed / is missing or destroyed.
    static bool IsDestroyed(const engine::Ref<engine::SceneObject>& gameObject);
    static bool IsNullOrDestroyed(const engine::Ref<engine::SceneObject>& go);
    static bool IsNullOrDestroyed(const engine::SceneObject* go) { return go == nullptr || go->IsDestroyed(); }
    template <class T>
    static T* AddOrGetComponent(engine::SceneObject* obj) {
        if (!obj) return nullptr;
        if (T* t = obj->GetComponent<T>()) return t;
        return obj->AddComponent<T>();
    }
    // By registered component type name (engine::ComponentRegistry); null when unknown.
    static engine::Component* AddOrGetComponent(engine::SceneObject* obj, std::string_view type);
    // Every transform of the subtree (root included) whose name contains `name`, depth-first;
    // inactive ones only with `includeUnactive`.
    static std::vector<engine::Transform*> GetNameChildren(engine::Transform* transform, std::string_view name, bool includeUnactive);
    static engine::Transform* GetNameChild(engine::Transform* transform, std::string_view name, bool includeUnactive);
    // "root/child/grandchild"; empty for a missing transform.
    static std::string GetPathInScene(const engine::Transform* tra);
    // A new empty child keeping its world placement (the world origin).
    static engine::Transform* AddEmptyChild(engine::Transform* tra, std::string name);
    // AddEmptyChild, then the world position and rotation of `tra`.
    static engine::Transform* NewChild(engine::Transform* tra, std::string name);
    // tra's child at the path `name`, or a new one as AddEmptyChild.
    static engine::Transform* FindOrNew(engine::Transform* tra, std::string_view name);
    // Parents `tra` to `parent` at the parent's world position and rotation (scale kept);
    // nothing when either is missing or destroyed.
    static void SetParentZero(engine::Transform* tra, engine::Transform* parent);
    static void SetPosZero(engine::Transform* tra);
    static void SetPosAllZero(engine::Transform* tra);
    // Every child present now goes through AssetLoad::Destroy (end of frame).
    static void ClearChild(engine::Transform* tra);
    // Every child destroyed at once, last first.
    static void ClearChildImmediate(engine::Transform* tra);
    static void SetLayer(engine::Component* tra, int32_t index, bool includeChild);
    // A name that is not a layer changes nothing.
    static void SetLayer(engine::Component* tra, std::string_view name, bool includeChild);
    // The tag of the object, and with `includChild` of every active object below it.
    static void SetTag(engine::Component* com, std::string_view tag, bool includChild);
    // Sibling indices follow the list: every T under `layout` (itself and inactive ones
    // included) when `children` is null, sorted by `compare` (< 0: a first) when given.
    template <class T>
    static void Sort(engine::Component* layout, const std::function<int(T*, T*)>& compare, std::vector<T*>* children) {
        if (!layout) return;
        std::vector<T*> list = children ? *children : layout->gameObject()->GetComponentsInChildren<T>(true);
        if (compare) Sort(list, compare);
        SetSiblingOrder(list);
    }
    template <class T>
    static void Sort(engine::Component* layout, const std::vector<T*>& children) {
        (void)layout;
        SetSiblingOrder(children);
    }

private:
    template <class T>
    static void SetSiblingOrder(const std::vector<T*>& list) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]) list[i]->transform()->SetSiblingIndex(static_cast<int32_t>(i));
    }

    template <class E>
    static E ParseEnum(std::string_view text) {
        text = TrimWhite(text);
        if (!text.empty() && (IsAsciiDigit(text[0]) || text[0] == '-' || text[0] == '+')) {
            const auto n = TryParseLong(text);
            return n ? static_cast<E>(static_cast<std::underlying_type_t<E>>(*n)) : E{};
        }
        using U = std::underlying_type_t<E>;
        U bits{};
        size_t start = 0;
        while (start <= text.size()) {
            size_t comma = text.find(',', start);
            if (comma == std::string_view::npos) comma = text.size();
            const auto member = EnumFromName<E>(TrimWhite(text.substr(start, comma - start)));
            if (!member) return E{};
            bits = static_cast<U>(bits | static_cast<U>(*member));
            start = comma + 1;
        }
        return static_cast<E>(bits);
    }

    template <class T, class P, class C>
    static T Extreme(const std::vector<T>& list, P&& predicate, C&& comparison, int sign) {
        const T* best = nullptr;
        for (const auto& e : list) {
            if (!predicate(e)) continue;
            if (best == nullptr) {
                best = &e;
                continue;
            }
            const auto c = comparison(e, *best);
            if (sign > 0 ? c > 0 : c < 0) best = &e;
        }
        return best ? *best : T{};
    }
};

}  // namespace Module
