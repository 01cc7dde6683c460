/*
 * Walks the registered field descriptions of an asset's runtime type and hands the visitor each
 * matching reference field's name and current target.
 */
#include "platform/assets/DataAsset.h"

#include <typeinfo>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectType.h"

namespace platform {

void DataAsset::ForEachObjectField(const std::function<void(const std::string&, GameObject*)>& visit) const {
    // typeid sees the dynamic type, so this base method reaches the subclass's fields; an
    // unregistered type visits nothing.
    const ObjectType* type = ObjectType::FindByType(typeid(*this));
    if (!type) return;
    for (const auto& field : type->fields().fields()) {
        if (field.kind == FieldKind::SceneObject) visit(field.name, static_cast<GameObject*>(field.target(type->OwnerOf(this))));
    }
}

void DataAsset::ForEachDataAssetField(const std::function<void(const std::string&, DataAsset*)>& visit) const {
    const ObjectType* type = ObjectType::FindByType(typeid(*this));
    if (!type) return;
    for (const auto& field : type->fields().fields()) {
        // The checked cast gives the visitor nullptr when the target is not a DataAsset.
        if (field.kind == FieldKind::DataAsset) visit(field.name, dynamic_cast<DataAsset*>(field.target(type->OwnerOf(this))));
    }
}

}  // namespace platform
