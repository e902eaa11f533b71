#pragma once
// OcclusionPortal: an opening in the occlusion data that can be open (what lies behind it may be
// seen) or closed (it hides what lies behind it). Headless: only the state is kept; a door or a
// level event opens and closes it.
#include "engine/core/Component.h"

namespace engine {

class OcclusionPortal final : public Component {
public:
    // True while the portal lets sight through.
    bool open = true;
};

}  // namespace engine
