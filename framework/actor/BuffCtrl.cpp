/*
 * Owns an agent's buffs and lets their callbacks add, remove or clear buffs while the list is
 * being walked. Passes that call into buffs open a CallScope; a buff dropped while one is open
 * waits in m_retired until the outermost scope closes. Passes over the live list go by index,
 * because an added buff may reallocate it.
 */
#include "framework/actor/BuffCtrl.h"

#include <utility>

namespace Module {

void BuffCtrl::FreeRetired() {
    // Moved out first: a buff's destructor may reach the controller.
    BuffList retired = std::move(m_retired);
    m_retired.clear();
}

BuffCtrl::BuffCtrl(IBuffObject& owner) : AgentCtrlBase(owner), owner(&owner) {}

BuffCtrl::~BuffCtrl() = default;

Buff* BuffCtrl::Find(std::string_view name) const {
    for (const auto& buff : _buffList)
        if (buff->name() == name) return buff.get();
    return nullptr;
}

void BuffCtrl::RestartWithOwnerSchedule(Buff& buff, int32_t layer) {
    const float totalTime = owner->GetBuffTotalTime(buff);
    buff.Restart(BuffOption(totalTime, owner->GetBuffInterval(buff), layer));
}

void BuffCtrl::RestartPresent(Buff& buff, int32_t layer) {
    CallScope scope(*this);
    // Restart zeroes the time as well, but the owner is handed the buff before that to work out
    // its schedule, and should find 0 there.
    buff._time = 0;
    RestartWithOwnerSchedule(buff, layer);
}

void BuffCtrl::AddNew(std::unique_ptr<Buff> buff, BuffType buffType, int32_t layer, const std::vector<std::any>& args) {
    {
        CallScope scope(*this);
        buff->OnInit(*owner, buffType, args);
        buff->OnAdd();
        RestartWithOwnerSchedule(*buff, layer);
    }
    // Appended only after its callbacks, so a RemoveBuff or ClearBuff made from OnInit or OnAdd
    // does not reach the new buff, and a buff added from them lands ahead of it.
    _buffList.push_back(std::move(buff));
}

void BuffCtrl::RemoveBuff(std::string_view name) {
    if (!owner->isAlive()) return;
    CallScope scope(*this);
    for (size_t i = 0; i < _buffList.size(); ++i) {
        // The reference survives a reallocation of the list, since the list holds pointers and the
        // buffs themselves do not move.
        Buff& buff = *_buffList[i];
        // One already taken out keeps its single OnRemove.
        if (buff._isActive && buff.name() == name) buff.OnRemove();
    }
}

BuffCtrl::BuffList BuffCtrl::TakeList() {
    BuffList taken = std::move(_buffList);
    _buffList.clear();
    ++m_takes;
    return taken;
}

void BuffCtrl::Retire(BuffList buffs) {
    // With no call running, the by-value parameter destroys the buffs on return.
    if (m_depth == 0) return;  // freed here
    for (auto& buff : buffs) m_retired.push_back(std::move(buff));
}

void BuffCtrl::ClearBuff() {
    CallScope scope(*this);
    BuffList taken = TakeList();
    // Paused buffs still have their active flag set, so they get OnRemove too.
    for (const auto& buff : taken)
        if (buff->_isActive) buff->OnRemove();
    Retire(std::move(taken));
}

void BuffCtrl::OnUpdate() {
    // The owner's agent part directly: no step through the buff-owner interface's virtual base.
    const IAgentObject& self = agent();
    if (!self.isAlive() || _buffList.empty()) return;
    const float detaTime = self.GetDelatime(false);
    CallScope scope(*this);
    // The length alone cannot reveal a replaced list: if the first buff's callback clears it and
    // adds two, index 1 would hit a new buff in the old pass. A changed count ends the pass.
    const uint64_t takes = m_takes;
    // Forward: advance; a buff that ends gets OnRemove. Paused and taken-out buffs are skipped.
    for (size_t i = 0; i < _buffList.size() && takes == m_takes; ++i) {
        Buff& buff = *_buffList[i];
        // The flags are tested apart because Buff::OnUpdate also returns false for a paused buff,
        // which would then be removed as if it had ended.
        if (buff._isPause || !buff._isActive) continue;
        if (!buff.OnUpdate(detaTime)) buff.OnRemove();
    }
    // Backward: every buff whose active flag is clear leaves.
    for (size_t i = _buffList.size(); i-- > 0;) {
        if (_buffList[i]->_isActive) continue;
        std::unique_ptr<Buff> gone = std::move(_buffList[i]);
        _buffList.erase(_buffList.begin() + static_cast<std::ptrdiff_t>(i));
        m_retired.push_back(std::move(gone));
    }
}

void BuffCtrl::Pause() {
    SetPause(true);
    if (!owner->isAlive()) return;
    CallScope scope(*this);
    for (size_t i = 0; i < _buffList.size(); ++i) _buffList[i]->Pause();
}

void BuffCtrl::Continue() {
    SetPause(false);
    if (!owner->isAlive()) return;
    CallScope scope(*this);
    for (size_t i = 0; i < _buffList.size(); ++i) _buffList[i]->Continue();
}

void BuffCtrl::OnAgentDead() {
    CallScope scope(*this);
    BuffList taken = TakeList();
    // Death calls Stop and not OnRemove, so whatever a kind does in OnRemove does not happen here.
    for (const auto& buff : taken) buff->Stop();
    Retire(std::move(taken));
}

// No buff is called, but when this runs from inside a buff's callback the open scope still keeps
// the buffs alive.
void BuffCtrl::OnDestroy() { Retire(TakeList()); }

}  // namespace Module
