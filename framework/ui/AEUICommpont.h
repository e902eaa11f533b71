#pragma once
// Where the UI shows the 3D models of props: the object "UIRoot/3DParent/prefab", looked up on
// first use and again once the held one is gone.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Module {

class AEUICommpont {
public:
    AEUICommpont() = delete;

    static constexpr const char* kCreatPoint3dPath = "UIRoot/3DParent/prefab";

    // Null when the object does not exist (or no world runs).
    static engine::Transform* creatPoint3d();
    // Hooks for network and advertisement failures; nothing happens.
    static void NetError() {}
    static void AdsError() {}
};

}  // namespace Module
