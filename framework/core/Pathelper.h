#pragma once
// The app's data folders as texts.
#include <string>

namespace Module {

class Pathelper {
public:
    // The persistent data folder of the app (engine::Paths::PersistentData).
    static std::string PersistentDataPath();
    // The packaged data folder: a plain folder of the installed content (engine::Paths::PackagedData).
    static std::string StreamAssets();
};

}  // namespace Module
