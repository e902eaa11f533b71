#pragma once
// A frame-rate display placeholder: a scene component with no behaviour.
#include "engine/core/Behaviour.h"

namespace Module {

class FpsShow : public engine::Behaviour {};

}  // namespace Module
