#pragma once
// PlayerCtrl: the battle system that owns the player for one level run. Its loading steps load
// the player model under the hero root with its weapons and cameras ("LoadPlayer"), place it at
// the node the run enters ("BronPlayer", only when the run is entered), play the awakening
// cut-scene once per installation ("BronAnim") and open the HUD ("openGameUi"); its result step
// ("EndAction") runs the end-of-run sequence up to the result screen. It counts the run's shots
// and deaths and writes them, after the weapons and the player, into the mid-level save
// (group "Player", key "PlayerCtrl", "shots|deaths"). Current() is the one that exists, or null.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/actor/GameAttribute.h"
#include "framework/core/Delegate.h"
#include "framework/data/ILocalSave.h"
#include "framework/time/RunTimeSequence.h"
#include "game/level/BattleSystem.h"
#include "game/level/Mission.h"

namespace Game {

class Player;
class Weapon;

class PlayerCtrl : public BattleSystem, public Module::ILocalSave {
public:
    static constexpr const char* PrefabPath = "Agent/Player/Player.prefab";
    static constexpr const char* SuxingKey = "suxingAnimation";
    static constexpr const char* SuxingStory = "SuXing";

    // The entry component's flags and per-frame list, filled by the start-up (the entry sits
    // above the gameplay folders); empty entries read as off, and no per-frame list.
    struct Entry {
        std::function<bool()> firstGame;               // the awakening cut-scene is still due
        std::function<void()> clearFirstGame;
        std::function<bool()> gmui;                    // the developer panel is on
        std::function<Module::Delegate<>*()> gameUpdate;  // the entry's per-frame hook list
    };
    static Entry& entry();

    PlayerCtrl();
    ~PlayerCtrl() override;
    PlayerCtrl(const PlayerCtrl&) = delete;
    PlayerCtrl& operator=(const PlayerCtrl&) = delete;

    // The system of the running level, or null.
    static PlayerCtrl* Current();

    std::string prefabPath = PrefabPath;
    // The loaded player; none until the load step has finished.
    engine::Ref<Player> player;
    std::shared_ptr<Module::RunTimeAction> loadPlayer;
    std::shared_ptr<Module::RunTimeAction> bronPlayer;
    std::shared_ptr<Module::RunTimeAction> bronAnim;
    std::shared_ptr<Module::RunTimeAction> openGameUi;
    std::shared_ptr<Module::RunTimeAction> endAction;
    int32_t fireCount = 0;
    int32_t deathCount = 0;

    void StartBattle(EnterNodeType enterType) override;
    void OnNodeEnter(NodeBase* node, EnterNodeType enterType) override;
    void OnTaskResult(bool result) override;
    void ExitBattle(OutGameStation station) override;
    void Save() override;
    std::shared_ptr<Module::RunTimeAction>* StepField(std::string_view field) override;

    // The steps' work.
    void LoadPlayer(EnterNodeType enterType);
    void BronPlayer(NodeBase* node, EnterNodeType enterType);
    void BronAnim();
    void OpenGameUi();
    void EndAction(bool win);

    // Queries for the screens.
    int32_t BulletCount(int32_t id) const;
    int32_t BulletBagCount(int32_t id) const;
    Module::GameAttribute WeaponAttribute(int32_t id) const;

    // ---- ILocalSave ----
    std::string localGroup() const override { return "Player"; }
    std::string localUid() const override { return "PlayerCtrl"; }
    std::string GetWriteDate() override;
    // Restores the counters from a save text ("" leaves both at 0).
    void ReadSave(std::string_view text);

private:
    Module::Subscription m_getWeapon, m_upgrade, m_death, m_fire;
    std::shared_ptr<Module::RunTimeSequence> m_endSequence;
    EnterNodeType m_enterType = EnterNodeType::Restart;
};

}  // namespace Game
