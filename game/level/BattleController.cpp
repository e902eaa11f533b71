#include "game/level/BattleController.h"

#include "framework/core/Group.h"

#include <algorithm>

#include "framework/core/LevelRunHook.h"
#include "framework/events/EventCenter.h"
#include "framework/events/FrameworkEventKey.h"
#include "framework/time/TimeHelper.h"
#include "game/level/EventKey.h"

namespace Game {

BattleController::BattleController() {
    Module::LevelRunHook::SetMissionIdSource(&RunningMissionId);
    m_openStart = Module::EventCenter::Subscribe(Module::FrameworkEventKey::UIOpenStart,
                                                 [this](const std::string& win) { OnWindowOpenStart(win); });
    m_closeStart = Module::EventCenter::Subscribe(Module::FrameworkEventKey::UICloseStart,
                                                  [this](const std::string& win) { OnWindowCloseStart(win); });
}

void BattleController::OnWindowOpenStart(const std::string& win) {
    if (win != GameUI) Pause(win);
}

void BattleController::OnWindowCloseStart(const std::string& win) {
    if (win != GameUI) Continue(win);
}

BattleController::~BattleController() { Module::LevelRunHook::SetMissionIdSource(nullptr); }

int32_t BattleController::RunningMissionId() { return HasInstance() ? Instance().missionId() : 0; }

void BattleController::EnterBattle(int32_t mission) {
    m_missionId = mission;
    m_isRunning = true;
    m_pauseList.clear();
}

void BattleController::ExitBattle() {
    if (!m_isRunning) return;
    m_isRunning = false;
    m_missionId = 0;
    m_pauseList.clear();
    Module::Group::ChangeBattleScene();
}

void BattleController::SetClockPaused(bool paused) {
    if (paused) {
        Module::TimeHelper::Pause();
    } else {
        Module::TimeHelper::Continue();
    }
    Module::EventCenter::Dispatch(EventKey::GamePause, paused);
}

void BattleController::Call(const std::function<void()>& hook) {
    if (hook) hook();
}

void BattleController::Pause(const std::string& key) {
    if (!m_isRunning) return;
    if (std::find(m_pauseList.begin(), m_pauseList.end(), key) != m_pauseList.end()) return;
    m_pauseList.push_back(key);
    if (m_pauseList.size() != 1 || Module::TimeHelper::isPause()) return;
    SetClockPaused(true);
    Call(m_hooks.pauseRun);
}

void BattleController::Continue(const std::string& key) {
    if (!m_isRunning || !Module::TimeHelper::isPause()) return;
    const auto it = std::find(m_pauseList.begin(), m_pauseList.end(), key);
    if (it == m_pauseList.end()) return;
    m_pauseList.erase(it);
    if (!m_pauseList.empty()) return;
    SetClockPaused(false);
    Call(m_hooks.continueRun);
    Call(m_hooks.unpauseAudioListener);
}

}  // namespace Game
