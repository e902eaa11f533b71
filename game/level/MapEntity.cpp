/*
 * Keeps the fog grid of one map area and derives its mask texture, save text and collection
 * progress from it. Init must run first, because it sizes the grid, the colour buffer and the
 * texture together. UpdateGrid then sets cells to 1, and StringToGrid fills them from saved text.
 * GetMaskTex and GetSaveData read the same grid back, while GetProgress works only from the
 * spawners added to the area.
 */
#include "game/level/MapEntity.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "framework/core/StringFormat.h"
#include "framework/core/Utf8.h"
#include "game/level/BagPackCtrl.h"
#include "game/level/PropsBase.h"
#include "game/level/PropsCreator.h"

namespace Game {
namespace {

// The cell index of an offset along one axis: its whole part, the far edge kept in the last cell.
int32_t CellOf(float offset, float cellSize, int32_t count) {
    // A zero cell size, from a flat area or a grid without rows or columns, would divide by zero,
    // so cell 0 is used.
    if (!(cellSize > 0)) return 0;
    const float cells = std::abs(offset) / cellSize;
    // With 20 cells of size 5, an offset of 37 gives 7.4 and so cell 7; an offset of 100 gives 20,
    // which is past the end and becomes 19.
    if (!(cells < static_cast<float>(count))) return count - 1;
    return static_cast<int32_t>(cells);
}

// Inverts a cell into an alpha: 0 gives 255 and 1 gives 0. Restored text can hold digits up to 9,
// and 5 would give -1020, so the result is clamped before the cast, which is undefined outside 0
// to 255.
uint8_t MaskAlpha(float cell) {
    const float alpha = (1.0f - cell) * 255.0f;
    if (!(alpha > 0)) return 0;
    if (alpha >= 255.0f) return 255;
    return static_cast<uint8_t>(alpha);
}

}  // namespace

MapEntity::MapEntity() = default;

// Negative row or column counts become 0, which makes Init build an empty grid instead of
// converting a negative count to a huge size.
MapEntity::MapEntity(const MapEditorInfo& info)
    : startPos(std::min(info.startPos.x, info.endPos.x), std::min(info.startPos.y, info.endPos.y),
               std::min(info.startPos.z, info.endPos.z)),
      endPos(std::max(info.startPos.x, info.endPos.x), std::max(info.startPos.y, info.endPos.y),
             std::max(info.startPos.z, info.endPos.z)),
      rowCount(std::max(info.row, 0)),
      columnCount(std::max(info.column, 0)) {}

void MapEntity::Init() {
    width = std::abs(endPos.x - startPos.x);
    height = std::abs(endPos.z - startPos.z);
    gridWidth = columnCount > 0 ? width / static_cast<float>(columnCount) : 0.0f;
    gridHeight = rowCount > 0 ? height / static_cast<float>(rowCount) : 0.0f;
    // Both factors are widened before multiplying, so the product is not computed in 32 bits.
    const size_t cells = static_cast<size_t>(rowCount) * static_cast<size_t>(columnCount);
    // Assigning discards whatever was explored, so saved cells have to be restored after Init, not
    // before.
    mapGrid.assign(cells, 0.0f);
    colorBuffer.assign(cells, engine::Color32{});
    texMask = std::make_shared<engine::Texture2D>("MapMask", columnCount, rowCount);
}

void MapEntity::AddProp(PropsCreator* spawner) {
    if (spawner) mapProps.emplace_back(spawner);
}

void MapEntity::UpdateGrid(const engine::Transform* player) {
    if (player) UpdateGrid(player->position());
}

void MapEntity::UpdateGrid(engine::Vector3 position) {
    if (mapGrid.empty()) return;
    const float x = position.x;
    const float z = position.z;
    // Height (y) plays no part in the test. Both edges count as inside, and a NaN coordinate fails
    // the comparisons and marks nothing.
    if (!(startPos.x <= x && x <= endPos.x && startPos.z <= z && z <= endPos.z)) return;
    // This offset is negative or zero inside the area; CellOf takes its absolute value, so the
    // column still counts up from startPos.x.
    const int32_t column = CellOf(startPos.x - x, gridWidth, columnCount);
    const int32_t row = CellOf(z - startPos.z, gridHeight, rowCount);
    float& cell = mapGrid[static_cast<size_t>(Index(row, column))];
    if (cell < 1.0f) cell = 1.0f;
}

// Redraws every pixel on each call and returns the same shared texture, so a holder of an earlier
// result sees the new mask too.
std::shared_ptr<engine::Texture2D> MapEntity::GetMaskTex() {
    if (mapGrid.empty() || !texMask) return nullptr;
    const size_t cells = mapGrid.size();
    const float* grid = mapGrid.data();
    engine::Color32* pixels = colorBuffer.data();
    // The grid and the buffer share their order (column + row x columnCount).
    for (size_t k = 0; k < cells; ++k) pixels[k] = engine::Color32{255, 255, 255, MaskAlpha(grid[k])};
    texMask->SetPixels32(colorBuffer);
    texMask->Apply();
    return texMask;
}

engine::Vector3 MapEntity::GetPlayerPos(const engine::Transform* player) const {
    return player ? GetPlayerPos(player->position()) : engine::Vector3::zero();
}

// Nothing is clamped: with startPos.x 0 and width 100, x 25 gives 0.25 and x 120 gives 1.2.
engine::Vector3 MapEntity::GetPlayerPos(engine::Vector3 position) const {
    const engine::Vector3 offset = position - startPos;
    return {offset.x / width, offset.y, offset.z / height};
}

// Spawners that are gone and destroyed boxes leave the total. With 5 added, one gone, one box
// destroyed and 2 taken, the result is 2 / 3.
float MapEntity::GetProgress() {
    const bool listing = BagPackCtrl::developerMode() && BagPackCtrl::developerMode()();
    if (listing) allPropID.clear();
    int32_t total = static_cast<int32_t>(mapProps.size());
    int32_t taken = 0;
    for (const engine::Ref<PropsCreator>& ref : mapProps) {
        PropsCreator* spawner = ref.Get();
        if (!spawner) {
            --total;  // the spawner left with its node
            continue;
        }
        if (spawner->model == PropsModelName::PropBox && spawner->isCreat && !spawner->prop()) {
            --total;  // a supply box destroyed (the group kept another)
            continue;
        }
        const bool got = spawner->isGet();
        if (got) ++taken;
        // The format takes its arguments out of order: {2} is the colour, {0} the id and {1} the
        // separator.
        if (listing)
            allPropID += Module::StringFormat::Format("<color={2}>{0}</color>{1}", spawner->id, "|", got ? "green" : "red");
    }
    return total > 0 ? static_cast<float>(taken) / static_cast<float>(total) : 0.0f;
}

std::string MapEntity::GetSaveData() const {
    std::string text;
    text.reserve(mapGrid.size());
    for (const float cell : mapGrid) {
        // UpdateGrid and StringToGrid store only whole values from 0 to 9, so their cells take one
        // character each, which is what StringToGrid expects when reading.
        if (cell >= 0.0f && cell <= 9.0f && cell == std::floor(cell)) {
            text += static_cast<char>('0' + static_cast<int32_t>(cell));
        } else {
            text += Module::StringFormat::Format("{0}", cell);
        }
    }
    return text;
}

// Needs the grid from Init. With 20 columns, character 45 lands in row 2, column 5. Text shorter
// than the grid leaves the remaining cells as they were.
void MapEntity::StringToGrid(const std::string& cells) {
    if (columnCount <= 0) return;
    int32_t k = 0;
    // One cell per text unit, as the text was written.
    for (const char16_t c : Module::Utf8::ToUtf16(cells)) {
        const int32_t index = Index(k / columnCount, k % columnCount);
        ++k;
        // Index gives -1 past the last row, and also at the first character when the grid is not
        // built, so nothing is written out of bounds.
        if (index < 0) break;
        mapGrid[static_cast<size_t>(index)] = c >= u'0' && c <= u'9' ? static_cast<float>(c - u'0') : 0.0f;
    }
}

int32_t MapEntity::Index(int32_t row, int32_t column) const {
    if (row < 0 || column < 0 || row >= rowCount || column >= columnCount) return -1;
    // The counts are public and have defaults before Init, so a grid whose size disagrees with
    // them is treated as having no cells.
    if (mapGrid.size() != static_cast<size_t>(rowCount) * static_cast<size_t>(columnCount)) return -1;
    return row * columnCount + column;
}

float MapEntity::Cell(int32_t row, int32_t column) const {
    const int32_t index = Index(row, column);
    return index < 0 ? 0.0f : mapGrid[static_cast<size_t>(index)];
}

}  // namespace Game
