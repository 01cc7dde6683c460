/*
 * Names the places in the template code that start a task without awaiting it, so that a label can
 * be traced back to the start it belongs to. A label is a prefix plus a number that counts up from
 * 1 within that prefix, and no two constants share a string. For a new start, take the next free
 * number of its group: reusing a string would make two starts look the same.
 */
#pragma once

namespace quorvex {

// The context label of every fire-and-forget task of the shared template code.
struct TemplatesForgetContexts {
    // Five labels share this prefix, so the number is what tells them apart.
    static constexpr const char* ENEMY_BEHAVIOUR_BASE1 = "EnemyBehaviourBase1";
    static constexpr const char* ENEMY_BEHAVIOUR_BASE2 = "EnemyBehaviourBase2";
    static constexpr const char* ENEMY_BEHAVIOUR_BASE3 = "EnemyBehaviourBase3";
    static constexpr const char* ENEMY_BEHAVIOUR_BASE4 = "EnemyBehaviourBase4";
    static constexpr const char* ENEMY_BEHAVIOUR_BASE5 = "EnemyBehaviourBase5";
    static constexpr const char* ENEMY_BEHAVIOUR_EXPLODER1 = "EnemyBehaviourExploder1";
    static constexpr const char* ENEMY_BEHAVIOUR_EXPLODER2 = "EnemyBehaviourExploder2";
    // A group of one still carries its number, so a second label can be added without renaming the
    // first.
    static constexpr const char* ENEMY_BEHAVIOUR_RANGE1 = "EnemyBehaviourRange1";
    // The largest group, 1 to 23. Compare these as whole strings: EnemyBehaviourBoss1 is also the
    // beginning of EnemyBehaviourBoss10 to EnemyBehaviourBoss19, and EnemyBehaviourBoss2 that of
    // EnemyBehaviourBoss20 to EnemyBehaviourBoss23, so a search by prefix mixes them up.
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS1 = "EnemyBehaviourBoss1";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS2 = "EnemyBehaviourBoss2";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS3 = "EnemyBehaviourBoss3";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS4 = "EnemyBehaviourBoss4";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS5 = "EnemyBehaviourBoss5";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS6 = "EnemyBehaviourBoss6";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS7 = "EnemyBehaviourBoss7";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS8 = "EnemyBehaviourBoss8";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS9 = "EnemyBehaviourBoss9";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS10 = "EnemyBehaviourBoss10";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS11 = "EnemyBehaviourBoss11";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS12 = "EnemyBehaviourBoss12";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS13 = "EnemyBehaviourBoss13";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS14 = "EnemyBehaviourBoss14";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS15 = "EnemyBehaviourBoss15";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS16 = "EnemyBehaviourBoss16";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS17 = "EnemyBehaviourBoss17";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS18 = "EnemyBehaviourBoss18";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS19 = "EnemyBehaviourBoss19";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS20 = "EnemyBehaviourBoss20";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS21 = "EnemyBehaviourBoss21";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS22 = "EnemyBehaviourBoss22";
    static constexpr const char* ENEMY_BEHAVIOUR_BOSS23 = "EnemyBehaviourBoss23";
    static constexpr const char* ENEMY_PROJECTILE1 = "EnemyProjectile1";
    static constexpr const char* ENEMY_PROJECTILE2 = "EnemyProjectile2";
    // A search for this constant's name also finds SKY_BOSS_PROJECTILE1, but the two strings
    // differ and do not collide.
    static constexpr const char* BOSS_PROJECTILE1 = "BossProjectile1";
    static constexpr const char* BOSS_PROJECTILE2 = "BossProjectile2";
    static constexpr const char* BOSS_PROJECTILE3 = "BossProjectile3";
    static constexpr const char* BOSS_PROJECTILE4 = "BossProjectile4";
    // The string says CircleProjectile, not BossLaserProjectile, so search for the string itself
    // when tracing such a label back to its constant.
    static constexpr const char* BOSS_LASER_PROJECTILE1 = "CircleProjectile1";
    static constexpr const char* BOSS_LASER_PROJECTILE2 = "CircleProjectile2";
    static constexpr const char* QUEST_INFO_COMPONENT1 = "QuestInfoComponent1";
    // These four strings repeat the constant's name in capitals, unlike the mixed-case labels
    // around them. A case-sensitive search for SkyBossProjectile finds none of them.
    static constexpr const char* SKY_BOSS_PROJECTILE1 = "SKY_BOSS_PROJECTILE1";
    static constexpr const char* SKY_BOSS_PROJECTILE2 = "SKY_BOSS_PROJECTILE2";
    static constexpr const char* SKY_BOSS_PROJECTILE3 = "SKY_BOSS_PROJECTILE3";
    static constexpr const char* SKY_BOSS_PROJECTILE4 = "SKY_BOSS_PROJECTILE4";
    static constexpr const char* ENEMY_BEHAVIOUR_SLIME1 = "EnemyBehaviourSlime1";
    static constexpr const char* ENEMY_BEHAVIOUR_SLIME2 = "EnemyBehaviourSlime2";
    static constexpr const char* ENEMY_BEHAVIOUR_TETANOS1 = "EnemyBehaviourTetanos1";
    static constexpr const char* ENEMY_BEHAVIOUR_TETANOS2 = "EnemyBehaviourTetanos2";
    // Numbered apart from the EnemyBehaviourTetanos pair above: both groups start at 1, and the
    // prefix keeps them distinct.
    static constexpr const char* TETANOS_SPIKE1 = "TetanosSpike1";
    static constexpr const char* TETANOS_SPIKE2 = "TetanosSpike2";
    static constexpr const char* TETANOS_SPIKE3 = "TetanosSpike3";
    static constexpr const char* TETANOS_SPIKE4 = "TetanosSpike4";
    static constexpr const char* ENEMY_BEHAVIOUR_WITCH_MAN1 = "EnemyBehaviourWitchMan1";
    static constexpr const char* ENEMY_BEHAVIOUR_WORM_EYE1 = "EnemyBehaviourWormEye1";
    static constexpr const char* ENEMY_BEHAVIOUR_WORM_EYE2 = "EnemyBehaviourWormEye2";
    static constexpr const char* ENEMY_BEHAVIOUR_WORM_EYE3 = "EnemyBehaviourWormEye3";
    static constexpr const char* ENEMY_BEHAVIOUR_WORM_EYE4 = "EnemyBehaviourWormEye4";
    static constexpr const char* ENEMY_BEHAVIOUR_WORM_EYE5 = "EnemyBehaviourWormEye5";
    static constexpr const char* ENEMY_BEHAVIOUR_PIG_MAN_ELITE1 = "EnemyBehaviourPigManElite1";
};

}  // namespace quorvex
