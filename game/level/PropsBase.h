#pragma once
// PropsBase: the component base of every interactive object of a level (pick-ups, levers, doors,
// traps, puzzle pieces). A prop is the model its spawner (PropsCreator) loads or finds; the
// spawner holds everything configured per placement, the prop holds its state flags, its count
// of interactions and its match stores.
//
// Flags change through AddStation / RemoveStation, which ask the level graph first
// (TryNextNode(AddStation | RemoveStation, [id, flag name])), then change the flags, run the
// kind's hook, fire the spawner's senders of that condition and raise onSwitchStation. Kinds
// change their state only through named commands (CommonRun), so every change is visible, saved
// and heard by the level. A silent command (no WithPerformance: the initial command, a restore)
// never reaches the graph nor the senders: "UnActive" and "RemoveUnActive" set the flag directly
// there.
//
// The idle timer is process-wide: UpdateTime, ticked once per frame by the props battle system,
// raises OnUnInteractiveProp(true) once after 180 seconds of game time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/actor/ISwitchEventObject.h"
#include "framework/assets/IPoolObject.h"
#include "framework/core/Delegate.h"
#include "framework/core/IMatch.h"
#include "framework/core/Match.h"
#include "framework/events/IEventReceiver.h"
#include "framework/ui/IInteractiveTarget.h"
#include "game/level/PropsInitLogical.h"
#include "game/level/PropsStation.h"

namespace Module {
class LookPoint;
}

