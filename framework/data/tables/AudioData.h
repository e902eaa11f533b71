#pragma once
// The sound table row of "Config.db": a clip name and its asset path.
#include <cstdint>
#include <string>

#include "framework/data/SqlRow.h"

namespace Module {

// A sound: clip name and asset path.
struct AudioData : ISqlData {
    std::string name;
    std::string path;

    static const SqlLayout<AudioData>& Layout();
};

}  // namespace Module
