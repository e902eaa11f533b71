#pragma once
// A string-keyed tree node. T is the node type itself (class Node : public Tree<Node>); a node
// holds no value of its own, only its children, which it shares ownership of.
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace Module {

template <class T>
class Tree {
public:
    using Pair = std::pair<std::string, std::shared_ptr<T>>;

    Tree() = default;
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;
    virtual ~Tree() {
        for (auto& [key, child] : m_nodeTree)
            if (child && child->m_parent == this) child->m_parent = nullptr;
    }

    // Adds the child and makes this node its parent; throws std::invalid_argument for a key
    // already present.
    void Add(const std::string& key, std::shared_ptr<T> value) {
        if (m_nodeTree.count(key) != 0) throw std::invalid_argument("Tree: duplicate key " + key);
        if (value) value->m_parent = this;
        m_nodeTree.emplace(key, std::move(value));
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    // The child of `key`, or null.
    std::shared_ptr<T> operator[](const std::string& key) const {
        auto it = m_nodeTree.find(key);
        return it == m_nodeTree.end() ? nullptr : it->second;
    }
    // The indexer's write: replaces or adds the child without setting its parent.
    void Set(const std::string& key, std::shared_ptr<T> value) { m_nodeTree[key] = std::move(value); }
    bool Remove(const std::string& key) { return m_nodeTree.erase(key) != 0; }
    bool Remove(const Pair& pair) { return Remove(pair.first); }
    bool ContainsKey(const std::string& key) const { return m_nodeTree.count(key) != 0; }
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first); }
    bool TryGetValue(const std::string& key, std::shared_ptr<T>& value) const {
        value = (*this)[key];
        return ContainsKey(key);
    }
    void Clear() { m_nodeTree.clear(); }
    size_t Count() const { return m_nodeTree.size(); }

    // The node this one was added to (valid while that node lives; null once it is destroyed).
    T* parent() const { return static_cast<T*>(m_parent); }
    T* root() const { return static_cast<T*>(m_root); }

private:
    std::unordered_map<std::string, std::shared_ptr<T>> m_nodeTree;
    Tree* m_parent = nullptr;
    Tree* m_root = nullptr;
};

}  // namespace Module
