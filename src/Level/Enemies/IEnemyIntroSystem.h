/*
 * Lets level code report enemies, follow and release the current introduction, and shut the
 * feature down without knowing the implementing class. A second, empty interface gives the spawn
 * system a type to be resolved by.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/scene/ObjectRef.h"

#include "Data/Enemies/EnemyStyle.h"
#include "Data/Enemies/EnemyType.h"
#include "Data/Gear/ElementType.h"
#include "Level/Interfaces/IQuorvexHudScreen.h"
#include "Level/Interfaces/LevelSceneTypes.h"

namespace quorvex {

class IEnemyIntroSystem {
public:
    virtual ~IEnemyIntroSystem() = default;
    virtual void IntroduceEnemy(const std::string& enemyId, EnemyStyle enemyStyle, EnemyType enemyType,
                                ElementType elementType) = 0;
    // Pairs with SetReadyForNewIntro: EnemyIntroSystem answers true until that call clears its
    // flag.
    virtual bool IsReadyForIntroNewEnemy() = 0;
    virtual void SetReadyForNewIntro() = 0;
    virtual void InitializeEnemyIntroduction(std::shared_ptr<IQuorvexEnemyIntroScreen> introScreen) = 0;
    virtual void DisableFeature() = 0;
    virtual void Dispose() = 0;
};

// Registered in the level scope; it declares nothing.
class IEnemySpawnSystem {
public:
    virtual ~IEnemySpawnSystem() = default;
};

}  // namespace quorvex
