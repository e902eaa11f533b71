#include "RunNarrator.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Time.h"
#include "framework/core/EnumNames.h"
#include "game/level/BattleController.h"
#include "game/level/Mission.h"
#include "game/level/TaskNode.h"
#include "game/shell/GamePlay.h"

namespace tomb {
namespace {

double Now() { return engine::Time::realtimeSinceStartup(); }

}  // namespace

RunNarrator::RunNarrator(int32_t missionId, bool fromSave) : m_missionId(missionId), m_fromSave(fromSave) {
    Game::GamePlay::mainUIStandIn() = [this] { Enter(); };
}

RunNarrator::~RunNarrator() {
    Game::GamePlay::mainUIStandIn() = nullptr;
    Detach();
}

void RunNarrator::Enter() {
    Game::Mission* mission = Game::Mission::Find(m_missionId);
    const Game::EnterNodeType type = m_fromSave ? Game::EnterNodeType::FromSave : Game::EnterNodeType::Restart;
    std::printf("the game asks for the main menu; the runner enters mission %d (%s) instead at %.2f s\n", m_missionId,
                Module::EnumToString(type).c_str(), Now());
    if (!mission) {
        std::printf("run: no mission %d in the configuration\n", m_missionId);
        return;
    }
    Game::BattleController& controller = Game::BattleController::Instance();
    controller.EnterBattle(mission, type);
    Game::BattleProcedure* procedure = controller.ctrlProcedure();
    if (!procedure) {
        std::printf("run: mission %d has no level run\n", m_missionId);
        return;
    }
    std::printf("run entered: mission %d, %s\n", m_missionId, Module::EnumToString(type).c_str());
    procedure->AppendCtrl(this);
    m_steps = procedure->onStepEnded.Subscribe([](const std::string& tag) { std::printf("run: step %s ended\n", tag.c_str()); });
}

void RunNarrator::Detach() {
    if (!Game::BattleController::HasInstance()) return;
    Game::BattleProcedure* procedure = Game::BattleController::Instance().ctrlProcedure();
    if (!procedure) return;
    auto& list = procedure->battleCtrl;
    list.erase(std::remove(list.begin(), list.end(), static_cast<Game::IBattleEvent*>(this)), list.end());
}

void RunNarrator::StartBattle(Game::EnterNodeType) {
    const Game::Mission* mission = Game::Mission::Find(m_missionId);
    const Game::MissionGraph* graph = mission ? mission->editorData() : nullptr;
    std::printf("run: level graph LevelEditor/%d.asset loaded, %zu nodes, at %.2f s\n", m_missionId,
                graph ? graph->levelNodes().size() : size_t{0}, Now());
}

void RunNarrator::OnNodeEnter(Game::NodeBase* node, Game::EnterNodeType type) {
    const auto* task = dynamic_cast<const Game::TaskNode*>(node);
    std::printf("run: node \"%s\" entered (id %d, %s)\n", node ? node->name().c_str() : "", task ? task->id : -1,
                Module::EnumToString(type).c_str());
}

void RunNarrator::OnStartFight(Game::NodeBase* node) {
    std::printf("run: the fight starts at \"%s\" at %.2f s\n", node ? node->name().c_str() : "", Now());
}

void RunNarrator::OnTaskResult(bool result) { std::printf("run: result: %s\n", result ? "won" : "lost"); }

void RunNarrator::OnPause() {
    const std::vector<std::string>* keys = Game::BattleController::Instance().pauseList();
    std::string held;
    if (keys)
        for (const std::string& key : *keys) held += (held.empty() ? "" : ", ") + key;
    std::printf("run: paused (keys: %s)\n", held.c_str());
}

void RunNarrator::OnContinue() { std::printf("run: continued (no key held)\n"); }

void RunNarrator::ExitBattle(Game::OutGameStation station) {
    m_steps.Reset();
    std::printf("run left: %s at %.2f s\n", Module::EnumToString(station).c_str(), Now());
}

}  // namespace tomb
