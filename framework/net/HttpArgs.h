#pragma once
// The argument bag of an HTTP request: names with their values, in the order they were added.
// A name is kept once, with its first value.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/net/HttpValue.h"

namespace Module {

class HttpArgs {
public:
    using Pair = std::pair<std::string, HttpValue>;

    // Adds the pair when the name is not present yet; a second value for a name is ignored.
    void AddArgs(std::string name, HttpValue value);
    // Removes the name when present.
    void RemoveArgs(std::string_view name);

    int32_t Length() const { return static_cast<int32_t>(args.size()); }
    // The pairs in the order they were added.
    const std::vector<Pair>& Paramaters() const { return args; }
    // The value of a name; none when absent.
    const HttpValue* Find(std::string_view name) const;

private:
    std::vector<Pair> args;
};

}  // namespace Module
