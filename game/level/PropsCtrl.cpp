/*
 * Turns a node entry into one load step: OnNodeEnter stores it, LoadPros passes the node to each
 * living spawner and counts the answers with a Voter, and the last vote clears the step and
 * reports it finished.
 */
#include "game/level/PropsCtrl.h"

#include <algorithm>

#include "framework/core/Voter.h"
#include "game/level/BattleController.h"
#include "game/level/PropsBase.h"
#include "game/level/PropsCreator.h"
#include "game/level/TaskNode.h"

namespace Game {

void PropsCtrl::OnNodeEnter(NodeBase* node, EnterNodeType type) {
    (void)type;
    loadPros = std::make_shared<Module::RunTimeAction>([this, node] { LoadPros(node); });
}

std::shared_ptr<Module::RunTimeAction>* PropsCtrl::StepField(std::string_view field) {
    return field == "loadPros" ? &loadPros : nullptr;
}

void PropsCtrl::LoadPros(NodeBase* node) {
    if (!dynamic_cast<TaskNode*>(node)) return;
    // Over a copy: a spawner's answer may create or destroy spawners.
    const std::vector<PropsCreator*> creators = PropsCreator::editorList();
    // Shared with the callbacks, because a spawner that loads a model may answer after this
    // function has returned.
    auto voter = std::make_shared<Module::Voter>(static_cast<int32_t>(creators.size()));
    voter->OnComplete([this] {
        loadPros.reset();
        BattleController::Instance().NextFinishAction(LoadTag);
    });
    // Must come before the loop, since spawners can answer while it runs.
    exitProps.clear();
    for (PropsCreator* creator : creators) {
        creator->OnNodeEnter(node, [this, voter](PropsBase* prop) {
            if (prop && prop->isActive()) exitProps.emplace_back(prop);
            voter->Add();
        });
    }
}

void PropsCtrl::Save() {
    const std::vector<PropsCreator*> creators = PropsCreator::editorList();
    for (PropsCreator* creator : creators) creator->Save();
}

void PropsCtrl::OnUpdate() { PropsBase::UpdateTime(); }

// The first call for an entity returns false and remembers it; later calls return true.
bool PropsCtrl::ShownBefore(PropEntity* entity) {
    if (std::find(resPopup.begin(), resPopup.end(), entity) != resPopup.end()) return true;
    resPopup.push_back(entity);
    return false;
}

}  // namespace Game
