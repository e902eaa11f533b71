#pragma once
// The buff controller of an agent: adds buffs under a stacking policy, advances them each frame on
// the owner's game time (GetDelatime(false): scaled, 0 while the game is paused) and removes the
// finished ones.
//
// Each update: a forward pass in list order advances every buff that is neither paused nor already
// taken out (removed or stopped), and a buff that ends in it gets OnRemove; then a backward pass
// drops every buff whose active flag is clear (a paused buff stays). A buff taken out by
// RemoveBuff leaves at the next update and gets OnRemove only once. Every loop over the list
// re-reads its length after each callback, so a buff added meanwhile is reached. ClearBuff, the
// agent's death and OnDestroy take the list out before calling any buff; a buff dropped while one
// of its own callbacks runs lives until the controller's outermost call returns.
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/actor/AgentCtrlBase.h"
#include "framework/actor/Buff.h"
#include "framework/actor/IBuffObject.h"

namespace Module {

// Cache-line aligned, like the buffs: an update reads two whole lines of it.
class alignas(64) BuffCtrl : public AgentCtrlBase {
public:
    using BuffList = std::vector<std::unique_ptr<Buff>>;

    // The owner must outlive the controller.
    explicit BuffCtrl(IBuffObject& owner);
    ~BuffCtrl() override;

    // The buffs in the order they were added.
    const BuffList& buffList() const { return _buffList; }

    // Adds a buff of kind T named `name` (the kind's fixed name) under `buffType` and restarts it
    // with the owner's schedule and `layer`; the buff, or null (the owner not alive, a present T
    // under IgnoreSecond, an unknown policy). Under Restart a present buff of that name that is a T
    // is restarted in place, keeping its identity and position; one of another kind is left alone
    // and a new T is added.
    template <class T>
        requires std::is_base_of_v<Buff, T> && std::is_default_constructible_v<T>
    T* AddBuff(std::string_view name, BuffType buffType, int32_t layer, const std::vector<std::any>& args = {}) {
        if (!owner->isAlive()) return nullptr;
        Buff* present = Find(name);
        T* presentT = present ? dynamic_cast<T*>(present) : nullptr;
        switch (buffType) {
            case BuffType::IgnoreSecond:
                if (presentT) return nullptr;
                break;
            case BuffType::Restart:
                if (presentT) {
                    RestartPresent(*presentT, layer);
                    return presentT;
                }
                break;
            case BuffType::Independent:
                break;
            default:
                return nullptr;
        }
        auto fresh = std::make_unique<T>();
        T* made = fresh.get();
        AddNew(std::move(fresh), buffType, layer, args);
        return made;
    }
    // OnRemove on every buff named `name` that is still in effect (the owner alive); they leave
    // the list at the next update.
    void RemoveBuff(std::string_view name);
    // OnRemove on every buff still in effect, in list order; the list is empty at once.
    void ClearBuff();

    // Life cycle.
    void OnUpdate() override;
    // Sets the pause flag; the owner alive, pauses every buff.
    void Pause() override;
    // Clears the pause flag; the owner alive, continues every buff.
    void Continue() override;
    // Stop on every buff; the list is empty.
    void OnAgentDead() override;
    // Empties the list.
    void OnDestroy() override;

    IBuffObject* const owner;

private:
    // Counts the controller's calls into buffs that are running; a buff dropped meanwhile is kept
    // until the outermost one returns.
    class CallScope {
    public:
        explicit CallScope(BuffCtrl& ctrl) : m_ctrl(ctrl) { ++m_ctrl.m_depth; }
        ~CallScope() {
            if (--m_ctrl.m_depth == 0 && !m_ctrl.m_retired.empty()) m_ctrl.FreeRetired();
        }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        BuffCtrl& m_ctrl;
    };

    // The first buff named `name`, or null.
    Buff* Find(std::string_view name) const;
    // The present buff's time back to 0, then restarted with the owner's schedule.
    void RestartPresent(Buff& buff, int32_t layer);
    // OnInit, OnAdd and the restart of a new buff, then appended.
    void AddNew(std::unique_ptr<Buff> buff, BuffType buffType, int32_t layer, const std::vector<std::any>& args);
    void RestartWithOwnerSchedule(Buff& buff, int32_t layer);
    // Takes the whole list out (it is empty afterwards) and returns it.
    BuffList TakeList();
    // Frees `buffs` now, or keeps them until the outermost call returns.
    void Retire(BuffList buffs);
    // Frees the kept buffs (the outermost call returns).
    void FreeRetired();

    BuffList _buffList;
    BuffList m_retired;
    int32_t m_depth = 0;
    // Counts the times the list was taken out, so a pass over the old list ends.
    uint64_t m_takes = 0;
};

}  // namespace Module
