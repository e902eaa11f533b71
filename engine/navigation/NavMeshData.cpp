/*
 * Moves a navmesh between its JSON form and Detour's tile bytes. Reading checks types, counts and
 * index ranges into a local copy and hands it over only when the whole object has passed; writing
 * turns the floats into short decimals. The tile build takes whatever is in the fields, read or
 * filled in by hand, so it checks counts and vertex indices again. It works out neighbours from
 * shared edges, because they are not stored.
 */
#include "engine/navigation/NavMeshData.h"

#include <DetourNavMeshBuilder.h>

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

namespace engine {
namespace {

// Recast's mark for an empty vertex slot and for an edge without a neighbour, so no real vertex
// may have this index.
constexpr uint16_t kNullIndex = 0xffff;

// An absent key counts as success and leaves out at its default; only a key that is present but
// not a number fails, and the message names it.
bool ReadFloat(const Json& json, const char* key, float& out, std::string& error) {
    if (!json.contains(key)) return true;
    if (!json[key].is_number()) {
        error = std::string("\"") + key + "\" needs a number";
        return false;
    }
    out = json[key].get<float>();
    return true;
}

// Writes out only on success. A number written as 2.0 is a float to the JSON library and is
// refused. The range is tested in 64 bits before the cast, so with a limit of 65534 neither -1 nor
// 70000 can wrap into a valid-looking index.
template <class T>
bool ReadWhole(const Json& v, int64_t limit, T& out) {
    if (!v.is_number_integer()) return false;
    const int64_t i = v.get<int64_t>();
    if (i < 0 || i > limit) return false;
    out = static_cast<T>(i);
    return true;
}

// One whole number from 0 to `limit` per polygon.
template <class T>
bool ReadPerPolygon(const Json& v, size_t count, int64_t limit, std::vector<T>& out) {
    if (!v.is_array() || v.size() != count) return false;
    out.clear();
    for (const Json& item : v) {
        T value{};
        if (!ReadWhole(item, limit, value)) return false;
        out.push_back(value);
    }
    return true;
}

// A float as the shortest decimal that reads back as the same float ("0.1", not 0.100000001).
double Readable(float f) {
    const std::string text = fmt::format("{}", f);
    double value = f;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

Json NavMeshData::ToJson() const {
    Json json;
    json["origin"] = Json::array({Readable(origin[0]), Readable(origin[1]), Readable(origin[2])});
    json["cellSize"] = Readable(cellSize);
    json["cellHeight"] = Readable(cellHeight);
    json["agent"] = Json{{"radius", Readable(agentRadius)}, {"height", Readable(agentHeight)}, {"climb", Readable(agentClimb)}};
    Json verts = Json::array();
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) verts.push_back(Json::array({vertices[i], vertices[i + 1], vertices[i + 2]}));
    json["vertices"] = std::move(verts);
    Json polys = Json::array();
    for (const auto& p : polygons) polys.push_back(p);
    json["polygons"] = std::move(polys);
    json["areas"] = areas;
    json["flags"] = flags;
    return json;
}

bool NavMeshData::FromJson(const Json& json, NavMeshData& out, std::string& error) {
    NavMeshData d;
    if (!json.is_object()) {
        error = "a navmesh is a JSON object";
        return false;
    }
    const Json* origin = json.contains("origin") ? &json["origin"] : nullptr;
    if (!origin || !origin->is_array() || origin->size() != 3 || !(*origin)[0].is_number() || !(*origin)[1].is_number() ||
        !(*origin)[2].is_number()) {
        error = "\"origin\" needs three numbers";
        return false;
    }
    for (int i = 0; i < 3; ++i) d.origin[i] = (*origin)[static_cast<size_t>(i)].get<float>();
    if (!ReadFloat(json, "cellSize", d.cellSize, error) || !ReadFloat(json, "cellHeight", d.cellHeight, error)) return false;
    // Written as a negated test so that NaN fails too.
    if (!(d.cellSize > 0) || !(d.cellHeight > 0)) {
        error = "the cell sizes must be above 0";
        return false;
    }
    if (json.contains("agent")) {
        const Json& agent = json["agent"];
        if (!agent.is_object() || !ReadFloat(agent, "radius", d.agentRadius, error) || !ReadFloat(agent, "height", d.agentHeight, error) ||
            !ReadFloat(agent, "climb", d.agentClimb, error)) {
            // ReadFloat has named the key when a number is wrong; this message is for an agent
            // that is not an object at all.
            if (error.empty()) error = "\"agent\" needs an object";
            return false;
        }
    }
    if (!json.contains("vertices") || !json["vertices"].is_array() || !json.contains("polygons") || !json["polygons"].is_array()) {
        error = "\"vertices\" and \"polygons\" need arrays";
        return false;
    }
    for (const Json& v : json["vertices"]) {
        uint16_t c[3];
        if (!v.is_array() || v.size() != 3 || !ReadWhole(v[0], 0xfffe, c[0]) || !ReadWhole(v[1], 0xfffe, c[1]) || !ReadWhole(v[2], 0xfffe, c[2])) {
            error = "a vertex is three whole numbers from 0 to 65534";
            return false;
        }
        d.vertices.insert(d.vertices.end(), c, c + 3);
    }
    const int64_t vertexCount = static_cast<int64_t>(d.vertices.size() / 3);
    for (const Json& p : json["polygons"]) {
        if (!p.is_array() || p.size() < 3 || p.size() > static_cast<size_t>(kMaxVertsPerPolygon)) {
            error = "a polygon has 3 to 6 vertices";
            return false;
        }
        std::vector<uint16_t> poly;
        for (const Json& i : p) {
            uint16_t index = 0;
            // Without vertices the limit is -1 and each index is refused.
            if (!ReadWhole(i, vertexCount - 1, index)) {
                error = "a polygon names a vertex that does not exist";
                return false;
            }
            poly.push_back(index);
        }
        d.polygons.push_back(std::move(poly));
    }
    const size_t count = d.polygons.size();
    if (!json.contains("areas")) d.areas.assign(count, NavMeshAreas::kWalkable);
    else if (!ReadPerPolygon(json["areas"], count, 14, d.areas)) {
        error = "\"areas\" needs one whole number from 0 to 14 per polygon";
        return false;
    }
    if (!json.contains("flags")) {
        // Area 3 gives 1 << 3 = 8. With areas capped at 14 the largest flag is 0x4000, which
        // leaves 0x8000 free for kExcludedFlag; the limit of 0x7fff on flags given in the file
        // keeps the same bit clear.
        for (uint8_t area : d.areas) d.flags.push_back(static_cast<uint16_t>(1u << area));
    } else if (!ReadPerPolygon(json["flags"], count, 0x7fff, d.flags)) {
        error = "\"flags\" needs one whole number from 0 to 32767 per polygon";
        return false;
    }
    out = std::move(d);
    return true;
}

unsigned char* NavMeshData::BuildDetourData(int32_t layer, int32_t& size, std::string& error) const {
    const int nvp = kMaxVertsPerPolygon;
    const size_t count = polygons.size();
    if (vertices.empty() || count == 0) {
        error = "the navmesh has no polygons";
        return nullptr;
    }
    if (areas.size() != count || flags.size() != count) {
        error = "the navmesh needs one area and one flag value per polygon";
        return nullptr;
    }
    // Recast's layout: per polygon nvp vertex slots, then nvp neighbour slots (0xffff: none).
    std::vector<uint16_t> polys(count * 2 * nvp, kNullIndex);
    // Edges met once so far, keyed by their two vertices, with the polygon and edge slot that met
    // them. The second polygon links both sides and removes the entry. For [0,1,2] and [0,2,3] the
    // shared edge 0-2 is slot 2 of polygon 0 and slot 0 of polygon 1, so polys[8] = 1 and
    // polys[18] = 0.
    std::map<std::pair<uint16_t, uint16_t>, std::pair<size_t, size_t>> openEdges;
    for (size_t p = 0; p < count; ++p) {
        const auto& poly = polygons[p];
        for (size_t j = 0; j < poly.size(); ++j) {
            if (poly[j] * 3u + 2 >= vertices.size()) {
                error = "a polygon names a vertex that does not exist";
                return nullptr;
            }
            polys[p * 2 * nvp + j] = poly[j];
            const uint16_t a = poly[j], b = poly[(j + 1) % poly.size()];
            // Neighbours run along a shared edge in opposite directions; sorting the pair gives
            // both the same key. minmax returns references, so a and b must be named variables
            // that outlive it.
            const auto key = std::minmax(a, b);
            auto [it, fresh] = openEdges.emplace(key, std::make_pair(p, j));
            if (fresh) continue;
            const auto [q, k] = it->second;
            polys[p * 2 * nvp + nvp + j] = static_cast<uint16_t>(q);
            polys[q * 2 * nvp + nvp + k] = static_cast<uint16_t>(p);
            openEdges.erase(it);
        }
    }
    // Vertices are unsigned offsets, so origin is the lower corner and just the upper one has to
    // be found.
    float bmax[3] = {origin[0], origin[1], origin[2]};
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        bmax[0] = std::max(bmax[0], origin[0] + vertices[i] * cellSize);
        bmax[1] = std::max(bmax[1], origin[1] + vertices[i + 1] * cellHeight);
        bmax[2] = std::max(bmax[2], origin[2] + vertices[i + 2] * cellSize);
    }
    bmax[1] += agentClimb;

    // Zeroed, so there is no detail mesh and no off-mesh connection; Detour then makes its own
    // detail triangles from the polygons.
    dtNavMeshCreateParams params{};
    params.verts = vertices.data();
    params.vertCount = static_cast<int>(vertices.size() / 3);
    params.polys = polys.data();
    params.polyAreas = areas.data();
    params.polyFlags = flags.data();
    params.polyCount = static_cast<int>(count);
    params.nvp = nvp;
    params.walkableHeight = agentHeight;
    params.walkableRadius = agentRadius;
    params.walkableClimb = agentClimb;
    params.tileX = 0;
    params.tileY = 0;
    // Each tile sits at (0, 0), so the layer is what tells the tiles in one dtNavMesh apart.
    params.tileLayer = layer;
    for (int i = 0; i < 3; ++i) {
        params.bmin[i] = origin[i];
        params.bmax[i] = bmax[i];
    }
    params.cs = cellSize;
    params.ch = cellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "Detour refused the navmesh";
        return nullptr;
    }
    size = dataSize;
    return data;
}

}  // namespace engine
