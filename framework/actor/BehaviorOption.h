#pragma once
// The tree an agent runs for one of its forms or levels: the tree's name and its arguments.
#include <string>
#include <utility>

#include "framework/actor/BehaviorArgs.h"

namespace Module {

struct BehaviorOption {
    std::string behaviorName;
    BehaviorArgs behaviorArg;

    BehaviorOption() = default;
    BehaviorOption(std::string name, BehaviorArgs args) : behaviorName(std::move(name)), behaviorArg(std::move(args)) {}
};

}  // namespace Module
