#pragma once

#include "platform/scene/Component.h"

namespace platform {

class EventSystem;

// The input source of an event system: once per frame it turns device input into events.
class BaseInputModule : public Component {
public:
    BaseInputModule() = default;
    BaseInputModule(const BaseInputModule& other) = default;

    virtual void Process(EventSystem& eventSystem) = 0;
};

}  // namespace platform