namespace Game {

class PropsCreator;
class PropEntity;

class PropsBase : public engine::Behaviour,
                  public Module::ISwitchEventObject,
                  public Module::IPoolObject,
                  public Module::IInteractiveTarget,
                  public Module::IMatch {
public:
    // Seconds of game time after which the idle event fires.
    static constexpr float IdleSeconds = 180;
    // The default physics layer of a prop's parts once its spawner has it in place.
    static constexpr int32_t DefaultActiveLayer = 15;

    int32_t interactiveCount = 0;                         // interactions made so far
    std::vector<engine::Ref<engine::Transform>> tipsPoint;  // objective hint anchors; the first counts
    engine::Ref<engine::Transform> progressPoint;          // objective position anchor (else the prop)
    PropsStation station = PropsStation::None;             // current flags
    bool isInit = false;                                   // Init ran, DestroyThis did not since
    PropsCreator* creator = nullptr;                       // the spawner (clears it when it goes)
    PropEntity* entity = nullptr;                          // the item of the prop's row, or null
    std::vector<engine::Ref<Module::LookPoint>> lookPoints;  // bound in Init
    std::vector<std::shared_ptr<Module::Match>> matchObject;  // one store per match key

    // --- the kind's slots, in order ---
    // The physics layer the spawner gives the model's parts.
    virtual int32_t ActiveLayer() const { return DefaultActiveLayer; }
    // The first tipsPoint, else the first look point's transform, else the prop's own.
    virtual engine::Transform* progressTipsPoint() const;
    // Counts as taken on the minimap.
    virtual bool mapIsGet() const { return true; }
    // Items the prop gives (the spawner's count).
    virtual int32_t count() const;
    // The glint pulses while true.
    virtual bool showBiling() const { return isInit; }
    // Initialises the prop (see the class comment); data is the kind's saved state text.
    virtual void Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data);
    // Active and interactions left.
    virtual bool canInteractive() const;
    // None when not usable; Handle for a row that goes into the bag; Watch otherwise.
    virtual Module::InterActiveStyle interactiveStyle() const override;
    bool isButtonActive() const override { return canInteractive(); }
    // The localised tip of the spawner's uiShowTips while active; empty without.
    virtual std::string tips() const override;
    // The localised tip of the spawner's interactiveTips while active; empty without.
    virtual std::string interactiveTips() const override;
    // The kind's own state text for the save; none in the base.
    virtual std::optional<std::string> writeData() const { return std::nullopt; }
    // After a flag was added / removed.
    virtual void OnAddStation(PropsStation flags) { (void)flags; }
    virtual void OnRemoveStation(PropsStation flags) { (void)flags; }
    // The kind's reaction to an interaction; false refuses it.
    virtual bool OnInteractive() { return true; }
    // The kind's silent set-up for a command.
    virtual void OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                               const std::vector<std::string>& args);
    // The kind's visible reaction to a command; the base maps commands to flags.
    virtual void OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                                  const std::string& senderArg, const std::vector<std::string>& args);
    // At destruction (after the base left its match stores, sounds and tweens).
    virtual void OnPropsDestroy() {}
    // Hides the object unless the spawner's unloadUnDestroy is set, then clears isInit.
    virtual void DestroyThis();
    // A bag item was used on this locked prop.
    virtual void MatchSuccess() {}
    // Active and the object active in the scene.
    virtual bool isProgressShow() const;

    // --- flags ---
    // Every bit of flags is set (0 is always contained).
    bool ContainStation(PropsStation flags) const { return (station & flags) == flags; }
    // False when every bit is already set; else adds (graph first) and returns true.
    bool AddStation(PropsStation flags);
    // False unless every bit is set; else removes (graph first) and returns true.
    bool RemoveStation(PropsStation flags);
    // Sets the flags outright and raises onSwitchStation; false when they already are.
    bool SwitchStation(PropsStation flags);
    Module::Delegate<>& onSwitchStation() override { return m_onSwitchStation; }

    // --- interaction ---
    // Initialised, not UnActive, interactions left.
    bool isActive() const;
    bool hasEnoughInteractiveCount() const;
    // One interaction by the player; false when refused (silently).
    bool Interactive() override;
    bool CanInteractive() const override { return canInteractive(); }
    bool ContainStationBits(int32_t bits) const override { return ContainStation(static_cast<PropsStation>(bits)); }
    engine::SceneObject* targetObject() const override { return gameObject(); }
    engine::Vector3 progressPos() const;
    // The device-wide count of initialisations (preference id + "LocalInit").
    int32_t localInitCount() const;
    void SetLocalInitCount(int32_t value) const;

    // --- commands ---
    // The command through the spawner, WithPerformance | Save, the spawner as sender.
    void CommonRun(const std::string& name, const std::vector<std::string>& args = {});
    // The prop's half of a command (called by its spawner only).
    void RunLogical(const std::string& logical, Module::IEventCallback* sender, Module::RunLogicalFlag flag,
                    const std::string& senderArg, const std::vector<std::string>& args);
    // Retires an inactive prop (CommonRun("Destroy")); nothing while it is active.
    void DestroyWhileUnActive();

    // --- IMatch ---
    bool CanMatch(Module::IMatch* member) override;
    void OnMatchSuccess(const std::vector<Module::IMatch*>& members) override { (void)members; }

    // --- IPoolObject (props are not pooled in the level flow) ---
    engine::SceneObject* gameObject() const override { return Behaviour::gameObject(); }
    std::shared_ptr<Module::ObjectPool> pool() const override { return m_pool; }
    void SetPool(std::shared_ptr<Module::ObjectPool> pool) override { m_pool = std::move(pool); }
    void ReturnToPool() override {}
    void OnGetObjectFromPool() override {}

    // --- the idle timer ---
    static void UpdateTime();
    // Restarts the idle timer and raises OnUnInteractiveProp(false).
    static void InteractiveKeyObject();
    static Module::Delegate<bool>& OnUnInteractiveProp();
    static float unInteractiveTime();
    static bool isCountTime();
    // Stops the idle timer until the next interaction restarts it (the objective hint was asked).
    static void StopIdleTimer();
    // Back to the start of the process (tests).
    static void ResetIdleTimer();

protected:
    void OnDestroy() override;

private:
    int32_t limit() const;
    void SendToGraph(bool add, PropsStation flags) const;
    void LeaveMatchStores();

    Module::Delegate<> m_onSwitchStation;
    std::shared_ptr<Module::ObjectPool> m_pool;
};

}  // namespace Game
