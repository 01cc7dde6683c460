#include "platform/render/animation/AnimatorPlayback.h"

#include "platform/compat/Math.h"
#include "platform/compat/Text.h"
#include "platform/log/Log.h"

namespace platform {

int32_t AnimatorPlayback::StringToHash(std::string_view name) { return static_cast<int32_t>(Text::StableHash(name)); }

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return shortNameHash == AnimatorPlayback::StringToHash(name);
}

AnimatorPlayback::AnimatorPlayback(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

void AnimatorPlayback::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    Rebind();
}

void AnimatorPlayback::Rebind() {
    _parameters.clear();
    _layers.clear();
    if (!_controller) return;
    for (const auto& p : _controller->parameters) {
        float value = 0.0f;
        switch (p.type) {
            case AnimatorParameterType::Float: value = p.defaultFloat; break;
            case AnimatorParameterType::Int: value = static_cast<float>(p.defaultInt); break;
            case AnimatorParameterType::Bool: value = p.defaultBool ? 1.0f : 0.0f; break;
            case AnimatorParameterType::Trigger: value = 0.0f; break;
        }
        _parameters.push_back(Parameter{StringToHash(p.name), p.type, value});
    }
    for (size_t i = 0; i < _controller->layers.size(); ++i) {
        const auto& data = _controller->layers[i];
        LayerState layer;
        if (!data.states.empty()) {
            int index = data.defaultState.empty() ? 0 : StateIndex(static_cast<int>(i), data.defaultState);
            layer.current = index < 0 ? 0 : index;
        }
        _layers.push_back(layer);
    }
}

AnimatorPlayback::Parameter* AnimatorPlayback::FindParameter(int32_t hash, AnimatorParameterType type,
                                                             std::string_view name) {
    for (auto& p : _parameters) {
        if (p.hash == hash && p.type == type) return &p;
    }
    if (name.empty()) {
        Log::Warning("Animator parameter with hash " + std::to_string(hash) + " does not exist.");
    } else {
        Log::Warning("Parameter '" + std::string(name) + "' does not exist.");
    }
    return nullptr;
}

const AnimatorPlayback::Parameter* AnimatorPlayback::FindParameter(int32_t hash) const {
    for (const auto& p : _parameters) {
        if (p.hash == hash) return &p;
    }
    return nullptr;
}

void AnimatorPlayback::SetTriggerValue(int32_t hash, std::string_view name, bool set) {
    if (auto* p = FindParameter(hash, AnimatorParameterType::Trigger, name)) p->value = set ? 1.0f : 0.0f;
}

void AnimatorPlayback::SetBool(std::string_view name, bool value) {
    if (auto* p = FindParameter(StringToHash(name), AnimatorParameterType::Bool, name)) p->value = value ? 1.0f : 0.0f;
}

bool AnimatorPlayback::GetBool(std::string_view name) const {
    const auto* p = FindParameter(StringToHash(name));
    return p && p->value != 0.0f;
}

void AnimatorPlayback::SetFloat(std::string_view name, float value) {
    if (auto* p = FindParameter(StringToHash(name), AnimatorParameterType::Float, name)) p->value = value;
}

float AnimatorPlayback::GetFloat(std::string_view name) const {
    const auto* p = FindParameter(StringToHash(name));
    return p ? p->value : 0.0f;
}

void AnimatorPlayback::SetInteger(std::string_view name, int32_t value) {
    if (auto* p = FindParameter(StringToHash(name), AnimatorParameterType::Int, name)) p->value = static_cast<float>(value);
}

int32_t AnimatorPlayback::GetInteger(std::string_view name) const {
    const auto* p = FindParameter(StringToHash(name));
    return p ? Math::TruncateTo<int32_t>(p->value) : 0;
}

bool AnimatorPlayback::IsTriggerSet(std::string_view name) const {
    const auto* p = FindParameter(StringToHash(name));
    return p && p->type == AnimatorParameterType::Trigger && p->value != 0.0f;
}

int AnimatorPlayback::StateIndex(int layer, std::string_view name) const { return StateIndex(layer, StringToHash(name)); }

int AnimatorPlayback::StateIndex(int layer, int32_t hash) const {
    if (!_controller || layer < 0 || layer >= static_cast<int>(_controller->layers.size())) return -1;
    const auto& states = _controller->layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (StringToHash(states[i].name) == hash) return static_cast<int>(i);
    }
    return -1;
}

AnimatorStateInfo AnimatorPlayback::Info(int layer, int state, float time) const {
    AnimatorStateInfo info;
    if (state < 0) return info;
    const auto& data = _controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    info.shortNameHash = StringToHash(data.name);
    info.length = data.length;
    info.loop = data.loop;
    info.speed = data.speed;
    info.normalizedTime = data.length > 0.0f ? time / data.length : 0.0f;
    return info;
}

