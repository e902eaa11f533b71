#pragma once
// A tutorial kind for the registry's tests: a chain of plain steps that note their begin into a
// journal, registered for a name.
#include <memory>
#include <string>
#include <vector>

#include "framework/time/RunTimeAction.h"
#include "game/progression/Teaching.h"
#include "game/progression/TeachingManager.h"

namespace Game::Testing {

class StepsTeaching : public Teaching {
public:
    StepsTeaching(TeachingName name, int steps, std::vector<std::string>* journal)
        : Teaching(name), m_steps(steps), m_journal(journal) {}

    void InitTeaching() override {
        Teaching::InitTeaching();
        m_journal->push_back("init " + memberName());
        if (IsComplete()) return;
        for (int i = 0; i < m_steps; ++i) {
            sequence().Add(std::make_shared<Module::RunTimeAction>(
                [this, i] { m_journal->push_back("step " + memberName() + " " + std::to_string(i)); }));
        }
    }

    // Registers the kind for `name` with `steps` steps.
    static void Register(TeachingName name, int steps, std::vector<std::string>* journal) {
        TeachingManager::RegisterKind(name, [steps, journal](TeachingName n) {
            journal->push_back("create " + ToString(n));
            return std::make_unique<StepsTeaching>(n, steps, journal);
        });
    }

private:
    int m_steps;
    std::vector<std::string>* m_journal;
};

}  // namespace Game::Testing
