#pragma once
// Something that can be granted: weapons, props, currencies, missions, skins, service perks, and
// the bags and contents that hold them. Screens show one through its icons and texts by kind
// name ("Title", "Des", "GetDes", ...; icons "Normal", "High", "MiniIcon", ...).
//
// Reward objects travel as std::shared_ptr<IRewardObject>. Objects that live in a process-wide
// registry (entities, missions) may be handed out as non-owning pointers (an empty owner with
// the object's address); new objects (perks, bags, contents) are owned by their pointers.
#include <cstdint>
#include <memory>

#include "framework/actor/ITextObject.h"
#include "framework/actor/IconObject.h"
#include "framework/actor/RewardFlag.h"

namespace Module {

class IRewardObject : public virtual IconObject, public virtual ITextObject {
public:
    // 0 when it can be granted; any other value: already owned or not offered.
    virtual int32_t stationCode() = 0;
    // Grants `rewardCount` of it; answers the amount granted.
    virtual float GetReward(float rewardCount, RewardFlag flag) = 0;
};

// A pointer to a registry-owned reward object that does not own it.
template <class T>
std::shared_ptr<IRewardObject> UnownedReward(T* object) {
    if (object == nullptr) return nullptr;
    return std::shared_ptr<IRewardObject>(std::shared_ptr<void>(), static_cast<IRewardObject*>(object));
}

}  // namespace Module
