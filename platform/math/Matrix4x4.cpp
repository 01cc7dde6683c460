/*
 * Builds, multiplies and inverts affine transforms. TRS puts the rotated, scaled axes in columns 0
 * to 2 and the translation in column 3; the other methods rely on that layout. MultiplyVector
 * leaves column 3 out, so directions turn and scale but don't move, and inverse takes the bottom
 * row to be 0, 0, 0, 1 without reading it.
 */
#include "platform/math/Matrix4x4.h"

namespace platform {

Matrix4x4 Matrix4x4::TRS(Vector3 t, const Quaternion& r, Vector3 s) {
    Matrix4x4 result;
    // Most objects never turn; the rotation would give these very axes, to the bit.
    const bool unturned = r.x == 0.0f && r.y == 0.0f && r.z == 0.0f && r.w == 1.0f;
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    if (!unturned) axes[0] = r * axes[0], axes[1] = r * axes[1], axes[2] = r * axes[2];
    float scales[3] = {s.x, s.y, s.z};
    for (int c = 0; c < 3; ++c) {
        // Scaling a whole column makes the scale act along the object's own axes, before the
        // rotation.
        result.m[c][0] = axes[c].x * scales[c];
        result.m[c][1] = axes[c].y * scales[c];
        result.m[c][2] = axes[c].z * scales[c];
        result.m[c][3] = 0.0f;
    }
    result.m[3][0] = t.x;
    result.m[3][1] = t.y;
    result.m[3][2] = t.z;
    result.m[3][3] = 1.0f;
    return result;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 result;
    // Each column of o is sent through this matrix, so o acts first on a point. Writing to a
    // separate result keeps both operands intact while they are read.
    for (int c = 0; c < 4; ++c) TimesColumn(o.m[c], result.m[c]);
    return result;
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    // a = the 3x3 linear part, by rows: a[row][col] = m[col][row].
    float a00 = m[0][0], a01 = m[1][0], a02 = m[2][0];
    float a10 = m[0][1], a11 = m[1][1], a12 = m[2][1];
    float a20 = m[0][2], a21 = m[1][2], a22 = m[2][2];
    // These are the cofactors already transposed, so dividing them by the determinant gives the
    // inverse directly.
    float c00 = a11 * a22 - a12 * a21, c01 = a02 * a21 - a01 * a22, c02 = a01 * a12 - a02 * a11;
    float c10 = a12 * a20 - a10 * a22, c11 = a00 * a22 - a02 * a20, c12 = a02 * a10 - a00 * a12;
    float c20 = a10 * a21 - a11 * a20, c21 = a01 * a20 - a00 * a21, c22 = a00 * a11 - a01 * a10;
    float det = a00 * c00 + a01 * c10 + a02 * c20;
    Matrix4x4 result;
    // Only an exact zero counts as singular, as when one axis has scale 0; a nearly flat matrix is
    // still inverted.
    if (det == 0.0f) {
        for (auto& column : result.m)
            for (auto& value : column) value = 0.0f;
        return result;
    }
    float inv = 1.0f / det;
    float b[3][3] = {{c00 * inv, c01 * inv, c02 * inv}, {c10 * inv, c11 * inv, c12 * inv}, {c20 * inv, c21 * inv, c22 * inv}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) result.m[c][r] = b[r][c];
    Vector3 t = GetPosition();
    // The way back must undo the move after unscaling: scale 2 with translation 6 gives -3, so 8
    // returns to 4 - 3 = 1.
    for (int r = 0; r < 3; ++r) result.m[3][r] = -(b[r][0] * t.x + b[r][1] * t.y + b[r][2] * t.z);
    result.m[0][3] = result.m[1][3] = result.m[2][3] = 0.0f;
    result.m[3][3] = 1.0f;
    return result;
}

}  // namespace platform
