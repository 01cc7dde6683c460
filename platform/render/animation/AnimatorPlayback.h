#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/animation/AnimatorController.h"

namespace platform {

enum class AnimatorUpdateMode : uint8_t { Normal, UnscaledTime };

struct AnimatorStateInfo {
    int32_t shortNameHash = 0;
    // Time in the state over its length, never clamped: the whole part counts completed passes.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;
    bool IsName(std::string_view name) const;
};

// The running state machine of one controller. Parameter changes act at the next Update; an
// unknown parameter or state only warns.
class AnimatorPlayback {
public:
    AnimatorPlayback() = default;
    explicit AnimatorPlayback(std::shared_ptr<const AnimatorController> controller);
    virtual ~AnimatorPlayback() = default;

    static int32_t StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return _controller; }
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void SetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), name, true); }
    void SetTrigger(int32_t hash) { SetTriggerValue(hash, {}, true); }
    void ResetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), name, false); }
    void ResetTrigger(int32_t hash) { SetTriggerValue(hash, {}, false); }
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int32_t value);
    int32_t GetInteger(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;

    int layerCount() const { return static_cast<int>(_layers.size()); }
    AnimatorStateInfo CurrentState(int layer) const;
    AnimatorStateInfo NextState(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int32_t stateHash) const;

    // Jumps to the state at once; a negative layer means the first layer that has it.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f) {
        Play(StringToHash(state), layer, normalizedTime);
    }
    void Play(int32_t stateHash, int layer = -1, float normalizedTime = 0.0f);
    // Back to the default states and parameter values.
    void Rebind();

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // One step of dt seconds: transitions whose conditions hold start, then time advances.
    void Update(float dt);

private:
    struct Parameter {
        int32_t hash;
        AnimatorParameterType type;
        float value;
    };
    struct LayerState {
        int current = -1;
        float time = 0.0f;
        int next = -1;
        float nextTime = 0.0f;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
    };

    void SetTriggerValue(int32_t hash, std::string_view name, bool set);
    Parameter* FindParameter(int32_t hash, AnimatorParameterType type, std::string_view name);
    const Parameter* FindParameter(int32_t hash) const;
    bool ConditionHolds(const AnimatorCondition& condition) const;
    void ConsumeTriggers(const AnimatorTransitionData& transition);
    int StateIndex(int layer, std::string_view name) const;
    int StateIndex(int layer, int32_t hash) const;
    void EvaluateTransitions(int layer);
    void AdvanceLayer(int layer, float dt);
    AnimatorStateInfo Info(int layer, int state, float time) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Parameter> _parameters;
    std::vector<LayerState> _layers;
};

}  // namespace platform
