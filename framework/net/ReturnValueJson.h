#pragma once
// Reading the JSON reply of the remote services, {"code": 200, "msg": "...", "data": [...]},
// into the result records of framework/core/ReturnValue.h. Reading is tolerant the way the
// services' replies need: a missing or null field keeps its default; a body that is not a JSON
// object, or a field of the wrong kind, is a parse error (nlohmann::json::exception).
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/ReturnValue.h"

namespace Module {

inline void from_json(const nlohmann::json& j, ReturnValueBase& v) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the reply is not a JSON object", &j);
    if (auto it = j.find("code"); it != j.end() && !it->is_null()) v.code = it->get<int32_t>();
    if (auto it = j.find("msg"); it != j.end() && !it->is_null()) v.msg = it->get<std::string>();
}

template <class T>
void from_json(const nlohmann::json& j, ReturnValueArray<T>& v) {
    from_json(j, static_cast<ReturnValueBase&>(v));
    if (auto it = j.find("data"); it != j.end() && !it->is_null()) v.data = it->get<std::vector<T>>();
}

}  // namespace Module
