#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/render/animation/Keyframe.h"

namespace platform {

// What a curve answers outside its key range.
enum class CurveWrapMode : uint8_t { Clamp, Loop, PingPong };

// A function of one float given by keys, cubic Hermite between them. No key gives 0 and one key
// gives its value everywhere. An infinite tangent holds the left key's value up to the next key.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line through (t0, v0) and (t1, v1); clamped outside.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return _keys; }
    void SetKeys(std::vector<Keyframe> keys);
    // Inserts in time order; a key at an existing time is refused (-1). Returns its index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    size_t length() const { return _keys.size(); }
    const Keyframe& operator[](size_t index) const { return _keys[index]; }

    CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
    CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

private:
    float EvaluateInside(float time) const;
    float WrapTime(float time) const;

    std::vector<Keyframe> _keys;
};

}  // namespace platform
