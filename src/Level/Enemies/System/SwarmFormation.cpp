/*
 * Lays out a swarm in two independent steps: one function picks a point beyond a side or corner of
 * the camera's view, the other spreads the members around a centre. Members take the cells of a
 * diamond grid, scaled by the spacing and shifted by a small jitter. No state is kept between
 * calls, and the randomness comes from the caller's function.
 */
#include "Level/Enemies/System/SwarmFormation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "platform/compat/Math.h"

namespace quorvex::SwarmFormation {

std::vector<Cell> Cells(int32_t n) {
    std::vector<Cell> cells;
    if (n <= 0) return cells;
    // The smallest diamond radius whose 2r² + 2r + 1 cells hold n members.
    const double radius = std::ceil((std::sqrt(2.0 * n - 1.0) - 1.0) / 2.0);
    // Five members give (sqrt(9) - 1) / 2 = 1, a full diamond of 5 cells. Six give about 1.16,
    // rounded up to radius 2 with 13 cells, and the resize below keeps the first 6.
    const int32_t r = std::isfinite(radius) && radius > 0 ? platform::Math::TruncateTo<int32_t>(radius) : 0;
    for (int32_t y = -r; y <= r; ++y) {
        const int32_t span = r - std::abs(y);
        for (int32_t x = -span; x <= span; ++x) cells.push_back({x, y});
    }
    // Cells such as (0, -1) and (0, 1) compare equal, so the stable sort is what keeps the lower y
    // first.
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        return std::make_tuple(std::abs(a.x) + std::abs(a.y), std::abs(a.y), a.x) <
               std::make_tuple(std::abs(b.x) + std::abs(b.y), std::abs(b.y), b.x);
    });
    if (static_cast<int32_t>(cells.size()) > n) cells.resize(static_cast<size_t>(n));
    return cells;
}

platform::Vector3 GetSwarmSpawnPosition(SwarmSpawnType side, platform::Vector3 camera, float width, float height,
                                        float offset) {
    const float right = camera.x + width / 2 + offset;
    const float left = camera.x - width / 2 - offset;
    const float top = camera.y + height / 2 + offset;
    const float bottom = camera.y - height / 2 - offset;
    switch (side) {
        case SwarmSpawnType::TopRight: return {right, top, 0};
        case SwarmSpawnType::Right: return {right, camera.y, 0};
        case SwarmSpawnType::RightBottom: return {right, bottom, 0};
        case SwarmSpawnType::Bottom: return {camera.x, bottom, 0};
        case SwarmSpawnType::BottomLeft: return {left, bottom, 0};
        case SwarmSpawnType::Left: return {left, camera.y, 0};
        case SwarmSpawnType::LeftTop: return {left, top, 0};
        // The top side, and any value not listed above, enters over the middle of the view.
        default: return {camera.x, top, 0};
    }
}

std::vector<platform::Vector3> CalculatePositions(platform::Vector3 centre, float spacing, int32_t n,
                                                  const std::function<float(float, float)>& range) {
    const float d = spacing > 0 ? spacing : DefaultSpacing;
    // At a spacing of 0.5 the jitter is at most 0.175 per axis, so neighbours in a row stay at
    // least 0.15 apart.
    const float j = JitterShare * d;
    std::vector<platform::Vector3> positions;
    for (const Cell& cell : Cells(n)) {
        const float jx = range(-j, j);
        const float jy = range(-j, j);
        positions.push_back({centre.x + d * static_cast<float>(cell.x) + jx,
                             centre.y + d * static_cast<float>(cell.y) + jy, centre.z});
    }
    return positions;
}

}  // namespace quorvex::SwarmFormation
