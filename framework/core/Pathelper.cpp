#include "framework/core/Pathelper.h"

#include "engine/core/Paths.h"

namespace Module {

std::string Pathelper::PersistentDataPath() { return engine::Paths::PersistentData().string(); }
std::string Pathelper::StreamAssets() { return engine::Paths::PackagedData().string(); }

}  // namespace Module
