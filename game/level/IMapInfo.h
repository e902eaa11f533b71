#pragma once
// What a level object tells the minimap: whether it was taken, what it marks, and where it
// belongs (an area key, or an area key and a door id joined by "|").
#include <cstdint>
#include <string>

namespace Game {

// What a level object marks on the minimap (bit flags).
enum class MapType : int32_t {
    None = 0,
    Main = 1,  // an objective
    Door = 2,  // a door between areas
};
constexpr MapType operator|(MapType a, MapType b) { return static_cast<MapType>(static_cast<int32_t>(a) | static_cast<int32_t>(b)); }
constexpr bool HasFlag(MapType set, MapType bit) { return (static_cast<int32_t>(set) & static_cast<int32_t>(bit)) == static_cast<int32_t>(bit); }

class IMapInfo {
public:
    virtual ~IMapInfo() = default;
    // The object was taken.
    virtual bool isGet() const = 0;
    virtual MapType mapType() const = 0;
    virtual std::string mapId() const = 0;
};

}  // namespace Game
