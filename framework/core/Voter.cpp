/*
 * Counts votes towards a fixed maximum: OnComplete stores the callback, and Add invokes it from
 * the vote that reaches the maximum. SetID also files shared voters in a process-wide map.
 */
#include "framework/core/Voter.h"

#include "framework/core/GameDebug.h"

namespace Module {

Voter::Voter(int32_t count) : m_maxCount(count) {}

Voter::Voter(int32_t count, Callback<> callback) : m_maxCount(count) { OnComplete(std::move(callback)); }

Voter& Voter::OnComplete(Callback<> callback) {
    if (m_maxCount == 0) {
        callback();
        return *this;
    }
    // Clearing first leaves one callback, whatever was added to the public delegate before.
    onComplete.Clear();
    onComplete.Add(std::move(callback));
    return *this;
}

void Voter::Add(int32_t addCount) {
    if (!m_isActive) return;
    m_count += addCount;
    // Tests the total, not the change, so Add(0) at the maximum invokes the callback again.
    if (m_count == m_maxCount) {
        onComplete.Invoke();
    } else if (m_count > m_maxCount) {
        GameDebug::LogError("voter 越界");
    }
}

Voter& Voter::SetID(ObjectKey id, std::string_view) {
    m_id = id;
    // Entries filed under an earlier ID stay there.
    if (std::shared_ptr<Voter> self = weak_from_this().lock()) Dic()[id].push_back(std::move(self));
    return *this;
}

std::string Voter::ToString() const { return "Current:" + std::to_string(m_count) + " Max:" + std::to_string(m_maxCount); }

std::map<ObjectKey, std::vector<std::shared_ptr<Voter>>>& Voter::Dic() {
    static std::map<ObjectKey, std::vector<std::shared_ptr<Voter>>> dic;
    return dic;
}

const std::map<ObjectKey, std::vector<std::shared_ptr<Voter>>>& Voter::voterDic() { return Dic(); }

void Voter::ResetVoterDic() { Dic().clear(); }

}  // namespace Module
