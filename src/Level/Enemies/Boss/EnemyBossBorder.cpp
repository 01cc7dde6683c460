/*
 * Runs the frame around a boss fight from first showing to steady loop. SetupEnemyBorder switches
 * the object on, records the corners, plays the element's intro timeline, waits for it, then swaps
 * in the looping timeline and sizes the sprite. The wait is where the border can be destroyed or
 * the caller can cancel, so what follows it checks both tokens and looks the director up again.
 * Corner values are a snapshot: moving the border later leaves them stale until
 * UpdateBorderCornerData runs again.
 */
#include "Level/Enemies/Boss/EnemyBossBorder.h"

#include "platform/Exceptions.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

// Adds each corner point's local position to the border's own, ignoring the border's scale and
// rotation. With the border at (10, 4) and the left top point at (-3, 5), the stored corner is (7,
// 9). A missing point counts as a zero offset, which puts that corner on the border's own
// position.
void EnemyBossBorder::UpdateBorderCornerData() {
    const platform::Vector3 at = transform()->localPosition();
    const platform::Vector3 leftTop =
        _enemyBorderData.leftTopPoint ? _enemyBorderData.leftTopPoint.Get()->localPosition() : platform::Vector3::zero();
    const platform::Vector3 rightBottom = _enemyBorderData.rightBottomPoint
                                              ? _enemyBorderData.rightBottomPoint.Get()->localPosition()
                                              : platform::Vector3::zero();
    _cornerData.xTopLeft = leftTop.x + at.x;
    _cornerData.yTopLeft = leftTop.y + at.y;
    _cornerData.xBottomRight = rightBottom.x + at.x;
    _cornerData.yBottomRight = rightBottom.y + at.y;
}

// Picks one of two configured sizes; without a sprite nothing changes.
void EnemyBossBorder::SetWidthAndHeight(bool isVerticalInfinite) {
    auto* sprite = _borderSprite.Get();
    if (!sprite) return;
    sprite->size = isVerticalInfinite ? platform::Vector2{_widthForVertical, _heightForVertical}
                                      : platform::Vector2{_widthForInfinite, _heightForInfinite};
}

platform::Task<> EnemyBossBorder::SetupEnemyBorder(ElementType elementType, bool isVerticalInfinite,
                                                   platform::CancellationToken cancellationToken) {
    gameObject()->SetActive(true);
    UpdateBorderCornerData();
    // Copied into the coroutine, because the loop timeline is read from it after the wait. The
    // lookup comes after activation, so a missing element throws with the border already switched
    // on.
    const BorderAssets assets = _borderAssets.At(elementType);
    if (auto* director = _playableDirector.Get()) {
        director->SetPlayableAsset(
            (isVerticalInfinite ? assets.introVerticalBorderAnimation : assets.introBorderAnimation).Get());
        // With None the intro runs out by itself, which is what the wait below depends on; Loop
        // would keep it playing.
        director->extrapolationMode = platform::DirectorWrapMode::None;
        director->Play();
    }
    // Taken before the wait, so that the check afterwards needs nothing from a border that may be
    // gone.
    const platform::CancellationToken ownToken = DestroyToken();
    // Swallowing the cancellation lets the task end normally: the token check below then leaves
    // for a cancelled caller and a destroyed border alike.
    try {
        // The own token first: a border destroyed during its intro must not be read again (the
        // wait holds its own handle of the director).
        if (!ownToken.IsCancellationRequested()) {
            auto playing = platform::WaitWhilePlayingEachFrame(_playableDirector, cancellationToken);
            co_await playing;
        }
    } catch (const platform::OperationCanceledException&) {
    }
    // Destroyed while the intro played: nothing of the border is left to touch.
    if (ownToken.IsCancellationRequested() || cancellationToken.IsCancellationRequested()) co_return;
    // Fetched anew, since the director may have been destroyed during the intro even though the
    // border was not.
    auto* director = _playableDirector.Get();
    if (!director) co_return;
    director->SetPlayableAsset((isVerticalInfinite ? assets.verticalBorderAnimation : assets.borderAnimation).Get());
    director->extrapolationMode = platform::DirectorWrapMode::Loop;
    director->Play();
    SetWidthAndHeight(isVerticalInfinite);
}

void EnemyBorderData::DescribeFields(platform::Fields<EnemyBorderData>& fields) {
    fields.Add("leftBorder", &EnemyBorderData::leftBorder)
        .Add("rightBorder", &EnemyBorderData::rightBorder)
        .Add("topBorder", &EnemyBorderData::topBorder)
        .Add("bottomBorder", &EnemyBorderData::bottomBorder)
        .Add("leftTopPoint", &EnemyBorderData::leftTopPoint)
        .Add("rightBottomPoint", &EnemyBorderData::rightBottomPoint);
}

void BorderAssets::DescribeFields(platform::Fields<BorderAssets>& fields) {
    fields.Add("introBorderAnimation", &BorderAssets::introBorderAnimation)
        .Add("borderAnimation", &BorderAssets::borderAnimation)
        .Add("introVerticalBorderAnimation", &BorderAssets::introVerticalBorderAnimation)
        .Add("verticalBorderAnimation", &BorderAssets::verticalBorderAnimation);
}

// The corner data is left out because UpdateBorderCornerData derives it from the placed
// transforms.
void EnemyBossBorder::DescribeFields(platform::Fields<EnemyBossBorder>& fields) {
    fields.Add("_enemyBorderData", &EnemyBossBorder::_enemyBorderData)
        .Add("_borderAssets", &EnemyBossBorder::_borderAssets)
        .Add("_playableDirector", &EnemyBossBorder::_playableDirector)
        .Add("_borderSprite", &EnemyBossBorder::_borderSprite)
        .Add("_widthForVertical", &EnemyBossBorder::_widthForVertical)
        .Add("_heightForVertical", &EnemyBossBorder::_heightForVertical)
        .Add("_widthForInfinite", &EnemyBossBorder::_widthForInfinite)
        .Add("_heightForInfinite", &EnemyBossBorder::_heightForInfinite);
}

PLATFORM_REGISTER_TYPE(EnemyBossBorder)

}  // namespace quorvex
