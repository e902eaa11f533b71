#pragma once
// The owner of an AudioCtrl: an agent with named sound sources on its body, which decides whether
// each source may sound now and how loud it is (a factor on the player's volume settings).
#include <span>

#include "engine/core/Ref.h"
#include "framework/actor/IAgentObject.h"
#include "framework/actor/ISwitchEventObject.h"

namespace Module {

class AgentAudio;

class IAgentAudioObject : public virtual IAgentObject, public virtual ISwitchEventObject {
public:
    // The owner's sound sources (may be empty; a destroyed one reads as none).
    virtual std::span<const engine::Ref<AgentAudio>> allAudio() const = 0;
    // The source whose key is `name`, or null.
    virtual AgentAudio* GetAudio(std::string_view name) const = 0;
    // The owner's volume factor for that source.
    virtual float GetAudioVolume(const AgentAudio& tar) const = 0;
    // Whether that source may play now (`tar` is null when the owner has no source of the key asked).
    virtual bool GetAudioActive(const AgentAudio* tar) const = 0;
};

}  // namespace Module
