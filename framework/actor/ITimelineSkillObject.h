#pragma once
// A skill owner with a cut-scene director.
#include "engine/timeline/PlayableDirector.h"
#include "framework/actor/ISkillObject.h"

namespace Module {

class ITimelineSkillObject : public virtual ISkillObject {
public:
    // The director that plays the owner's cut-scene tracks (null: none).
    virtual engine::PlayableDirector* timeLinePlayer() const = 0;
};

}  // namespace Module
