/*
 * Turns parsed JSON into behaviour arguments by testing the narrow kinds before the wide ones,
 * with an empty value instead of an error when nothing fits. The list reader hands over one level
 * of array only: [1, 2] becomes two ints, while [[1, 2]] becomes one vector.
 */
#include "framework/actor/BehaviorArgs.h"

#include <limits>

namespace Module {
namespace {

bool Number(const engine::Json& v, float& out) {
    if (!v.is_number()) return false;
    out = v.get<float>();
    return true;
}

}  // namespace

BehaviorArg ReadBehaviorArg(const engine::Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) {
        // Unsigned values are compared as uint64_t, since a huge one read as signed would turn
        // negative and seem to fit. 2147483647 stays an int; 2147483648 becomes a float.
        const bool fits = value.is_number_unsigned()
                              ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                              : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                    value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (fits) return value.get<int32_t>();
        return value.get<float>();
    }
    if (value.is_number()) return value.get<float>();
    if (value.is_string()) return value.get<std::string>();
    engine::Vector3 v;
    if (value.is_array() && (value.size() == 2 || value.size() == 3)) {
        if (Number(value[0], v.x) && Number(value[1], v.y) && (value.size() == 2 || Number(value[2], v.z))) return v;
    } else if (value.is_object() && !value.empty()) {
        // One unknown key or non-number spoils the whole object, but a missing component keeps its
        // default: {"y": 2} is a vector, {"y": 2, "w": 1} is none.
        bool ok = true;
        for (const auto& item : value.items()) {
            float* slot = item.key() == "x" ? &v.x : item.key() == "y" ? &v.y : item.key() == "z" ? &v.z : nullptr;
            ok = ok && slot && Number(item.value(), *slot);
        }
        if (ok) return v;
    }
    return std::monostate{};
}

BehaviorArgs ReadBehaviorArgs(const engine::Json& value) {
    BehaviorArgs out;
    if (value.is_null()) return out;
    if (!value.is_array()) {
        out.push_back(ReadBehaviorArg(value));
        return out;
    }
    out.reserve(value.size());
    for (const engine::Json& item : value) out.push_back(ReadBehaviorArg(item));
    return out;
}

}  // namespace Module
