#pragma once

#include <string>

#include "Data/Enemies/EnemyStyle.h"
#include "Data/Enemies/EnemyType.h"
#include "Data/Gear/ElementType.h"

namespace quorvex {

// Member names; a value outside the enumeration gives its number.
std::string ToString(EnemyType value);
std::string ToString(EnemyStyle value);
std::string ToString(ElementType value);

}  // namespace quorvex
