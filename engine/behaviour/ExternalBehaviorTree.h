#pragma once
// ExternalBehaviorTree: a stored behaviour tree, an asset that runners run. It holds the tree's
// shape (task types, their field values, children); every runner makes its own task instances
// from it, so one asset serves any number of runners. Clone() gives a separate asset of the same
// tree named like the original plus "(Clone)"; kinds of tree with data of their own derive from
// this class and override Clone.
//
// File form ("*.tree"):
//   {"name": "Chase",
//    "root": {"task": "Sequence", "children": [
//        {"task": "Wait", "fields": {"waitTime": 0.5}},
//        {"task": "Repeater", "fields": {"count": 3}, "children": [{"task": "MoveToMissPoint"}]}]}}
// "name" is optional (the file's name); "fields" and "children" are optional. A task type that
// is not registered, an unknown field, a value of the wrong kind, a leaf with children or a
// decorator without exactly one child fails the load; the error names the task's path
// ("root/children/1").
//
// A game whose tree files carry more than the shape (settings, hooks) installs its own reader
// with SetReader at start-up: Read, and with it every stored "BehaviorTree" runner, then gives
// that kind of tree.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/behaviour/TaskRegistry.h"

namespace engine {

// One stored task: its type, its field values and its children.
struct TaskTemplate {
    std::shared_ptr<const TaskTypeInfo> type;
    Json fields = Json::object();
    std::string path;
    std::vector<TaskTemplate> children;
};

class ExternalBehaviorTree : public Asset {
public:
    ExternalBehaviorTree(std::string address, std::shared_ptr<const TaskTemplate> root);

    // The tree's name (the file's "name", else the file name); a clone's ends in "(Clone)".
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The stored root task (null for an empty tree).
    const std::shared_ptr<const TaskTemplate>& root() const { return root_; }

    // A new asset with the same tree, named name() + "(Clone)".
    virtual std::shared_ptr<ExternalBehaviorTree> Clone() const;

    // Reads the tree of the file form; null with `error` set when it is not one.
    static std::shared_ptr<const TaskTemplate> ReadRoot(std::string_view address, const Json& file, std::string& error);
    // The tree of a file: through the installed reader, else the plain form above.
    static std::shared_ptr<ExternalBehaviorTree> Read(std::string address, std::string_view bytes, std::string& error);

    using Reader = std::function<std::shared_ptr<ExternalBehaviorTree>(std::string address, std::string_view bytes,
                                                                       std::string& error)>;
    // Installs the reader of tree files (null: the plain form again).
    static void SetReader(Reader reader);

private:
    std::string name_;
    std::shared_ptr<const TaskTemplate> root_;
};

}  // namespace engine
