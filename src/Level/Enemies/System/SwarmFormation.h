#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/Vector3.h"

#include "Data/Enemies/SwarmSpawnData.h"

namespace quorvex {

// Where a swarm enters and how its members stand: a diamond of cells around a point just
// outside one side of the screen.
namespace SwarmFormation {

constexpr float SpawnOffset = 2.0f;
constexpr float DefaultSpacing = 0.5f;
constexpr float JitterShare = 0.35f;

struct Cell {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Cell&) const = default;
};

// The first n cells, centre first, then ring by ring outward (lower |y|, then lower x first).
std::vector<Cell> Cells(int32_t n);

platform::Vector3 GetSwarmSpawnPosition(SwarmSpawnType side, platform::Vector3 camera, float width, float height,
                                        float offset);

// range(min, max) draws one uniform value; jx is drawn before jy for every cell.
std::vector<platform::Vector3> CalculatePositions(platform::Vector3 centre, float spacing, int32_t n,
                                                  const std::function<float(float, float)>& range);

}  // namespace SwarmFormation

}  // namespace quorvex
