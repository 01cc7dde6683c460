#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/render/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"

namespace quorvex {

// One floating text: a label and the animator of its one-shot animation. Free while it waits
// inactive in its controller's pool.
class FlyTextView : public platform::Component {
public:
    FlyTextView() = default;
    FlyTextView(const FlyTextView& other) = default;

    platform::ObjectRef<platform::TextLabel> _textLabel;
    platform::ObjectRef<platform::Animator> _animator;

    bool IsAvailable() const { return _isAvailable; }
    platform::Color GetTextColor() const;
    void SetTextColor(platform::Color color);
    void SetText(std::string text);
    void BorrowView();
    void ReturnView();
    // Plays the animation from its default pose and ends after the length of its state.
    platform::Task<> PlayAnimation(platform::CancellationToken cancellationToken);

    static void DescribeFields(platform::Fields<FlyTextView>& fields);

protected:
    void OnCreate() override;
    virtual void OnAwake() {}

private:
    bool _isAvailable = false;
};

}  // namespace quorvex
