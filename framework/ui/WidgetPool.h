#pragma once
// The return of a pooled widget: its pool entry is freed (the object is deactivated and rests
// under the pool's root); a widget that no pool handed out is logged and deactivated.
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "framework/assets/ObjectPool.h"
#include "framework/core/GameDebug.h"

namespace Module {

inline void ReturnWidgetToPool(IPoolObject& widget, std::string_view typeName) {
    if (const std::shared_ptr<ObjectPool> p = widget.pool()) {
        p->ReturnObject(&widget, true);
        return;
    }
    GameDebug::LogError(std::string(typeName) + ".ReturnToPool: " + widget.gameObject()->name() + " came from no pool; it is deactivated");
    widget.gameObject()->SetActive(false);
}

}  // namespace Module
