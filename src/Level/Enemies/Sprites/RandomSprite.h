/*
 * Declares the component with its sprite list, flip switches and activation mode. Callers may pick
 * an index themselves or let it be drawn from the whole list or a part of it.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include "Level/Enemies/Sprites/SpriteAnimationData.h"

namespace quorvex {

// Puts a random sprite of its list, randomly flipped, on a sprite renderer.
class RandomSprite : public platform::Component {
public:
    // When left unset, OnCreate takes the renderer found on the same object.
    platform::ObjectRef<platform::SpriteRenderer> spriteRenderer;
    std::vector<platform::ObjectRef<platform::Sprite>> sprites;
    bool allowFlippingX = false;
    bool allowFlippingY = false;
    // None leaves the sprite alone until a caller asks for a change.
    AutomaticActivationMode automaticRandomize = AutomaticActivationMode::None;

    // Also the exclusive upper bound of the random draw over the whole list.
    int32_t NumberOfSprites() const { return static_cast<int32_t>(sprites.size()); }
    platform::Sprite* GetSprite(int32_t index) const;
    void SetSprite(int32_t index);
    void RandomFlip();
    void RandomizeSprite(int32_t minInclusive, int32_t maxInclusive);
    void RandomizeSprite();

    static void DescribeFields(platform::Fields<RandomSprite>& fields);

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace quorvex
