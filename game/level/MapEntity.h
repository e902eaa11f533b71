#pragma once
// One area of the minimap at run time: a rectangle on the ground plane with a fog grid of
// `rowCount` rows (along z) by `columnCount` columns (along x), 0 unexplored and 1 explored, the
// mask texture drawn from it (one white pixel per cell, explored cells transparent), and the
// collectable prop spawners that lie in it.
//
// The corners are taken as the minimum and the maximum on each axis, so an area may be written
// with its corners either way round. A position exactly on the far edge marks the last column
// (row). A saved cell text longer than the grid leaves the cells beyond it alone.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "game/level/MapConfig.h"

namespace engine {
class Transform;
}

namespace Game {

class PropsCreator;

class MapEntity {
public:
    // 20 x 20 cells over 100 x 100 units until a record is applied.
    MapEntity();
    // The record's corners and grid size; Init builds the grid.
    explicit MapEntity(const MapEditorInfo& info);
    MapEntity(const MapEntity&) = delete;
    MapEntity& operator=(const MapEntity&) = delete;

    engine::Vector3 startPos{0, 0, 0};
    engine::Vector3 endPos{100, 0, 100};
    int32_t rowCount = 20;
    int32_t columnCount = 20;
    float width = 100;
    float height = 100;
    float gridWidth = 5;
    float gridHeight = 5;
    // rowCount x columnCount cells, row by row (see Index).
    std::vector<float> mapGrid;
    // The mask's pixels, index column + row x columnCount.
    std::vector<engine::Color32> colorBuffer;
    // columnCount wide, rowCount high; null before Init.
    std::shared_ptr<engine::Texture2D> texMask;
    // The collectable props of the area, in the order added.
    std::vector<engine::Ref<PropsCreator>> mapProps;
    // Developer listing of the counted props (written by GetProgress with the GMUI switch).
    std::string allPropID;

    // Sizes, cell sizes, a grid of zeros, the colour buffer and the mask texture.
    void Init();
    void AddProp(PropsCreator* spawner);
    // Marks the player's cell explored when the player stands inside the area.
    void UpdateGrid(const engine::Transform* player);
    void UpdateGrid(engine::Vector3 position);
    // The mask drawn from the grid, applied; null without a grid.
    std::shared_ptr<engine::Texture2D> GetMaskTex();
    // (position - startPos) with x divided by width and z by height (y unchanged).
    engine::Vector3 GetPlayerPos(const engine::Transform* player) const;
    engine::Vector3 GetPlayerPos(engine::Vector3 position) const;
    // Taken props over listed props (a destroyed supply box not listed); 0 without any.
    float GetProgress();
    // Every cell, row by row, as its number in decimal ("0"/"1" per cell).
    std::string GetSaveData() const;
    // Character k sets cell (k / columnCount, k mod columnCount) to its digit value (0 for a
    // non-digit); characters beyond the grid are ignored.
    void StringToGrid(const std::string& cells);
    // row x columnCount + column; -1 outside the grid.
    int32_t Index(int32_t row, int32_t column) const;
    // The cell's value; 0 outside the grid.
    float Cell(int32_t row, int32_t column) const;
};

}  // namespace Game
