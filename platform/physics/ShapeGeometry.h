#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/math/Vector2.h"

namespace platform::detail {

// The convex hull of the points, counter-clockwise from the rightmost one (the lowest of those). Points closer than
// weldDistance to an earlier point are dropped and collinear points are skipped, as Box2D does
// when it builds a polygon, so a hull this returns is one Box2D accepts unchanged. Empty when the
// points span no area.
std::vector<Vector2> ConvexHull(std::span<const Vector2> points, float weldDistance);
// The same into hull, with unique as its working list; both keep their capacity for the next call.
void ConvexHullInto(std::span<const Vector2> points, float weldDistance, std::vector<Vector2>& unique,
                    std::vector<Vector2>& hull);

// A convex polygon as convex pieces of at most maxVertices each, fanned from its first vertex;
// neighbouring pieces share an edge.
std::vector<std::vector<Vector2>> SplitConvex(const std::vector<Vector2>& hull, size_t maxVertices);
// The same pieces handed one at a time to the call (valid during it), built in piece.
template <typename Call>
void ForEachConvexPiece(const std::vector<Vector2>& hull, size_t maxVertices, std::vector<Vector2>& piece, Call&& call) {
    if (hull.size() < 3 || maxVertices < 3) return;
    if (hull.size() <= maxVertices) {
        call(std::span<const Vector2>(hull));
        return;
    }
    size_t first = 1;
    while (first + 1 < hull.size()) {
        const size_t last = std::min(first + maxVertices - 2, hull.size() - 1);
        piece.assign(1, hull[0]);
        piece.insert(piece.end(), hull.begin() + static_cast<std::ptrdiff_t>(first), hull.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        call(std::span<const Vector2>(piece));
        first = last;
    }
}

}  // namespace platform::detail
