#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Shared/Templates/Core/TemplateFieldAttribute.h"

namespace quorvex {

// The bindable properties of each component class, worked out once per class for the whole
// process. Lookups write one shared list, valid until the next lookup.
class TemplatesFieldCache {
public:
    using PropertyList = std::vector<std::pair<IComponentProperty*, std::string>>;

    // C is a DynamicComponent; taking it as a parameter keeps this header free of the component's.
    template <typename C>
    static PropertyList& GetFieldsForComponent(C& component) {
        return ResolveCacheFor(component, component.GetTemplateFieldInfo());
    }

    template <typename C>
    static const TemplateFieldList& GetFieldInfoForType() {
        auto& cache = TypeCache();
        if (auto found = cache.find(std::type_index(typeid(C))); found != cache.end()) return found->second;
        TemplateFieldList list;
        TemplateFields<C> builder(list);
        C::DescribeTemplateFields(builder);
        return cache.insert_or_assign(std::type_index(typeid(C)), std::move(list)).first->second;
    }

    static PropertyList& ResolveCacheFor(DynamicComponent& component, const TemplateFieldList& members);

private:
    // Element references survive rehashing, so a list handed out stays valid.
    static std::unordered_map<std::type_index, TemplateFieldList>& TypeCache();
    static PropertyList& OutputCache();
};

template <typename C>
template <typename Base>
    requires std::is_base_of_v<Base, C>
TemplateFields<C>& TemplateFields<C>::Inherit() {
    for (const TemplateFieldEntry& entry : TemplatesFieldCache::GetFieldInfoForType<Base>()) {
        bool bound = false;
        for (const TemplateFieldEntry& own : _target) bound = bound || own.bindingName == entry.bindingName;
        if (!bound) _target.push_back(entry);
    }
    return *this;
}

}  // namespace quorvex
