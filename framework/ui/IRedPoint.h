#pragma once
// A source of a notification dot (achievements, daily tasks, collection entries, limited offers,
// missions): whether something awaits the player, and the event the source raises whenever that
// may have changed.
#include "framework/core/Delegate.h"

namespace Module {

class IRedPoint {
public:
    virtual ~IRedPoint() = default;
    virtual bool redPointIsOn() const = 0;
    virtual Delegate<>& onSwitchRedPointStation() = 0;
};

}  // namespace Module
