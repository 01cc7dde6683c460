/*
 * Gives enemy types, styles and elements their text names, with one table for each enum and an
 * overload of ToString that reads it.
 */
#include "Data/Enemies/EnemyNames.h"

#include "platform/core/EnumNames.h"

namespace quorvex {

namespace {

// The tables are private to this file; other code reaches them through ToString.
constexpr auto kEnemyTypeNames = platform::MakeEnumNames<EnemyType>(
    {{EnemyType::Basic, "Basic"}, {EnemyType::Elite, "Elite"}, {EnemyType::Boss, "Boss"}, {EnemyType::Swarm, "Swarm"}});

constexpr auto kEnemyStyleNames = platform::MakeEnumNames<EnemyStyle>(
    {{EnemyStyle::Melee, "Melee"}, {EnemyStyle::Ranged, "Ranged"}, {EnemyStyle::Hybrid, "Hybrid"}});

constexpr auto kElementTypeNames = platform::MakeEnumNames<ElementType>({{ElementType::Plant, "Plant"},
                                                                         {ElementType::Electricity, "Electricity"},
                                                                         {ElementType::Acid, "Acid"},
                                                                         {ElementType::Fire, "Fire"}});

}  // namespace

// The argument's type picks the table, so a raw number must first be cast to the right enum: 2 is
// "Boss" as an EnemyType but "Hybrid" as an EnemyStyle, and 3 is "Swarm" or plain "3".
std::string ToString(EnemyType value) { return kEnemyTypeNames.NameOrNumber(value); }
std::string ToString(EnemyStyle value) { return kEnemyStyleNames.NameOrNumber(value); }
std::string ToString(ElementType value) { return kElementTypeNames.NameOrNumber(value); }

}  // namespace quorvex
