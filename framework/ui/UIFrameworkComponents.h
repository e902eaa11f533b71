#pragma once
// The stored-tree bindings of the window system's components: "UIMask", "UIStack",
// "UIViewBase" (a view with the base behaviour only), "UIPartTween" and "PopupWin". Call once at
// start-up after engine::RegisterUIComponents (the entry's start-up and the test fixtures do).
// Screens register their own views with RegisterViewFields<T>(name), which binds the base fields.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/UIViewBase.h"

namespace Module {

void RegisterUIFrameworkComponents();

// Registers a view type under `typeName` with the base fields: "delay", "tweenInterval",
// "canPhysicExit", "partAnimationTime", "destroyViewOnClose", "dynamicGetChildAnimation",
// "m_partTweens".
template <class T>
engine::ComponentType<T> RegisterViewFields(std::string typeName) {
    auto type = engine::ComponentRegistry::Register<T>(std::move(typeName));
    type.Field("delay", &T::delay)
        .Field("tweenInterval", &T::tweenInterval)
        .Field("canPhysicExit", &T::canPhysicExit)
        .Field("partAnimationTime", &T::partAnimationTime)
        .Field("destroyViewOnClose", &T::destroyViewOnClose)
        .Field("dynamicGetChildAnimation", &T::dynamicGetChildAnimation)
        .Field("m_partTweens", &T::m_partTweens);
    return type;
}

}  // namespace Module
