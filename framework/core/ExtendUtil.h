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

#include "framework/core/DateTime.h"
#include "framework/core/EnumNames.h"
#include "framework/core/TextDigits.h"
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
    // True on a new day; on the same day of the month, when the hour is later.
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

private:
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
