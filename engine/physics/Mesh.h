#pragma once
// Mesh: vertices and triangles (three vertex indices each), an asset kind of its own.
// File form: {"vertices": [[x, y, z], ...], "triangles": [i0, i1, i2, ...]}; every index names
// a vertex and the count is a multiple of three.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh final : public Asset {
public:
    // Indices are checked by Read; meshes built in code must keep them in range (checked, an
    // offending mesh is left without triangles and logged).
    Mesh(std::string address, std::vector<Vector3> vertices, std::vector<int32_t> triangles);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int32_t>& triangles() const { return triangles_; }
    // The local box around the vertices.
    const Bounds& bounds() const { return bounds_; }

    // Null with `error` set when the bytes are not a mesh file.
    static std::shared_ptr<Mesh> Read(std::string address, std::string_view bytes, std::string& error);

private:
    std::vector<Vector3> vertices_;
    std::vector<int32_t> triangles_;
    Bounds bounds_;
};

}  // namespace engine
