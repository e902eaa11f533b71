#pragma once
// The node kinds a graph can be made of, by name: graphs create their nodes through it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/graph/GraphNode.h"

namespace engine {

class NodeRegistry {
public:
    using Factory = std::function<std::unique_ptr<GraphNode>()>;

    // Registers (or replaces) the kind.
    static void Register(std::string kind, Factory factory);
    // Registers T, default-constructed, under kind.
    template <class T>
    static void Register(std::string kind) {
        Register(std::move(kind), [] { return std::unique_ptr<GraphNode>(new T()); });
    }
    static bool Has(std::string_view kind);
    // A new node of the kind; null for an unknown kind.
    static std::unique_ptr<GraphNode> Create(std::string_view kind);
};

}  // namespace engine
