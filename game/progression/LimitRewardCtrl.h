#pragma once
// LimitRewardCtrl: the battle system that owns a level run's limited offers. Its loading step
// builds one offer per advertisement row of the in-level position whose id is one of the five
// offer kinds' common values; once the fight has started it asks the offers each frame, in build
// order, and makes the first active one current. A current offer waits, not counting, until the
// offer screen has been opened (enterUI), then counts down each frame and is cleared once it is
// used up, and the next offer can become current. Each change of the current offer raises
// "LimitReward" (true: an offer is current) and the notification dot.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/IRedPoint.h"
#include "game/commerce/CommonLimitRewardBag.h"
#include "game/level/BattleSystem.h"

namespace Game {

class LimitRewardCtrl final : public BattleSystem, public Module::IRedPoint {
public:
    // Ends a chain step by its tag (the run controller's NextFinishAction).
    using Report = std::function<void(const std::string& tag)>;
    // Whether the running procedure has started the fight.
    using FightStarted = std::function<bool()>;
    // The advertisement rows' position of the in-level offers.
    static constexpr int32_t ShowPosition = 6;
    // The talent-screen offer's seconds on the screen before it arms.
    static constexpr float GiftStopTime = 15;

    // report: how the step ends, started: the fight flag (empty: the running run controller's).
    explicit LimitRewardCtrl(Report report = nullptr, FightStarted started = nullptr);

    // Creates the "loadLimit" step.
    void StartBattle(EnterNodeType enterType) override;
    // Tells every offer the run ends; the current offer stays and no event is raised.
    void ExitBattle(OutGameStation station) override;
    // Once the fight has started: looks for an offer, or counts the seen one down and clears it
    // when it is used up.
    void OnUpdate() override;
    std::shared_ptr<Module::RunTimeAction>* StepField(std::string_view field) override;

    // The current offer; null when none.
    ILimitReward* reward() const { return _reward; }
    // Makes the offer current (null: none), raising "LimitReward" and the dot; none also resets enterUI.
    void reward(ILimitReward* value);
    // The run's offers, in build order.
    const std::vector<std::shared_ptr<CommonLimitRewardBag>>& limitReward() const { return m_limitReward; }

    // --- IRedPoint ---
    // On while an offer is current.
    bool redPointIsOn() const override { return _reward != nullptr; }
    Module::Delegate<>& onSwitchRedPointStation() override { return m_onSwitchRedPointStation; }

    // Set by the offer screen when it opens; reset when the current offer is cleared.
    bool enterUI = false;
    // The pending chain step (null while none is pending).
    std::shared_ptr<Module::RunTimeAction> loadLimit;

private:
    // Builds the offers from the configuration, then reports "loadLimit".
    void Build();

    Report m_report;
    FightStarted m_started;
    std::vector<std::shared_ptr<CommonLimitRewardBag>> m_limitReward;
    ILimitReward* _reward = nullptr;
    Module::Delegate<> m_onSwitchRedPointStation;
};

}  // namespace Game
