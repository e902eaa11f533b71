#pragma once
// The minimap's areas ("Map/MapConfig.asset"): each a rectangle on the ground plane between two
// opposite corners (x and z are read), with a fog grid of `row` rows along z and `column` columns
// along x.
//
// File form (unknown keys are refused, so a typo is an error; row and column default to 20):
//   {"editorInfos": [{"index": 0, "startPos": [x, y, z], "endPos": [x, y, z], "row": 20, "column": 20}]}
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Vector3.h"

namespace Game {

// One area of the level.
struct MapEditorInfo {
    int32_t index = 0;  // the area's key, used as decimal text
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    int32_t row = 20;
    int32_t column = 20;
};

class MapConfig final : public engine::Asset {
public:
    static constexpr std::string_view Path = "Map/MapConfig.asset";

    explicit MapConfig(std::string address = {}) : Asset(std::move(address)) {}

    std::vector<MapEditorInfo> editorInfos;  // in file order

    // A grid size below 1 is an error.
    static std::shared_ptr<MapConfig> Read(std::string address, std::string_view bytes, std::string& error);
};

}  // namespace Game
