#pragma once
// 4x4 matrix, column vectors (m[row][col]); translation in the last column.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    // Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // The inverse; the identity for a singular matrix.
    Matrix4x4 inverse() const;

    Vector3 MultiplyPoint(Vector3 p) const;       // full projective transform
    Vector3 MultiplyPoint3x4(Vector3 p) const;    // affine transform
    Vector3 MultiplyVector(Vector3 v) const;      // direction: no translation
    Vector4 GetColumn(int i) const { return {m[0][i], m[1][i], m[2][i], m[3][i]}; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
};

}  // namespace engine
