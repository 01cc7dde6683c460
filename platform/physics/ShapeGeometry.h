#pragma once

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

// A convex polygon as convex pieces of at most maxVertices each, fanned from its first vertex;
// neighbouring pieces share an edge.
std::vector<std::vector<Vector2>> SplitConvex(const std::vector<Vector2>& hull, size_t maxVertices);

}  // namespace platform::detail
