/*
 * Keeps the arguments in a plain vector searched from the front, which preserves their order.
 */
#include "framework/net/HttpArgs.h"

#include <algorithm>

namespace Module {

void HttpArgs::AddArgs(std::string name, HttpValue value) {
    if (Find(name) != nullptr) return;
    args.emplace_back(std::move(name), std::move(value));
}

void HttpArgs::RemoveArgs(std::string_view name) {
    // AddArgs keeps names unique, so removing the first match is enough.
    auto it = std::find_if(args.begin(), args.end(), [name](const Pair& p) { return p.first == name; });
    if (it != args.end()) args.erase(it);
}

// Adding or removing arguments may invalidate the returned pointer.
const HttpValue* HttpArgs::Find(std::string_view name) const {
    for (const auto& p : args)
        if (p.first == name) return &p.second;
    return nullptr;
}

}  // namespace Module
