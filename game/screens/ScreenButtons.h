#pragma once
// A screen's button wired to one of the screen's own handlers: the click runs the handler while
// the screen lives (a missing button wires nothing).
#include "engine/core/Ref.h"
#include "framework/ui/UIBtnBase.h"

namespace Game {

template <class T>
void WireClick(const engine::Ref<Module::UIBtnBase>& button, T* view, void (T::*handler)()) {
    Module::UIBtnBase* b = button.Get();
    if (!b) return;
    const engine::Ref<T> self(view);
    b->AddListener([self, handler] {
        if (T* v = self.Get()) (v->*handler)();
    });
}

}  // namespace Game
