/*
 * Turns the bytes of a tree file into an immutable task template that runners and clones share.
 * Read hands over to an installed reader if there is one; otherwise it parses the JSON, and
 * ReadRoot checks the shape node by node. The first problem found ends the load with a message in
 * the caller's error string.
 */
#include "engine/behaviour/ExternalBehaviorTree.h"

#include <algorithm>
#include <initializer_list>

#include "engine/behaviour/TreeInstance.h"

namespace engine {
namespace {

// Rejects a misspelt key instead of ignoring it; error is written only on failure.
bool OnlyKeys(const Json& object, std::initializer_list<std::string_view> keys, const std::string& where,
              std::string& error) {
    for (const auto& item : object.items()) {
        if (std::find(keys.begin(), keys.end(), item.key()) == keys.end()) {
            error = where + ": unknown key \"" + item.key() + "\"";
            return false;
        }
    }
    return true;
}

// Fills out depth first. Field names and values aren't judged here, only that they form an object.
// After a failure out may be partly filled, so the caller must discard it.
bool ReadNode(const Json& node, std::string path, TaskTemplate& out, std::string& error) {
    if (!node.is_object()) {
        error = path + ": a task is an object";
        return false;
    }
    if (!OnlyKeys(node, {"task", "fields", "children"}, path, error)) return false;
    const auto task = node.find("task");
    if (task == node.end() || !task->is_string()) {
        error = path + ": no task type";
        return false;
    }
    out.type = TaskRegistry::Find(task->get<std::string>());
    if (!out.type) {
        error = path + ": unknown task type '" + task->get<std::string>() + "'";
        return false;
    }
    out.path = path;
    // An explicit null counts as absent, and the template keeps its empty object.
    if (const auto fields = node.find("fields"); fields != node.end() && !fields->is_null()) {
        if (!fields->is_object()) {
            error = path + ": fields is an object";
            return false;
        }
        out.fields = *fields;
    }
    if (const auto children = node.find("children"); children != node.end() && !children->is_null()) {
        if (!children->is_array()) {
            error = path + ": children is an array";
            return false;
        }
        // Sized up front so that each child is filled in place. The second child of the root gets
        // the path "root/children/1", which its errors carry.
        out.children.resize(children->size());
        for (size_t i = 0; i < children->size(); ++i)
            if (!ReadNode((*children)[i], path + "/children/" + std::to_string(i), out.children[i], error)) return false;
    }
    return true;
}

// A function-local static is built on first use, so SetReader works even during static
// initialisation.
ExternalBehaviorTree::Reader& InstalledReader() {
    static ExternalBehaviorTree::Reader reader;
    return reader;
}

}  // namespace

void ExternalBehaviorTree::SetReader(Reader reader) { InstalledReader() = std::move(reader); }

ExternalBehaviorTree::ExternalBehaviorTree(std::string address, std::shared_ptr<const TaskTemplate> root)
    : Asset(std::move(address)), name_(Asset::name()), root_(std::move(root)) {}

// The template is shared, not copied, which is sound because it is const. Cloning a clone adds the
// suffix again: "Chase(Clone)(Clone)".
std::shared_ptr<ExternalBehaviorTree> ExternalBehaviorTree::Clone() const {
    auto clone = std::make_shared<ExternalBehaviorTree>(address(), root_);
    clone->SetName(name_ + "(Clone)");
    return clone;
}

std::shared_ptr<const TaskTemplate> ExternalBehaviorTree::ReadRoot(std::string_view address, const Json& file,
                                                                   std::string& error) {
    if (!file.is_object()) {
        error = "a tree file is an object";
        return nullptr;
    }
    if (!OnlyKeys(file, {"name", "root"}, "tree", error)) return nullptr;
    const auto root = file.find("root");
    if (root == file.end()) {
        error = "tree: no root task";
        return nullptr;
    }
    auto out = std::make_shared<TaskTemplate>();
    if (!ReadNode(*root, "root", *out, error)) return nullptr;
    // Field values and child counts are checked by making the tasks once.
    if (!TreeInstance::Make(*out, nullptr, address, error)) return nullptr;
    return out;
}

std::shared_ptr<ExternalBehaviorTree> ExternalBehaviorTree::Read(std::string address, std::string_view bytes,
                                                                 std::string& error) {
    // The installed reader takes over the whole file, so it must not call Read itself, which would
    // recurse without end; ReadRoot is there for the shape.
    if (const Reader& reader = InstalledReader()) return reader(std::move(address), bytes, error);
    Json file;
    if (!ParseJsonText(bytes, file, error)) return nullptr;
    auto root = ReadRoot(address, file, error);
    if (!root) return nullptr;
    // Unlike fields and children, a null name is an error; leaving the key out keeps the name
    // taken from the asset.
    if (const auto name = file.find("name"); name != file.end() && !name->is_string()) {
        error = "tree: name is a text";
        return nullptr;
    }
    auto tree = std::make_shared<ExternalBehaviorTree>(std::move(address), std::move(root));
    if (const auto name = file.find("name"); name != file.end()) tree->SetName(name->get<std::string>());
    return tree;
}

}  // namespace engine
