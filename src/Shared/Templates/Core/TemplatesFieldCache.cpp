/*
 * Turns a class's field list into property pointers for one component, and holds the two
 * process-wide containers behind that.
 */
#include "Shared/Templates/Core/TemplatesFieldCache.h"

namespace quorvex {

TemplatesFieldCache::PropertyList& TemplatesFieldCache::ResolveCacheFor(DynamicComponent& component,
                                                                       const TemplateFieldList& members) {
    PropertyList& output = OutputCache();
    // Clearing invalidates the pairs an earlier caller still holds, as they live in this same
    // vector.
    output.clear();
    for (const TemplateFieldEntry& entry : members) output.emplace_back(entry.member(component), entry.bindingName);
    return output;
}

std::unordered_map<std::type_index, TemplateFieldList>& TemplatesFieldCache::TypeCache() {
    // Built on the first call, so it is ready even for lookups during static initialization.
    static std::unordered_map<std::type_index, TemplateFieldList> cache;
    return cache;
}

TemplatesFieldCache::PropertyList& TemplatesFieldCache::OutputCache() {
    static PropertyList output;
    return output;
}

}  // namespace quorvex
