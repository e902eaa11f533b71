/*
 * Builds agent trees from file bytes, clones them and reports how a run ended. Read lifts the
 * runner's settings out of the parsed JSON, lets ReadRoot build the task template from the rest,
 * and only then creates the tree and applies name and settings. RegisterReader makes the engine's
 * loading go through Read.
 */
#include "framework/actor/AgentBehaviorTree.h"

#include <utility>

namespace Module {
namespace {

// Takes the setting `key` out of `file` into `out`; false (error set) when it is not a bool.
bool TakeSetting(engine::Json& file, const char* key, bool& out, std::string& error) {
    // A missing key counts as success and leaves `out` alone, so the caller's default stands. A
    // number such as 1 is refused, not converted.
    const auto it = file.find(key);
    if (it == file.end()) return true;
    if (!it->is_boolean()) {
        error = std::string("tree: ") + key + " is a bool";
        return false;
    }
    out = it->get<bool>();
    // Erased so that ReadRoot is handed the file without the runner's keys.
    file.erase(key);
    return true;
}

}  // namespace

AgentBehaviorTree::AgentBehaviorTree(std::string address, std::shared_ptr<const engine::TaskTemplate> root)
    : ExternalBehaviorTree(std::move(address), std::move(root)) {}

void AgentBehaviorTree::OnSuccess() {
    if (!onFinish.Empty()) onFinish(true);
    // A clone that restarts and completes again reaches nobody unless someone has subscribed anew.
    onFinish.Clear();
}

void AgentBehaviorTree::OnFail() {
    if (!onFinish.Empty()) onFinish(false);
    onFinish.Clear();
}

void AgentBehaviorTree::CopySettings(const AgentBehaviorTree& from) {
    // A setting added to the class must be copied here too, or clones fall back to its default.
    args = from.args;
    StartWhenEnabled = from.StartWhenEnabled;
    pauseWhenDisabled = from.pauseWhenDisabled;
    restartWhenComplete = from.restartWhenComplete;
    resetValuesOnRestart = from.resetValuesOnRestart;
}

std::shared_ptr<engine::ExternalBehaviorTree> AgentBehaviorTree::Clone() const {
    auto clone = std::make_shared<AgentBehaviorTree>(address(), root());
    clone->CopySettings(*this);
    // "Chase" becomes "Chase(Clone)", and a clone of that clone "Chase(Clone)(Clone)".
    clone->SetName(name() + "(Clone)");
    return clone;
}

std::shared_ptr<AgentBehaviorTree> AgentBehaviorTree::Read(std::string address, std::string_view bytes, std::string& error) {
    engine::Json file;
    if (!engine::ParseJsonText(bytes, file, error)) return nullptr;
    if (!file.is_object()) {
        error = "a tree file is an object";
        return nullptr;
    }
    // Same defaults as the class, in the order used by the reads below and the assignments at the
    // end. A file with only "restartWhenComplete": false gives true, true, false, false.
    bool settings[4] = {true, true, true, false};
    if (!TakeSetting(file, "StartWhenEnabled", settings[0], error) || !TakeSetting(file, "pauseWhenDisabled", settings[1], error) ||
        !TakeSetting(file, "restartWhenComplete", settings[2], error) ||
        !TakeSetting(file, "resetValuesOnRestart", settings[3], error))
        return nullptr;
    const auto name = file.find("name");
    if (name != file.end() && !name->is_string()) {
        error = "tree: name is a text";
        return nullptr;
    }
    auto root = ReadRoot(address, file, error);
    if (!root) return nullptr;
    // The address is moved only now because ReadRoot above still needed it.
    auto tree = std::make_shared<AgentBehaviorTree>(std::move(address), std::move(root));
    if (name != file.end()) tree->SetName(name->get<std::string>());
    tree->StartWhenEnabled = settings[0];
    tree->pauseWhenDisabled = settings[1];
    tree->restartWhenComplete = settings[2];
    tree->resetValuesOnRestart = settings[3];
    return tree;
}

void AgentBehaviorTree::RegisterReader() {
    engine::ExternalBehaviorTree::SetReader(
        [](std::string address, std::string_view bytes, std::string& error) -> std::shared_ptr<engine::ExternalBehaviorTree> {
            return Read(std::move(address), bytes, error);
        });
}

}  // namespace Module
