#pragma once

#include "platform/core/SerializableDictionary.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Enemies/BossBorderData.h"
#include "Data/Gear/ElementType.h"

namespace platform {
class SpriteRenderer;
class Transform;
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The parts of the border; the corner points' local positions are relative to the border.
struct EnemyBorderData {
    platform::ObjectRef<platform::Transform> leftBorder;
    platform::ObjectRef<platform::Transform> rightBorder;
    platform::ObjectRef<platform::Transform> topBorder;
    platform::ObjectRef<platform::Transform> bottomBorder;
    platform::ObjectRef<platform::Transform> leftTopPoint;
    platform::ObjectRef<platform::Transform> rightBottomPoint;

    static void DescribeFields(platform::Fields<EnemyBorderData>& fields);
};

struct BorderAssets {
    platform::ObjectRef<platform::TimelineAsset> introBorderAnimation;
    platform::ObjectRef<platform::TimelineAsset> borderAnimation;
    platform::ObjectRef<platform::TimelineAsset> introVerticalBorderAnimation;
    platform::ObjectRef<platform::TimelineAsset> verticalBorderAnimation;

    static void DescribeFields(platform::Fields<BorderAssets>& fields);
};

// The boss arena as drawn: four sides, two corner points, an intro then a looping animation,
// and a sprite sized for the kind of level. Its corners, read after placing it, become the
// boss's arena lines.
class EnemyBossBorder : public platform::Component {
public:
    EnemyBorderData _enemyBorderData;
    platform::SerializableDictionary<ElementType, BorderAssets> _borderAssets;
    platform::ObjectRef<platform::PlayableDirector> _playableDirector;
    platform::ObjectRef<platform::SpriteRenderer> _borderSprite;
    float _widthForVertical = 0.0f;
    float _heightForVertical = 0.0f;
    float _widthForInfinite = 0.0f;
    float _heightForInfinite = 0.0f;

    const EnemyBorderData& GetEnemyBorderData() const { return _enemyBorderData; }
    // Shows the border: the element's intro once, then its loop. A missing element throws.
    platform::Task<> SetupEnemyBorder(ElementType elementType, bool isVerticalInfinite,
                                      platform::CancellationToken cancellationToken);
    void SetWidthAndHeight(bool isVerticalInfinite);
    void UpdateBorderCornerData();
    BorderCornerData GetBorderCornerData() const { return _cornerData; }

    static void DescribeFields(platform::Fields<EnemyBossBorder>& fields);

private:
    BorderCornerData _cornerData;
};

}  // namespace quorvex
