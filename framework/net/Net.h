#pragma once
// Net<T>: a node of a directed graph, keyed by a text, with a value made by T's parameterless
// constructor. The lists hold other nodes without owning them: whoever made the nodes keeps
// them alive while they are linked. No operation touches the other node's lists, so linking
// both ways takes two calls.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Module {

template <class T>
class Net {
public:
    explicit Net(std::string key) : key_(std::move(key)) {}

    const std::string& key() const { return key_; }
    void set_key(std::string key) { key_ = std::move(key); }
    T& value() { return value_; }
    const T& value() const { return value_; }
    void set_value(T value) { value_ = std::move(value); }
    const std::vector<Net*>& previousNodes() const { return previousNodes_; }
    void set_previousNodes(std::vector<Net*> nodes) { previousNodes_ = std::move(nodes); }
    const std::vector<Net*>& nextNodes() const { return nextNodes_; }
    void set_nextNodes(std::vector<Net*> nodes) { nextNodes_ = std::move(nodes); }

    // Append the node when it is not in the list yet.
    void AddNextNode(Net* node) { AddTo(nextNodes_, node); }
    void AddPreviousNode(Net* node) { AddTo(previousNodes_, node); }
    // Remove the node when it is in the list.
    void RemoveNextNode(Net* node) { RemoveFrom(nextNodes_, node); }
    void RemovePreviousNode(Net* node) { RemoveFrom(previousNodes_, node); }

private:
    static void AddTo(std::vector<Net*>& list, Net* node) {
        if (std::find(list.begin(), list.end(), node) == list.end()) list.push_back(node);
    }
    static void RemoveFrom(std::vector<Net*>& list, Net* node) {
        auto it = std::find(list.begin(), list.end(), node);
        if (it != list.end()) list.erase(it);
    }

    std::string key_;
    T value_{};
    std::vector<Net*> previousNodes_;
    std::vector<Net*> nextNodes_;
};

}  // namespace Module
