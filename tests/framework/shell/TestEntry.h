#pragma once
// An entry component written as the game's one is: shell first in Awake and in Update, then its
// own per-frame work (a stand-in for the system tick); Back, OnPause and OnContinue journalled.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/assets/IConfig.h"
#include "framework/shell/GameEntry.h"

namespace Module::testing {

using Journal = std::vector<std::string>;

class TestEntry final : public GameEntry<TestEntry>, public IConfig {
public:
    explicit TestEntry(Journal* journal) : journal_(journal) {}

    std::shared_ptr<Config> config() const override { return GameEntry::config(); }

    void Back() override {
        Write("Back");
        if (onBack) onBack();
    }
    void OnPause() override { Write("OnPause"); }
    void OnContinue() override { Write("OnContinue"); }

    int64_t record() const { return m_record; }

    // Run after the shell's per-frame hook, where the game runs its system tick.
    std::function<void()> systemTick;
    std::function<void()> onBack;
    // Adopted as the start routine at Start when not empty.
    std::vector<StartUpStep> startSteps;
    engine::RoutineHandle startRoutine;

protected:
    void Awake() override {
        GameEntry::Awake();
        Write("Awake");
    }
    void Start() override {
        if (!startSteps.empty()) startRoutine = StartRoutine(RunStartSteps(std::move(startSteps)));
    }
    void Update() override {
        GameEntry::Update();
        Write("SystemUpdate");
        if (systemTick) systemTick();
    }
    void OnDestroy() override {
        GameEntry::OnDestroy();
        Write("OnDestroy");
    }

private:
    void Write(std::string entry) {
        if (journal_) journal_->push_back(std::move(entry));
    }
    Journal* journal_;
};

}  // namespace Module::testing
