/*
 * Returns a sprite icon alongside a template object and that template's parent, each held through
 * an ObjectRef handle.
 */
#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

struct ResourceGraphicResponse {
    platform::ObjectRef<platform::Sprite> icon;
    platform::ObjectRef<platform::GameObject> iconTemplate;
    platform::ObjectRef<platform::GameObject> iconTemplateParent;
};

}  // namespace quorvex