AnimatorStateInfo AnimatorPlayback::CurrentState(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const auto& l = _layers[static_cast<size_t>(layer)];
    return Info(layer, l.current, l.time);
}

AnimatorStateInfo AnimatorPlayback::NextState(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const auto& l = _layers[static_cast<size_t>(layer)];
    return Info(layer, l.next, l.nextTime);
}

bool AnimatorPlayback::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && _layers[static_cast<size_t>(layer)].next >= 0;
}

bool AnimatorPlayback::HasState(int layer, int32_t stateHash) const { return StateIndex(layer, stateHash) >= 0; }

void AnimatorPlayback::Play(int32_t stateHash, int layer, float normalizedTime) {
    int first = layer < 0 ? 0 : layer;
    int last = layer < 0 ? layerCount() - 1 : layer;
    for (int i = first; i <= last && i < layerCount(); ++i) {
        int state = StateIndex(i, stateHash);
        if (state < 0) continue;
        auto& l = _layers[static_cast<size_t>(i)];
        l.current = state;
        l.next = -1;
        const float length = _controller->layers[static_cast<size_t>(i)].states[static_cast<size_t>(state)].length;
        l.time = normalizedTime * length;
        return;
    }
    Log::Warning("Animator.Play: State could not be found");
}

bool AnimatorPlayback::ConditionHolds(const AnimatorCondition& condition) const {
    const auto* p = FindParameter(StringToHash(condition.parameter));
    if (!p) return false;
    switch (condition.mode) {
        case AnimatorConditionMode::If: return p->value != 0.0f;
        case AnimatorConditionMode::IfNot: return p->value == 0.0f;
        case AnimatorConditionMode::Greater: return p->value > condition.threshold;
        case AnimatorConditionMode::Less: return p->value < condition.threshold;
        case AnimatorConditionMode::Equals: return p->value == condition.threshold;
        case AnimatorConditionMode::NotEqual: return p->value != condition.threshold;
    }
    return false;
}

void AnimatorPlayback::ConsumeTriggers(const AnimatorTransitionData& transition) {
    for (const auto& c : transition.conditions) {
        const int32_t hash = StringToHash(c.parameter);
        for (auto& p : _parameters) {
            if (p.hash == hash && p.type == AnimatorParameterType::Trigger) p.value = 0.0f;
        }
    }
}

void AnimatorPlayback::EvaluateTransitions(int layer) {
    auto& l = _layers[static_cast<size_t>(layer)];
    if (l.current < 0 || l.next >= 0) return;
    const auto& data = _controller->layers[static_cast<size_t>(layer)];
    const auto& currentName = data.states[static_cast<size_t>(l.current)].name;
    const float normalized = CurrentState(layer).normalizedTime;
    // Transitions from any state take precedence over those of the current state.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : data.transitions) {
            const bool fromAny = t.from.empty();
            if (pass == 0 ? !fromAny : (fromAny || t.from != currentName)) continue;
            const int target = StateIndex(layer, t.to);
            if (target < 0) continue;
            if (fromAny && target == l.current && !t.canTransitionToSelf) continue;
            if (t.exitTime && normalized < *t.exitTime) continue;
            bool holds = true;
            for (const auto& c : t.conditions) holds = holds && ConditionHolds(c);
            if (!holds) continue;
            ConsumeTriggers(t);
            if (t.duration <= 0.0f) {
                l.current = target;
                l.time = 0.0f;
            } else {
                l.next = target;
                l.nextTime = 0.0f;
                l.transitionElapsed = 0.0f;
                l.transitionDuration = t.duration;
            }
            return;
        }
    }
}

void AnimatorPlayback::AdvanceLayer(int layer, float dt) {
    auto& l = _layers[static_cast<size_t>(layer)];
    if (l.current < 0) return;
    const auto& states = _controller->layers[static_cast<size_t>(layer)].states;
    l.time += dt * speed * states[static_cast<size_t>(l.current)].speed;
    if (l.next < 0) return;
    l.nextTime += dt * speed * states[static_cast<size_t>(l.next)].speed;
    l.transitionElapsed += dt * speed;
    if (l.transitionElapsed >= l.transitionDuration) {
        l.current = l.next;
        l.time = l.nextTime;
        l.next = -1;
    }
}

void AnimatorPlayback::Update(float dt) {
    if (!_controller) return;
    for (int layer = 0; layer < layerCount(); ++layer) {
        EvaluateTransitions(layer);
        AdvanceLayer(layer, dt);
    }
}

}  // namespace platform
