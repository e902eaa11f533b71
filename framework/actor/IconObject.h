#pragma once
// Something with icons by type.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace Module {

class IconObject {
public:
    virtual ~IconObject() = default;
    // The icon of `type` to `callback` (never called when there is no icon of that type).
    virtual void GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) = 0;
};

}  // namespace Module
