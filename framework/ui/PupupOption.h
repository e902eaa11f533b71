#pragma once
// One button of the shared message box: its text, what it does (may be none) and its sub icon,
// which only selects the slot's layout (title beside the icon, or the plain title).
//
// `cancel` marks the choice the back key answers with; a box without one is closed by the back
// key without running any option (its first button is often the destructive one).
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

namespace Module {

struct PupupOption {
    std::string title;
    std::function<void()> action;
    std::shared_ptr<engine::Sprite> subIcon;
    bool cancel = false;

    PupupOption() = default;
    PupupOption(std::function<void()> a, std::string t, std::shared_ptr<engine::Sprite> icon = nullptr)
        : title(std::move(t)), action(std::move(a)), subIcon(std::move(icon)) {}

    // The same option, answering the back key.
    static PupupOption Cancel(std::function<void()> a, std::string t, std::shared_ptr<engine::Sprite> icon = nullptr) {
        PupupOption option(std::move(a), std::move(t), std::move(icon));
        option.cancel = true;
        return option;
    }
};

}  // namespace Module
