#pragma once
// The owner of a buff controller. The controller asks it only for a buff's total time and tick
// intervals; the layer limit and the add and remove notices are for the owner's own use.
#include <cstdint>
#include <vector>

#include "framework/actor/IAgentObject.h"
#include "framework/actor/IAssailant.h"
#include "framework/actor/ISwitchEventObject.h"
#include "framework/actor/ITarget.h"

namespace Module {

class Buff;

class IBuffObject : public virtual IAgentObject,
                    public virtual ISwitchEventObject,
                    public virtual IAssailant,
                    public virtual ITarget {
public:
    // The most layers the buff may reach on this owner.
    virtual int32_t GetMaxBuffLayer(Buff& buff) = 0;
    // Seconds the buff lasts on this owner.
    virtual float GetBuffTotalTime(Buff& buff) = 0;
    // Seconds between the buff's ticks on this owner (empty: no ticks).
    virtual std::vector<float> GetBuffInterval(Buff& buff) = 0;
    // The buff was added / removed.
    virtual void OnAddBuff(Buff& buff) = 0;
    virtual void OnRemoveBuff(Buff& buff) = 0;
};

}  // namespace Module
