#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Data/Presentation/ResourceFormatType.h"
#include "Data/ResourceType.h"
#include "Messages/Resource/Formatting.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Canvas.h"

namespace quorvex {

// The label of a resource amount: jumps to a value or counts to it in steps whose pace grows with
// the distance. At most one count runs; a new value or count cancels it.
class AnimatedResourceCounterComponent : public platform::Component {
public:
    using FormatHandler = platform::IRequestHandler<ResourceFormatRequest, ResourceFormatResponse>;

    AnimatedResourceCounterComponent() = default;
    AnimatedResourceCounterComponent(const AnimatedResourceCounterComponent& other)
        : platform::Component(other),
          _canvas(other._canvas),
          _label(other._label),
          _resourceType(other._resourceType),
          _formatType(other._formatType) {}

    platform::ObjectRef<platform::Canvas> _canvas;
    platform::ObjectRef<platform::TextLabel> _label;
    ResourceType _resourceType{};
    ResourceFormatType _formatType{};

    void Inject(std::shared_ptr<FormatHandler> resourceFormattingHandler) {
        _resourceFormattingHandler = std::move(resourceFormattingHandler);
    }
    void InjectComponents(platform::Canvas* canvas, platform::TextLabel* label);
    void SetActive(bool active);
    void SetSortingOrder(int32_t order);
    void SetValue(int64_t value);
    void SetValueAndFormat(int64_t value, ResourceFormatType formatType);
    // Lands exactly on `to`, also when cancelled (at its next step).
    platform::Task<> AnimateValue(int64_t to, float durationSeconds, platform::CancellationToken cancellationToken);
    void DisplayAnimatedValue();

    int64_t logicValue() const { return _currentLogicValue; }
    int64_t currentAnimatedValue() const { return _currentAnimatedValue; }

    static void DescribeFields(platform::Fields<AnimatedResourceCounterComponent>& fields);

protected:
    void OnCreate() override { _destroyCts.emplace(); }
    void OnDestroy() override;

private:
    std::string Format(int64_t value) const;

    std::shared_ptr<FormatHandler> _resourceFormattingHandler;
    int64_t _currentLogicValue = 0;
    int64_t _currentAnimatedValue = 0;
    std::optional<platform::CancellationTokenSource> _animateCts;
    std::optional<platform::CancellationTokenSource> _destroyCts;
};

}  // namespace quorvex
