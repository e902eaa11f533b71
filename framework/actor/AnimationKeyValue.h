#pragma once
// One row of an owner's animation table: its own animation key and the clip it names.
#include <string>

namespace Module {

struct AnimationKeyValue {
    std::string key;
    std::string animation;
};

}  // namespace Module
