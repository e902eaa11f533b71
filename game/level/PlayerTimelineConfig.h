#pragma once
// The player's cut-scene configuration ("Timeline/PlayerTimelineConfig.asset"): which cut-scene
// model plays for a monster model in each kind of encounter, and the level-end scene of each
// difficulty. Every cut-scene value is the bundle path of a cut-scene model
// ("Timeline/AssKill.prefab"); an empty text means none.
//
// File form (every list and field optional; unknown keys are refused, so a typo is an error):
//   {"assMonsterConfigs": [{"monster": "MeleeCorpse", "killTimeline": "...", "noKillTimeline": "...",
//                           "killAndAbsorb": "..."}],
//    "excuteMonsterConfigs": [{"monster": "MeleeCorpse", "timeline": "..."}],
//    "getoutConfigs": [...], "monsterShowConfigs": [...]            (as excuteMonsterConfigs)
//    "deathConfigs": [{"monster": "...", "someSkill": false, "skillName": "", "timeline": "..."}],
//    "endAnimConfig": [{"difficulte": 0, "timeline": "..."}]}     (GameDifficulte by number)
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/level/Mission.h"

namespace Game {

// A monster model's stealth-kill scenes: killing, not killing, killing while the gloves absorb.
struct AssMonsterConfig {
    std::string monster;
    std::string killTimeline;
    std::string noKillTimeline;
    std::string killAndAbsorb;
};

// A monster model's execution scene.
struct ExcuteMonsterConfig {
    std::string monster;
    std::string timeline;
};

// A monster model's scene of the player breaking free from its grab.
struct GetOutConfig {
    std::string monster;
    std::string timeline;
};

// A monster model's scene of killing the player; someSkill and skillName are carried, not read.
struct DeathConfig {
    std::string monster;
    bool someSkill = false;
    std::string skillName;
    std::string timeline;
};

// A monster model's appearance scene.
struct MonserShowConfig {
    std::string monster;
    std::string timeline;
};

// The level-end scene of a difficulty.
struct EndAnimConfig {
    GameDifficulte difficulte = GameDifficulte::Normal;
    std::string timeline;
};

class PlayerTimelineConfig final : public engine::Asset {
public:
    // The bundle path of the configuration.
    static constexpr std::string_view Path = "Timeline/PlayerTimelineConfig.asset";

    explicit PlayerTimelineConfig(std::string address = {}) : Asset(std::move(address)) {}

    std::vector<AssMonsterConfig> assMonsterConfigs;
    std::vector<ExcuteMonsterConfig> excuteMonsterConfigs;
    std::vector<GetOutConfig> getoutConfigs;
    std::vector<DeathConfig> deathConfigs;
    std::vector<MonserShowConfig> monsterShowConfigs;
    std::vector<EndAnimConfig> endAnimConfig;

    static std::shared_ptr<PlayerTimelineConfig> Read(std::string address, std::string_view bytes, std::string& error);
};

}  // namespace Game
