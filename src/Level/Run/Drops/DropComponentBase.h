#pragma once

#include "platform/compat/Guid.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

// What every drop on the map shares: its picture, the trigger the collectors touch and an
// identity that a copy never shares with its original.
class DropComponentBase : public platform::Component {
public:
    DropComponentBase() = default;
    DropComponentBase(const DropComponentBase& other);

    platform::ObjectRef<platform::SpriteRenderer> _spriteRenderer;
    platform::ObjectRef<platform::BoxCollider2D> _box2Collider2D;
    bool _autoSetColliderSize = false;

    const platform::Guid& GetGuid() const { return _dropGuid; }
    platform::SpriteRenderer* GetSpriteRender() const { return _spriteRenderer.Get(); }
    platform::BoxCollider2D* GetCollider() const { return _box2Collider2D.Get(); }
    bool IsAutoSetColliderSize() const { return _autoSetColliderSize; }

    static void DescribeFields(platform::Fields<DropComponentBase>& fields);

private:
    platform::Guid _dropGuid = platform::Guid::NewGuid();
};

}  // namespace quorvex
