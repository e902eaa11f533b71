#pragma once
// PropsCtrl: the battle system that speaks for every prop spawner of a level run. At each task
// node's entry its step "loadPros" lets every spawner load, initialise or unload its prop and
// ends when the last one answered (at once without spawners); it writes every spawner's record
// at each save and ticks the props' idle timer.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/level/BattleSystem.h"

namespace Game {

class PropsBase;
class PropEntity;

class PropsCtrl : public BattleSystem {
public:
    static constexpr const char* LoadTag = "loadPros";

    std::shared_ptr<Module::RunTimeAction> loadPros;  // the pending node-entry step
    std::vector<engine::Ref<PropsBase>> exitProps;    // active after the last node entry
    std::vector<PropEntity*> resPopup;                // model views already shown in this run

    void OnNodeEnter(NodeBase* node, EnterNodeType type) override;
    void Save() override;
    void OnUpdate() override;
    std::shared_ptr<Module::RunTimeAction>* StepField(std::string_view field) override;

    // Runs the node-entry step now (the loading chain's action).
    void LoadPros(NodeBase* node);
    // Whether the entity's view was shown in this run; records it when it was not.
    bool ShownBefore(PropEntity* entity);
};

}  // namespace Game
