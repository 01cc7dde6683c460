/*
 * Describes the data of a state machine and registers, during static initialisation, the reader
 * for "animatorController" documents. Reading goes down the structure: the controller's parameters
 * and layers, then each layer's states and transitions, then each transition's conditions. A new
 * struct member needs its own Add line here to become a described field.
 */
#include "platform/render/animation/AnimatorController.h"

#include "platform/render/AssetDocument.h"
#include "platform/render/ContentEnums.h"

namespace platform {

AnimatorController::~AnimatorController() = default;

// Each type has its own default field, with none for Trigger, which is also the type a new
// parameter starts with.
void AnimatorParameterData::DescribeFields(Fields<AnimatorParameterData>& fields) {
    fields.Add("name", &AnimatorParameterData::name)
        .Add("type", &AnimatorParameterData::type)
        .Add("defaultFloat", &AnimatorParameterData::defaultFloat)
        .Add("defaultInt", &AnimatorParameterData::defaultInt)
        .Add("defaultBool", &AnimatorParameterData::defaultBool);
}

// Length is given at speed 1, so a length of 2 with speed 2 describes a one-second pass.
void AnimatorStateData::DescribeFields(Fields<AnimatorStateData>& fields) {
    fields.Add("name", &AnimatorStateData::name)
        .Add("length", &AnimatorStateData::length)
        .Add("loop", &AnimatorStateData::loop)
        .Add("speed", &AnimatorStateData::speed);
}

void AnimatorCondition::DescribeFields(Fields<AnimatorCondition>& fields) {
    fields.Add("mode", &AnimatorCondition::mode)
        .Add("parameter", &AnimatorCondition::parameter)
        .Add("threshold", &AnimatorCondition::threshold);
}

// States are linked by name, so renaming one means changing the transitions and the defaultState
// that mention it. The optional exitTime keeps "none" distinct from 0; it is a fraction of the
// source state, so 0.75 of a 2-second state is 1.5 seconds in.
void AnimatorTransitionData::DescribeFields(Fields<AnimatorTransitionData>& fields) {
    fields.Add("from", &AnimatorTransitionData::from)
        .Add("to", &AnimatorTransitionData::to)
        .Add("conditions", &AnimatorTransitionData::conditions)
        .Add("duration", &AnimatorTransitionData::duration)
        .Add("exitTime", &AnimatorTransitionData::exitTime)
        .Add("canTransitionToSelf", &AnimatorTransitionData::canTransitionToSelf);
}

void AnimatorLayerData::DescribeFields(Fields<AnimatorLayerData>& fields) {
    fields.Add("name", &AnimatorLayerData::name)
        .Add("defaultState", &AnimatorLayerData::defaultState)
        .Add("states", &AnimatorLayerData::states)
        .Add("transitions", &AnimatorLayerData::transitions);
}

namespace {

// {"kind": "animatorController", "name", "parameters": [{"name", "type": "Trigger", ...}],
//  "layers": [{"name", "defaultState", "states": [{"name", "length", "loop"}],
//              "transitions": [{"from", "to", "conditions": [{"mode": "If", "parameter"}], "duration", "exitTime"}]}]}
[[maybe_unused]] const bool animatorControllerRegistered = AssetDocument::RegisterKind<AnimatorController>(
    "animatorController", [](AnimatorController& a, const FixtureJson& doc, FixtureContext& c) {
        // Fills the controller's own members directly; the nested lists are read through the
        // descriptions above.
        AssetDocument::Read(doc, c, {AssetDocument::Field("name", a.name, c), AssetDocument::Field("parameters", a.parameters, c),
                                     AssetDocument::Field("layers", a.layers, c)});
    });

}  // namespace
}  // namespace platform
