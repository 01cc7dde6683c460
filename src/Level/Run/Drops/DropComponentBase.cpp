/*
 * Implements copying and field description for the part that drops have in common.
 */
#include "Level/Run/Drops/DropComponentBase.h"

#include "platform/scene/Fields.h"

namespace quorvex {

// _dropGuid is missing from this list on purpose of identity: its default initializer then runs
// and gives the copy a new Guid.
DropComponentBase::DropComponentBase(const DropComponentBase& other)
    : platform::Component(other),
      _spriteRenderer(other._spriteRenderer),
      _box2Collider2D(other._box2Collider2D),
      _autoSetColliderSize(other._autoSetColliderSize) {}

void DropComponentBase::DescribeFields(platform::Fields<DropComponentBase>& fields) {
    fields.Add("_spriteRenderer", &DropComponentBase::_spriteRenderer)
        .Add("_box2Collider2D", &DropComponentBase::_box2Collider2D)
        .Add("_autoSetColliderSize", &DropComponentBase::_autoSetColliderSize);
}

PLATFORM_REGISTER_TYPE(DropComponentBase)

}  // namespace quorvex
