/*
 * Turns loose points into a convex polygon by walking around their outside, and cuts polygons into
 * fans of limited size. ConvexHullInto works in lists the caller owns, while ConvexHull gives it
 * fresh ones. Failure shows as an empty hull, for which ForEachConvexPiece makes no call.
 */
#include "platform/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform::detail {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum, positive for counter-clockwise corners: (0,0), (2,0), (0,2) gives 4, twice the
// area of 2.
float TwiceArea(const std::vector<Vector2>& polygon) {
    float sum = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) sum += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return sum;
}

}  // namespace

std::vector<Vector2> ConvexHull(std::span<const Vector2> points, float weldDistance) {
    std::vector<Vector2> unique, hull;
    ConvexHullInto(points, weldDistance, unique, hull);
    return hull;
}

void ConvexHullInto(std::span<const Vector2> points, float weldDistance, std::vector<Vector2>& unique,
                    std::vector<Vector2>& hull) {
    unique.clear();
    hull.clear();
    const float weldSquared = weldDistance * weldDistance;
    for (Vector2 p : points) {
        // One NaN or infinite coordinate rejects the whole input; hull is already empty here.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        bool seen = false;
        for (Vector2 q : unique) {
            if ((p - q).sqrMagnitude() < weldSquared) {
                seen = true;
                break;
            }
        }
        if (!seen) unique.push_back(p);
    }
    if (unique.size() < 3) return;

    size_t start = 0;
    for (size_t i = 1; i < unique.size(); ++i) {
        // The walk has to begin on a certain corner of the hull, and the lowest of the rightmost
        // points is one.
        if (unique[i].x > unique[start].x || (unique[i].x == unique[start].x && unique[i].y < unique[start].y)) start = i;
    }
    size_t at = start;
    // The bound ends the walk even if rounding keeps it from coming back to start.
    while (hull.size() <= unique.size()) {
        hull.push_back(unique[at]);
        size_t next = 0;
        for (size_t j = 1; j < unique.size(); ++j) {
            if (next == at) {
                next = j;
                continue;
            }
            const Vector2 r = unique[next] - unique[at];
            const Vector2 v = unique[j] - unique[at];
            const float c = Cross(r, v);
            // A negative cross product puts j clockwise of the candidate, so j replaces it. On a
            // tie the farther point wins, which skips points inside an edge: from (2,0) with
            // candidate (1,1), point (0,2) gives c = 0 and 8 > 2.
            if (c < 0.0f || (c == 0.0f && v.sqrMagnitude() > r.sqrMagnitude())) next = j;
        }
        at = next;
        if (at == start) break;
    }
    // Near Box2D's own area threshold the centroid is undefined.
    if (hull.size() < 3 || TwiceArea(hull) * 0.5f <= 1e-6f) hull.clear();
}

std::vector<std::vector<Vector2>> SplitConvex(const std::vector<Vector2>& hull, size_t maxVertices) {
    std::vector<std::vector<Vector2>> pieces;
    std::vector<Vector2> piece;
    ForEachConvexPiece(hull, maxVertices, piece,
                       [&pieces](std::span<const Vector2> each) { pieces.emplace_back(each.begin(), each.end()); });
    return pieces;
}

}  // namespace platform::detail
