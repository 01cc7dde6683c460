#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/core/Subscription.h"
#include "platform/render/Renderer.h"

namespace platform {

// Records the path its object leaves behind while emitting; a point older than `time` seconds
// of game time drops off.
class TrailRenderer : public Renderer {
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other);

    bool emitting = true;
    float time = 5.0f;
    float minVertexDistance = 0.1f;

    void Clear() { _points.clear(); }
    int positionCount() const { return static_cast<int>(_points.size()); }
    Vector3 GetPosition(int index) const { return _points.at(static_cast<size_t>(index)).position; }
    std::vector<Vector3> positions() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Point {
        Vector3 position;
        float age;
    };
    void Advance(float dt);

    std::vector<Point> _points;
    Subscription _trailStep;

public:
    static void DescribeFields(Fields<TrailRenderer>& fields);
};

}  // namespace platform
