/*
 * Turns JSON text or ready-made arrays into a mesh whose triangle indices all name a vertex. Read
 * stops at the first fault with an error text and otherwise hands its arrays to the constructor.
 * The constructor checks the indices again, since meshes built in code come straight to it; on a
 * fault it drops all the triangles but keeps the vertices and their box.
 */
#include "engine/physics/Mesh.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool IndicesInRange(const std::vector<int32_t>& triangles, size_t vertexCount) {
    if (triangles.size() % 3 != 0) return false;
    for (int32_t i : triangles)
        if (i < 0 || static_cast<size_t>(i) >= vertexCount) return false;
    return true;
}

}  // namespace

Mesh::Mesh(std::string address, std::vector<Vector3> vertices, std::vector<int32_t> triangles)
    : Asset(std::move(address)), vertices_(std::move(vertices)), triangles_(std::move(triangles)) {
    // The parameters have been moved from by now, so the check reads the members.
    if (!IndicesInRange(triangles_, vertices_.size())) {
        Log::Error("Mesh '" + this->address() + "': triangle indices out of range or not in threes; no triangles kept");
        triangles_.clear();
    }
    if (!vertices_.empty()) {
        // The box starts at the first vertex, not at the origin, which it would otherwise always
        // contain. With no vertices bounds_ stays as constructed.
        bounds_ = Bounds(vertices_.front(), Vector3::zero());
        for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
    }
}

std::shared_ptr<Mesh> Mesh::Read(std::string address, std::string_view bytes, std::string& error) {
    Json json;
    if (!ParseJsonText(bytes, json, error)) return nullptr;
    if (!json.is_object() || !json.contains("vertices") || !json["vertices"].is_array() || !json.contains("triangles") ||
        !json["triangles"].is_array()) {
        error = "a mesh is a JSON object with arrays \"vertices\" and \"triangles\"";
        return nullptr;
    }
    std::vector<Vector3> vertices;
    vertices.reserve(json["vertices"].size());
    for (const Json& v : json["vertices"]) {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
            error = "a mesh vertex is [x, y, z]";
            return nullptr;
        }
        // A number such as 1e300 parses as a double but is beyond float range, so finiteness is
        // checked after the conversion.
        const Vector3 p(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            error = "a mesh vertex is finite";
            return nullptr;
        }
        vertices.push_back(p);
    }
    std::vector<int32_t> triangles;
    triangles.reserve(json["triangles"].size());
    for (const Json& i : json["triangles"]) {
        // Vertices are read first because this check needs their count: with 4 vertices, 3 passes
        // and 4 is refused. The 64-bit compare comes before the narrowing to int32_t.
        if (!i.is_number_integer() || i.get<int64_t>() < 0 || i.get<int64_t>() >= static_cast<int64_t>(vertices.size())) {
            error = "a mesh triangle index names one of its vertices";
            return nullptr;
        }
        triangles.push_back(i.get<int32_t>());
    }
    if (triangles.size() % 3 != 0) {
        error = "a mesh has three indices per triangle";
        return nullptr;
    }
    return std::make_shared<Mesh>(std::move(address), std::move(vertices), std::move(triangles));
}

}  // namespace engine
