/*
 * Keeps a list of timed points that follows the object's transform, advanced once a frame in the
 * Trails stage of the Animation step. Enabling adds the advance and disabling disposes it, so
 * points neither age nor grow while the component is off. New points go to the back, so the list
 * runs from oldest to newest.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/scene/Fields.h"
#include "platform/render/animation/AnimationStep.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Transform.h"

namespace platform {

// Copies the settings only: the new trail starts with no points and no subscription of its own.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other), emitting(other.emitting), time(other.time), minVertexDistance(other.minVertexDistance) {}

std::vector<Vector3> TrailRenderer::positions() const {
    std::vector<Vector3> out;
    for (const auto& p : _points) out.push_back(p.position);
    return out;
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    _trailStep = AnimationStep::Current().Add(AnimationStage::Trails, [this] { Advance(Runtime::Current().deltaTime()); });
}

void TrailRenderer::OnDisable() {
    _trailStep.Dispose();
    Renderer::OnDisable();
}

void TrailRenderer::Advance(float dt) {
    for (auto& p : _points) p.age += dt;
    // Runs before the emitting check, so a trail that has stopped emitting still fades out. With
    // time 5, a point aged exactly 5 stays.
    std::erase_if(_points, [this](const Point& p) { return p.age > time; });
    if (!emitting) return;
    const Vector3 here = transform()->position();
    // Measures from the newest point, not from last frame: at 0.1, a slow move of 0.06 a frame
    // records a point every second frame. An empty list takes one at once, even at rest.
    if (_points.empty() || Vector3::Distance(_points.back().position, here) >= minVertexDistance) {
        _points.push_back(Point{here, 0.0f});
    }
}

void TrailRenderer::DescribeFields(Fields<TrailRenderer>& fields) {
    fields.Add("emitting", &TrailRenderer::emitting)
        .Add("time", &TrailRenderer::time)
        .Add("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Add("sortingOrder", &TrailRenderer::sortingOrder)
        .Add("sharedMaterial", &TrailRenderer::_sharedMaterial);
}

static_assert(DescribedRecord<TrailRenderer>, "described fields must be public");
PLATFORM_REGISTER_TYPE(TrailRenderer)

}  // namespace platform
