#pragma once
// The owner of a skill controller.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/actor/IAgentObject.h"
#include "framework/actor/IAssailant.h"
#include "framework/actor/ISwitchEventObject.h"

namespace Module {

class Skill;
class IActiveSkill;

class ISkillObject : public virtual IAgentObject, public virtual ISwitchEventObject, public virtual IAssailant {
public:
    // The owner's state allows a release now.
    virtual bool canReleaseSkill() const = 0;
    // How close the owner approaches before releasing.
    virtual float stopMoveDistance() const = 0;
    // A clone of a skill was loaded for the owner / is about to be unloaded.
    virtual void OnSkillLoad(Skill& skill) = 0;
    virtual void OnSkillUnLoad(Skill& skill) = 0;
    // The skill assets of form or level `index`.
    virtual std::vector<std::shared_ptr<Skill>> GetSkills(int32_t index) = 0;
    // The skill the owner wants released next; never null while skills are loaded.
    virtual IActiveSkill* RefreshReadySkill() = 0;
};

}  // namespace Module
