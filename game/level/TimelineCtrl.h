#pragma once
// TimelineCtrl: the cut-scene battle system of a level run. It reads the player's cut-scene
// configuration, finds the cut-scene of a monster model for each kind of encounter and the
// level-end scene of a difficulty, loads each cut-scene model the first time it is asked for
// (under the run's timeline root, hidden) and keeps it for the rest of the run, and keeps the
// registry of the story cut-scenes placed in the level under their keys.
//
// Every lookup answers through its callback: at once when the answer is none or already loaded,
// later when the configuration or a model had to load. A lookup made before the configuration
// has loaded waits for it (the load starts then if the prepare phase has not started it); a
// request for a model still loading joins that load, and every waiting caller is answered in
// order with the one model. A model that does not load answers none and is not kept.
//
// What the lookups read of the monster (its model's name, the member name of MonsterModelName)
// and of the gloves (whether they absorb energy; off without gloves) are their parameters.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ui/TimelineController.h"
#include "game/level/BattleSystem.h"
#include "game/level/Mission.h"
#include "game/level/PlayerTimelineConfig.h"

namespace Game {

class TimelineCtrl : public BattleSystem {
public:
    // Answer of a lookup: the cut-scene player, or null for none.
    using Callback = std::function<void(Module::TimelineController*)>;

    // The bundle path of the configuration.
    std::string configPath{PlayerTimelineConfig::Path};
    // The loaded configuration; null until its load completed (and after a failed one).
    std::shared_ptr<PlayerTimelineConfig> timelineConfig;
    // Story cut-scenes of the level by key.
    std::map<std::string, engine::Ref<Module::TimelineController>, std::less<>> storyTimeLine;
    // Loaded cut-scene players by bundle path.
    std::map<std::string, engine::Ref<Module::TimelineController>, std::less<>> timelineDic;

    TimelineCtrl();
    ~TimelineCtrl() override;
    TimelineCtrl(const TimelineCtrl&) = delete;
    TimelineCtrl& operator=(const TimelineCtrl&) = delete;

    // Starts loading the configuration and does not wait for it.
    void BattlePrepare(EnterNodeType enterType) override;

    // The stealth kill of a monster model: noKillTimeline when it does not kill, else
    // killAndAbsorb when the gloves absorb energy, else killTimeline.
    void GetAssTimeline(const std::string& monsterModel, bool energyAbsorb, bool isKill, Callback callback);
    // The execution, get-out, player-death and appearance scenes of a monster model (the first
    // row of its model; the death row is chosen by the model alone).
    void GetExcuteTimeline(const std::string& monsterModel, Callback callback);
    void GetGetoutTimeline(const std::string& monsterModel, Callback callback);
    void GetDeathTimeline(const std::string& monsterModel, Callback callback);
    void GetMonsterShowTimeline(const std::string& monsterModel, Callback callback);
    // The level-end scene of a difficulty.
    void GetEndTimeline(GameDifficulte difficulte, Callback callback);

    // Registers a story cut-scene; false, with no change, when a live one holds the key.
    bool AddStoryTimeline(const std::string& key, Module::TimelineController* timeline);
    // Removes the key when present.
    void RemoveStoryTimeline(const std::string& key);
    // The story cut-scene of a key; null when none is registered.
    Module::TimelineController* GetStoryTimeline(const std::string& key) const;

    // True once the configuration load has ended (with or without a result).
    bool configLoaded() const { return m_configDone; }

private:
    // Runs `lookup` now when the configuration has loaded, else once it has.
    void WithConfig(std::function<void()> lookup);
    void StartConfigLoad();
    // Answers with the model at the address (see the header comment).
    void Resolve(const std::string& address, Callback callback);
    void Arrived(const std::string& address, Module::TimelineController* timeline);

    bool m_configStarted = false;
    bool m_configDone = false;
    std::vector<std::function<void()>> m_waitingConfig;
    std::map<std::string, std::vector<Callback>, std::less<>> m_loading;
    // Read by the asset callbacks: they do nothing once this system is gone.
    std::shared_ptr<TimelineCtrl*> m_self;
};

}  // namespace Game
