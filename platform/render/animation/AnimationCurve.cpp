/*
 * Evaluates a keyed curve in two steps: WrapTime folds the time into the key range, then
 * EvaluateInside finds the surrounding pair of keys and blends them. Both rely on the keys being
 * sorted by time, which SetKeys and AddKey keep. Evaluate answers for zero or one key itself, so
 * the helpers can count on at least two.
 */
#include "platform/render/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below; the result is a single key, so v0 holds everywhere.
    if (t0 == t1) return AnimationCurve{Keyframe{t0, v0, 0.0f, 0.0f}};
    const float slope = (v1 - v0) / (t1 - t0);
    // Giving both inner tangents the slope makes the cubic a straight line: from (0, 0) to (2, 4)
    // the slope is 2, and time 1 gives 2.
    return AnimationCurve{Keyframe{t0, v0, 0.0f, slope}, Keyframe{t1, v1, slope, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve{Keyframe{t0, value, 0.0f, 0.0f}, Keyframe{t1, value, 0.0f, 0.0f}};
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Stable, so keys sharing a time keep their given order. They form a step: the first ends the
    // left segment and the last starts the right one.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    _keys = std::move(keys);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != _keys.end() && at->time == key.time) return -1;
    auto inserted = _keys.insert(at, key);
    return static_cast<int>(inserted - _keys.begin());
}

float AnimationCurve::WrapTime(float time) const {
    const float first = _keys.front().time;
    const float last = _keys.back().time;
    const float span = last - first;
    // Times inside the range also take the post mode. Under Loop the exact last time therefore
    // maps to the first.
    const CurveWrapMode mode = time < first ? preWrapMode : postWrapMode;
    if (span <= 0.0f || mode == CurveWrapMode::Clamp) return std::clamp(time, first, last);
    float offset = std::fmod(time - first, span);
    // fmod keeps the sign: with keys from 0 to 2, time -0.5 gives -0.5, moved up to 1.5.
    if (offset < 0.0f) offset += span;
    if (mode == CurveWrapMode::Loop) return first + offset;
    float doubled = std::fmod(time - first, 2.0f * span);
    if (doubled < 0.0f) doubled += 2.0f * span;
    // The period is twice the span, and its second half runs backwards: with keys from 0 to 2,
    // time 3 gives 2 - (3 - 2) = 1.
    return doubled <= span ? first + doubled : last - (doubled - span);
}

float AnimationCurve::EvaluateInside(float time) const {
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == _keys.begin()) return _keys.front().value;
    // Reached at the last key's time, where no later key exists to blend with.
    if (next == _keys.end()) return _keys.back().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.time - a.time;
    // Must come before the blend: at s = 0 an infinite tangent would be multiplied by zero and
    // give NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, so they are scaled by dt.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (_keys.size() == 1) return _keys.front().value;
    return EvaluateInside(WrapTime(time));
}

}  // namespace platform
