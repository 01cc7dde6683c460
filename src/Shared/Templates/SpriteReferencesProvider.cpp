/*
 * Describes the list of sprite references under its field name and registers the component type
 * that carries it.
 */
#include "Shared/Templates/SpriteReferencesProvider.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void SpriteReferencesProvider::DescribeFields(platform::Fields<SpriteReferencesProvider>& fields) {
    fields.Add("_spriteReferences", &SpriteReferencesProvider::_spriteReferences);
}

PLATFORM_REGISTER_TYPE(SpriteReferencesProvider)

}  // namespace quorvex
