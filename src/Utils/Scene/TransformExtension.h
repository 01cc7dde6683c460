#pragma once

namespace platform {
class Transform;
}  // namespace platform

namespace quorvex {

class TransformExtension {
public:
    // Moves the target among its siblings as if only the active ones counted: to the place of
    // the index-th active sibling, or last when there is none. Nothing without a parent.
    static void SetSiblingIndexIgnoringDisabled(platform::Transform* target, int index);
};

}  // namespace quorvex
