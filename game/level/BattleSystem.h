#pragma once
// The base of the battle systems: every phase does nothing, so a system overrides only the
// phases it needs. A system with loading steps keeps each pending step in a field and names it
// to the procedure through StepField.
#include <memory>
#include <string_view>

#include "framework/time/RunTimeAction.h"
#include "game/level/IBattleEvent.h"

namespace Game {

class BattleSystem : public IBattleEvent {
public:
    void BattlePrepare(EnterNodeType) override {}
    void StartBattle(EnterNodeType) override {}
    void OnRestart(EnterNodeType) override {}
    void OnNodeExit(NodeBase*) override {}
    void OnNodeEnter(NodeBase*, EnterNodeType) override {}
    void OnStartFight(NodeBase*) override {}
    void OnPlayerDead() override {}
    void OnTaskResult(bool) override {}
    void OnContinue() override {}
    void OnPause() override {}
    void ExitBattle(OutGameStation) override {}
    void Save() override {}
    void OnUpdate() override {}

    // The field holding the pending loading step of that name (null while none is pending);
    // null when the system has no such step.
    virtual std::shared_ptr<Module::RunTimeAction>* StepField(std::string_view field) {
        (void)field;
        return nullptr;
    }
};

}  // namespace Game
