#pragma once
// The contract of a widget that carries a ButtonConfig (buttons and toggles).
#include "framework/core/ButtonConfig.h"

namespace Module {

class IButtonConfig {
public:
    virtual ~IButtonConfig() = default;
    virtual const ButtonConfig& config() const = 0;
};

}  // namespace Module
