/*
 * Draws a random index, turns it into a sprite and puts that on the renderer with random
 * mirroring. Both RandomizeSprite overloads go through SetSprite, which asks GetSprite for the
 * sprite and ends in RandomFlip. OnCreate and OnEnable start this when the activation mode names
 * them.
 */
#include "Level/Enemies/Sprites/RandomSprite.h"

#include <algorithm>

#include "platform/compat/Random.h"
#include "platform/scene/Fields.h"

namespace quorvex {

void RandomSprite::OnCreate() {
    // Must come before randomizing, which does nothing without a renderer.
    if (!spriteRenderer) spriteRenderer = GetComponent<platform::SpriteRenderer>();
    if (automaticRandomize == AutomaticActivationMode::WhenCreated) RandomizeSprite();
}

void RandomSprite::OnEnable() {
    if (automaticRandomize == AutomaticActivationMode::WhenEnabled) RandomizeSprite();
}

platform::Sprite* RandomSprite::GetSprite(int32_t index) const {
    // Clamping needs at least one element. With an empty list the renderer's present sprite comes
    // back, so SetSprite then changes nothing but the flips.
    if (sprites.empty()) {
        auto* renderer = spriteRenderer.Get();
        return renderer ? renderer->sprite.Get() : nullptr;
    }
    // With 3 sprites, index 7 gives the last one and -1 the first.
    return sprites[static_cast<size_t>(std::clamp(index, 0, NumberOfSprites() - 1))].Get();
}

void RandomSprite::SetSprite(int32_t index) {
    auto* renderer = spriteRenderer.Get();
    if (!renderer) return;
    renderer->sprite = GetSprite(index);
    RandomFlip();
}

void RandomSprite::RandomFlip() {
    auto* renderer = spriteRenderer.Get();
    if (!renderer) return;
    // An axis that is not allowed keeps the flip it has.
    if (allowFlippingX) renderer->flipX = platform::Random::value() > 0.5f;
    if (allowFlippingY) renderer->flipY = platform::Random::value() > 0.5f;
}

void RandomSprite::RandomizeSprite(int32_t minInclusive, int32_t maxInclusive) {
    // Range leaves out its upper bound, hence the + 1: 2 and 4 draw from 2, 3 and 4.
    SetSprite(platform::Random::Range(minInclusive, maxInclusive + 1));
}

void RandomSprite::RandomizeSprite() { SetSprite(platform::Random::Range(0, NumberOfSprites())); }

void RandomSprite::DescribeFields(platform::Fields<RandomSprite>& fields) {
    fields.Add("spriteRenderer", &RandomSprite::spriteRenderer)
        .Add("sprites", &RandomSprite::sprites)
        .Add("allowFlippingX", &RandomSprite::allowFlippingX)
        .Add("allowFlippingY", &RandomSprite::allowFlippingY);
}

PLATFORM_REGISTER_TYPE(RandomSprite)

}  // namespace quorvex
