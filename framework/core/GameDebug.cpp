#include "framework/core/GameDebug.h"

#include "engine/core/Log.h"

namespace Module {

void GameDebug::LogError(std::string_view message) { engine::Log::Error(message); }

}  // namespace Module
