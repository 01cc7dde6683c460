#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Object.h"

namespace platform {

template <typename Owner>
class Fields;

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameterData {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;
    static void DescribeFields(Fields<AnimatorParameterData>& fields);
};

struct AnimatorStateData {
    std::string name;
    float length = 1.0f;  // seconds of one pass at speed 1
    bool loop = false;
    float speed = 1.0f;
    static void DescribeFields(Fields<AnimatorStateData>& fields);
};

enum class AnimatorConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    static void DescribeFields(Fields<AnimatorCondition>& fields);
};

struct AnimatorTransitionData {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float duration = 0.0f;          // seconds of blending
    std::optional<float> exitTime;  // normalised time of the source state
    bool canTransitionToSelf = false;
    static void DescribeFields(Fields<AnimatorTransitionData>& fields);
};

struct AnimatorLayerData {
    std::string name = "Base Layer";
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransitionData> transitions;
    static void DescribeFields(Fields<AnimatorLayerData>& fields);
};

// A state machine from content: parameters and one or more layers of states and transitions.
class AnimatorController : public Object {
public:
    AnimatorController() = default;
    ~AnimatorController() override;

    std::string name;
    std::vector<AnimatorParameterData> parameters;
    std::vector<AnimatorLayerData> layers;
};

}  // namespace platform
