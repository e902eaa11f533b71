#pragma once
// ProgressCtrl: the objective battle system. Once per run it collects the numbered spawners of
// monsters and props in number order (equal numbers keep their registration order, monsters
// first); a hint claimed through the hint offer makes the first objective not yet done the
// current one, until it is done.
//
// The spawners reach it through two seams, one per kind, each filled by its spawners' owner
// while they exist (empty: no spawners of that kind).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/commerce/IapBag.h"
#include "game/level/BattleSystem.h"
#include "game/level/IProgressOption.h"

namespace Game {

class ProgressCtrl final : public BattleSystem {
public:
    // Ends a chain step by its tag (the run controller's NextFinishAction).
    using Report = std::function<void(const std::string& tag)>;
    // The spawners of one kind, in registration order.
    using SpawnerList = std::function<std::vector<IProgressOption*>()>;
    // The common value naming the hint offer's row.
    static constexpr int32_t HintOfferKey = 33001;

    // report: how the step ends (empty: through the running run controller).
    explicit ProgressCtrl(Report report = nullptr);

    // The monster spawners (empty to remove).
    static void SetMonsterSpawners(SpawnerList list) { MonsterSlot() = std::move(list); }
    // The prop spawners (empty to remove).
    static void SetPropSpawners(SpawnerList list) { PropSlot() = std::move(list); }

    // Looks the hint offer up, empties the objectives and creates the "sortProgress" step.
    void OnRestart(EnterNodeType type) override;
    // A done current objective stops being current.
    void OnUpdate() override;
    // Claims a hint through the hint offer (flags NoAudio, NoAnalysis and Free with skipIap, else
    // NoAudio). When the offer succeeds the first objective not done becomes current (unchanged
    // when all are done) and then callback runs; a failed or missing offer changes nothing.
    void ShowTips(bool skipIap, std::function<void()> callback);
    std::shared_ptr<Module::RunTimeAction>* StepField(std::string_view field) override;

    // The objective the hint points at; null when none.
    IProgressOption* currProgress() const { return _currProgress; }
    // True when every objective is done (true without objectives).
    bool isComplete() const;
    // The run's objectives, sorted by index.
    const std::vector<IProgressOption*>& allProgress() const { return m_allProgress; }

    // The pending chain step (null while none is pending).
    std::shared_ptr<Module::RunTimeAction> sortProgress;
    // The offer through which a hint is claimed; null when its row does not exist.
    std::shared_ptr<IapBag> iapBag;

private:
    static SpawnerList& MonsterSlot();
    static SpawnerList& PropSlot();
    // Collects and sorts the objectives, then reports "sortProgress".
    void Sort();

    Report m_report;
    std::vector<IProgressOption*> m_allProgress;
    IProgressOption* _currProgress = nullptr;
    // Read by offer answers that may arrive after this system is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Game
