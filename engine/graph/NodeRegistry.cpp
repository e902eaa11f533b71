/*
 * Keeps one process-wide table from kind name to factory, which registration fills and graph
 * loading reads.
 */
#include "engine/graph/NodeRegistry.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, NodeRegistry::Factory, std::less<>>& Kinds() {
    // Built on first use, so registering from another file's static initialiser works. The table
    // has no lock.
    static std::map<std::string, NodeRegistry::Factory, std::less<>> kinds;
    return kinds;
}

}  // namespace

void NodeRegistry::Register(std::string kind, Factory factory) { Kinds()[std::move(kind)] = std::move(factory); }

bool NodeRegistry::Has(std::string_view kind) { return Kinds().find(kind) != Kinds().end(); }

std::unique_ptr<GraphNode> NodeRegistry::Create(std::string_view kind) {
    const auto found = Kinds().find(kind);
    return found == Kinds().end() ? nullptr : found->second();
}

}  // namespace engine
