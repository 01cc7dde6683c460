/*
 * Carries a list of sprite references for other code. The getter returns the component's own list
 * by reference, so a caller that needs it for longer must copy it.
 */
#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace quorvex {

class SpriteReferencesProvider : public platform::Component {
public:
    static void DescribeFields(platform::Fields<SpriteReferencesProvider>& fields);

    const std::vector<platform::ObjectRef<platform::Sprite>>& SpriteReferences() const { return _spriteReferences; }

    std::vector<platform::ObjectRef<platform::Sprite>> _spriteReferences;
};

}  // namespace quorvex
